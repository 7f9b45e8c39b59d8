#pragma once

#include <string>

// The display elements of the main window that the exercise acts on.
enum class Label
{
    Label1, // "Richtig"
    Label2, // "Falsch"
    Label3,
    Label4,
    Label5
};

enum class PictureBox
{
    Image1, // hand picture
    Image2  // background or explanation picture
};

// The few window operations the exercise needs, so that it runs without a real window.
class ExerciseWindow
{
public:
    virtual ~ExerciseWindow() = default;

    virtual void SetLabelVisible(Label label, bool visible) = 0;
    // Throws when the picture cannot be loaded; the box then keeps its old picture.
    virtual void LoadPicture(PictureBox box, const std::string& path) = 0;
    // The answer box's contents as an 8-bit string, exactly as typed.
    virtual std::string AnswerText() const = 0;
};
