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
    window.SetNoticeVisible(Notice::Right, false);
    window.SetNoticeVisible(Notice::Wrong, false);
    generator.Seed(clock());
}

void Exercise::Next()
{
    for (Notice notice :
         {Notice::Right, Notice::Wrong, Notice::StartHint, Notice::AnswerRule, Notice::BlankRule})
        window.SetNoticeVisible(notice, false);
    window.LoadPicture(PictureBox::Solution, BackgroundPicture());
    currentCategory = DrawnCategory(generator.Next());
    window.LoadPicture(PictureBox::Hand, FindHandCategory(currentCategory)->handPicture);
}

Verdict Exercise::Check()
{
    window.SetNoticeVisible(Notice::Right, false);
    window.SetNoticeVisible(Notice::Wrong, false);
    const HandCategory* category = FindHandCategory(currentCategory);
    if (!category)
        return Verdict::None;
    if (window.AnswerText() != category->answer) {
        window.SetNoticeVisible(Notice::Wrong, true);
        return Verdict::Wrong;
    }
    // The high card has always revealed its explanation before the verdict; the others after.
    if (category->number == 1) {
        window.LoadPicture(PictureBox::Solution, category->explanationPicture);
        window.SetNoticeVisible(Notice::Right, true);
    } else {
        window.SetNoticeVisible(Notice::Right, true);
        window.LoadPicture(PictureBox::Solution, category->explanationPicture);
    }
    return Verdict::Right;
}

void Exercise::ShowSolution()
{
    const HandCategory* category = FindHandCategory(currentCategory);
    if (!category)
        return;
    window.LoadPicture(PictureBox::Hand, category->handPicture);
    window.LoadPicture(PictureBox::Solution, category->explanationPicture);
}
