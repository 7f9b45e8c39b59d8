/*
 * Stands in for the exercise window in tests without a GUI. Calls made through the interface
 * change simple maps and append a line to a log, so a test can check both the final state and the
 * order of steps. The test sets the answer and the missing pictures beforehand and reads the rest
 * afterwards.
 */
#pragma once

#include "ExerciseWindow.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Records every operation in order and fails the loads it is told to fail. Paths are kept as
// their UTF-8 spelling, the answer as the bytes typed.
class FakeExerciseWindow : public ExerciseWindow
{
public:
    struct LoadFailure : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    std::vector<std::string> log;
    // Compared with the path's UTF-8 spelling, so entries must be written the same way.
    std::set<std::string> missingPictures;
    std::string answer;
    // The state before the first operation: the three hints are shown and both verdicts hidden.
    std::map<Notice, bool> visible{{Notice::Right, false},
                                   {Notice::Wrong, false},
                                   {Notice::StartHint, true},
                                   {Notice::AnswerRule, true},
                                   {Notice::BlankRule, true}};
    std::map<PictureBox, std::string> picture{{PictureBox::Hand, ""}, {PictureBox::Solution, ""}};
    // Mutable because AnswerText is const and still has to count its calls.
    mutable int answerReads = 0;

    void SetNoticeVisible(Notice notice, bool show) override
    {
        log.push_back((show ? "show " : "hide ") + Name(notice));
        visible[notice] = show;
    }

    void LoadPicture(PictureBox box, const CodePageText& path) override
    {
        const std::string spelt = path.ToUtf8();
        // Logged before the check, so a failed load appears in the log while the box keeps its
        // earlier picture.
        log.push_back("load " + Name(box) + " " + spelt);
        if (missingPictures.count(spelt))
            throw LoadFailure(spelt);
        picture[box] = spelt;
    }

    CodePageText AnswerText() const override
    {
        ++answerReads;
        return CodePageText::FromBytes(answer);
    }

    // The result follows the order of the Notice values, since the map is sorted by key, and not
    // the order in which notices were shown.
    std::vector<Notice> VisibleNotices() const
    {
        std::vector<Notice> shown;
        for (const auto& [notice, on] : visible)
            if (on)
                shown.push_back(notice);
        return shown;
    }

    static std::string Name(Notice notice)
    {
        switch (notice) {
        case Notice::Right:
            return "Richtig";
        case Notice::Wrong:
            return "Falsch";
        case Notice::StartHint:
            return "start hint";
        case Notice::AnswerRule:
            return "answer rule";
        case Notice::BlankRule:
            return "blank rule";
        }
        return "?";
    }
    static std::string Name(PictureBox box)
    {
        return box == PictureBox::Hand ? "hand" : "solution";
    }
};
