/*
 * Drives the shared Application object through creating forms, running its loop until the main
 * form closes, and reporting exceptions. PlainForm is a small designed window, and FailingForm
 * adds an OnCreate handler that throws. Application outlives the single test, so cleanup()
 * destroys the forms and resets MainFormOnTaskBar before the next one starts from no main form.
 * Error boxes are caught as texts and captions by an ErrorBoxCapture, except in the last test,
 * which lets a real box appear and clicks it away from a timer.
 */
#include "ErrorBoxCapture.h"
#include "Exception.h"
#include "GuiTestMain.h"
#include "TForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

class PlainForm : public TForm
{
public:
    explicit PlainForm(QWidget* owner) : TForm(owner)
    {
        resize(120, 80);
        ApplyDesign();
    }
};

class FailingForm : public PlainForm
{
public:
    explicit FailingForm(QWidget* owner) : PlainForm(owner)
    {
        OnCreate = [this](TObject*) {
            // Set before the throw, so a test can tell a handler that ran and failed from one that
            // was not called.
            created = true;
            throw EFOpenError("Datei x kann nicht geöffnet werden. weg");
        };
    }
    bool created = false;
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

    // A main window and one it owns, as the program makes them.
    static std::pair<PlainForm*, PlainForm*> CreateTwoForms()
    {
        Application->MainFormOnTaskBar = true;
        PlainForm* main = nullptr;
        PlainForm* owned = nullptr;
        // Order decides the roles: the first form created becomes the main form, and the second
        // gets it as its parent.
        Application->CreateForm(main);
        Application->CreateForm(owned);
        return {main, owned};
    }

private slots:
    void cleanup()
    {
        // Qt Test calls this after a failed test too, so forms left by an early return from
        // QCOMPARE do not become the main form of the next test.
        Application->DestroyForms();
        Application->MainFormOnTaskBar = false;
    }

    void firstFormIsTheMainFormAndOwnsTheLaterOnes()
    {
        const auto [first, second] = CreateTwoForms();
        QCOMPARE(Application->MainForm(), first);
        QVERIFY(first->isWindow() && second->isWindow());
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(second->parentWidget(), first); // transient for the main window
        QVERIFY(!first->isVisible() && !second->isVisible());
        QCOMPARE(first->pos(), QPoint(0, 0));
    }

    void creationErrorIsReportedAndTheCreationGoesOn()
    {
        ErrorBoxCapture boxes;
        FailingForm* form = nullptr;
        Application->CreateForm(form);
        // The pointer must be set although OnCreate threw: the error is reported, but the form
        // stays and still becomes the main form.
        QVERIFY(form && form->created);
        QCOMPARE(Application->MainForm(), form);
        QCOMPARE(boxes.texts, QStringList{"Datei x kann nicht geöffnet werden. weg."});
        QCOMPARE(boxes.captions, QStringList{Application->Title()});
    }

    void closingTheMainFormEndsRunEvenWithAnotherWindowOpen()
    {
        const auto [main, other] = CreateTwoForms();
        // QPointer turns null when its widget is deleted. The plain pointers main and other would
        // dangle after Run(), so they must not be used there.
        const QPointer<QWidget> mainAlive(main), otherAlive(other);
        bool mainShownInLoop = false;
        // A zero timer fires only once an event loop runs, so this body executes inside Run() and
        // sees what Run() has shown by then.
        QTimer::singleShot(0, other, [&] {
            mainShownInLoop = Application->MainForm()->isVisible();
            // Opened before the main form closes, so a window is still visible at that moment and
            // the end of the loop cannot come from the last window closing.
            other->Show();
            Application->MainForm()->close();
        });
        QTimer watchdog;
        // Ends the loop after ten seconds if closing the main form does not, so the test cannot
        // hang in Run().
        watchdog.callOnTimeout([] { QApplication::exit(1); });
        watchdog.start(10000);
        Application->Run();
        QVERIFY(watchdog.isActive());
        QVERIFY(mainShownInLoop);
        QCOMPARE(Application->MainForm(), nullptr); // the windows are gone with the loop
        QVERIFY(mainAlive.isNull() && otherAlive.isNull());
    }

    void closingAnotherFormOnlyHidesIt()
    {
        PlainForm* main = nullptr;
        PlainForm* other = nullptr;
        Application->CreateForm(main);
        Application->CreateForm(other);
        other->Show();
        QVERIFY(other->close());
        QVERIFY(!other->isVisible());
        QCOMPARE(Application->MainForm(), main); // still there, nothing ended
    }

    void showExceptionUsesTheTitleAndTheClosingDot()
    {
        ErrorBoxCapture boxes;
        Application->ShowException(Exception("Alles kaputt"));
        Application->ShowException(Exception("Schon fertig."));
        // The dot is added only where it is missing: "Alles kaputt" gains one, while "Schon
        // fertig." is not given a second.
        QCOMPARE(boxes.texts, QStringList({"Alles kaputt.", "Schon fertig."}));
        QCOMPARE(boxes.captions.first(), QString("tst_application"));
    }

    void realErrorBoxIsAModalStopBoxWithOneOkButton()
    {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        bool modal = false;
        QTimer closer;
        // ShowException() blocks while its box is open, so the box is examined from a timer that
        // runs in the box's own event loop. The values are copied out before the click on OK,
        // because the box need not exist afterwards.
        closer.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No message box is up yet; the timer repeats, so the next tick looks again 20 ms
            // later.
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            format = box->textFormat();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        closer.start(20);
        QTimer watchdog; // never leave a modal box waiting for nobody
        watchdog.setSingleShot(true);
        watchdog.callOnTimeout([] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        watchdog.start(10000);
        // The markup in the message shows that the text is taken literally: the tags must come
        // back unchanged, with the dot after them, and the format must be plain text.
        Application->ShowException(EInvalidGraphic("Bitmap ist ungültig <b>x</b>"));
        QCOMPARE(caption, Application->Title());
        QCOMPARE(text, QString("Bitmap ist ungültig <b>x</b>."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(modal);
    }
};

BLATTKUNDE_GUI_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
