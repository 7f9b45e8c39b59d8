#pragma once

#include "ExerciseWindow.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Records every operation in order and fails the loads it is told to fail.
class FakeExerciseWindow : public ExerciseWindow
{
public:
    struct LoadFailure : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    std::vector<std::string> log;
    std::set<std::string> missingPictures;
    std::string answer;
    std::map<Label, bool> visible{{Label::Label1, false},
                                  {Label::Label2, false},
                                  {Label::Label3, true},
                                  {Label::Label4, true},
                                  {Label::Label5, true}};
    std::map<PictureBox, std::string> picture{{PictureBox::Image1, ""}, {PictureBox::Image2, ""}};
    mutable int answerReads = 0;

    void SetLabelVisible(Label label, bool show) override
    {
        log.push_back((show ? "show " : "hide ") + Name(label));
        visible[label] = show;
    }

    void LoadPicture(PictureBox box, const std::string& path) override
    {
        log.push_back("load " + Name(box) + " " + path);
        if (missingPictures.count(path))
            throw LoadFailure(path);
        picture[box] = path;
    }

    std::string AnswerText() const override
    {
        ++answerReads;
        return answer;
    }

    std::vector<Label> VisibleLabels() const
    {
        std::vector<Label> shown;
        for (const auto& [label, on] : visible)
            if (on)
                shown.push_back(label);
        return shown;
    }

    static std::string Name(Label label)
    {
        return "Label" + std::to_string(static_cast<int>(label) + 1);
    }
    static std::string Name(PictureBox box)
    {
        return "Image" + std::to_string(static_cast<int>(box) + 1);
    }
};
