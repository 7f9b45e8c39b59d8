#pragma once

#include "DesignSurface.h"
#include "Events.h"

#include <QWidget>

// A window built from a form description. Its children keep their designed places:
// resizing the window moves and resizes nothing.
class TForm : public QWidget, public DesignSurface
{
    Q_OBJECT

public:
    explicit TForm(QWidget* owner = nullptr);

    TNotifyEvent OnCreate;

    // Makes the window visible and brings it to the front, without a modal loop.
    void Show();
    // The creation event; what the handler throws is reported and the creation goes on.
    void DoCreate();
    // While its description is being built; controls then wait for their final fonts and
    // places before they measure anything.
    bool Loading() const override { return loading; }

protected:
    // Called by a form once its description has been built.
    void ApplyDesign();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowButtonFace();

    bool loading = true;
    bool designed = false;
};
