#pragma once

// What a control asks of the window it stands in: whether the window's description is still
// being built, so that the control waits for its final font and place before measuring.
class DesignSurface
{
public:
    virtual bool Loading() const = 0;

protected:
    ~DesignSurface() = default;
};
