#pragma once

#include "CodePageText.h"

// What the exercise shows beside the pictures: the two verdicts, and the start hint with the
// rules for answers, shown until the first exercise.
enum class Notice
{
    Right,      // "Richtig"
    Wrong,      // "Falsch"
    StartHint,  // how to start
    AnswerRule, // in English, in lower case
    BlankRule   // no blank at either end
};

// The two pictures: the hand drawn, and beside it the background until the solution shows.
enum class PictureBox
{
    Hand,
    Solution
};

// What a check found: nothing drawn yet to judge, or the verdict shown.
enum class Verdict
{
    None,
    Right,
    Wrong
};

// The few window operations the exercise needs, so that it runs without a real window.
class ExerciseWindow
{
public:
    virtual ~ExerciseWindow() = default;

    virtual void SetNoticeVisible(Notice notice, bool visible) = 0;
    // Throws when the picture cannot be loaded; the box then keeps its old picture.
    virtual void LoadPicture(PictureBox box, const CodePageText& path) = 0;
    // The answer box's contents, exactly as typed.
    virtual CodePageText AnswerText() const = 0;
};
