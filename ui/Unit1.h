#pragma once

#include "platform/TForm.h"
#include "trainer/Exercise.h"
#include "trainer/ExerciseWindow.h"

class TButton;
class TEdit;
class TImage;
class TLabel;

// The trainer's working surface: the hand, its background or explanation, the answer box.
class TForm1 : public TForm, private ExerciseWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);

    TButton* Button1;
    TButton* Button2;
    TEdit* Edit1;
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TImage* Image2;
    TButton* Button3;
    TButton* Button4;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    const Exercise& CurrentExercise() const { return exercise; }

private:
    void SetLabelVisible(Label label, bool visible) override;
    void LoadPicture(PictureBox box, const std::string& path) override;
    std::string AnswerText() const override;

    Exercise exercise;
};

extern TForm1* Form1;
