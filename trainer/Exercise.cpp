#include "Exercise.h"

#include "ExerciseWindow.h"
#include "HandCategories.h"

#include <ctime>

Exercise::Exercise(ExerciseWindow& window, Clock clock) : window(window), clock(std::move(clock)) {}

std::uint32_t Exercise::SecondsSinceEpoch()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

void Exercise::Begin()
{
    window.SetLabelVisible(Label::Label1, false);
    window.SetLabelVisible(Label::Label2, false);
    generator.Seed(clock());
}

void Exercise::Next()
{
    for (Label label : {Label::Label1, Label::Label2, Label::Label3, Label::Label4, Label::Label5})
        window.SetLabelVisible(label, false);
    window.LoadPicture(PictureBox::Image2, BackgroundPicture);
    currentCategory = DrawnCategory(generator.Next());
    window.LoadPicture(PictureBox::Image1, FindHandCategory(currentCategory)->handPicture);
}

void Exercise::Check()
{
    window.SetLabelVisible(Label::Label1, false);
    window.SetLabelVisible(Label::Label2, false);
    const HandCategory* category = FindHandCategory(currentCategory);
    if (!category)
        return;
    if (window.AnswerText() != category->answer) {
        window.SetLabelVisible(Label::Label2, true);
        return;
    }
    // The high card has always revealed its explanation before the verdict; the others after.
    if (category->number == 1) {
        window.LoadPicture(PictureBox::Image2, category->explanationPicture);
        window.SetLabelVisible(Label::Label1, true);
    } else {
        window.SetLabelVisible(Label::Label1, true);
        window.LoadPicture(PictureBox::Image2, category->explanationPicture);
    }
}

void Exercise::ShowSolution()
{
    const HandCategory* category = FindHandCategory(currentCategory);
    if (!category)
        return;
    window.LoadPicture(PictureBox::Image1, category->handPicture);
    window.LoadPicture(PictureBox::Image2, category->explanationPicture);
}
