#pragma once

#include "AccessibilityObserver.h"
#include "Exercise.h"
#include "ExerciseWindow.h"
#include "TForm.h"
#include "ui_Unit1.h"

// The trainer's working surface: the hand, its background or explanation, the answer box.
// Its controls, Button1 to Label5, are those of the form description; what the exercise shows
// is laid onto them here.
class TForm1 : public TForm,
               public Ui::TForm1,
               private ExerciseWindow,
               private AccessibilityObserver
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    const Exercise& CurrentExercise() const { return exercise; }

private:
    void SetNoticeVisible(Notice notice, bool visible) override;
    void LoadPicture(PictureBox box, const CodePageText& path) override;
    CodePageText AnswerText() const override;
    void accessibilityActiveChanged(bool active) override;
    void Describe(TImage* image, bool listening);

    Exercise exercise;
};

extern TForm1* Form1;
