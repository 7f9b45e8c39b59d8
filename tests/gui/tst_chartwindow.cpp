/*
 * Checks the chart window Form2 that Form1 owns: when it appears, how much of the picture it
 * shows, and that it neither blocks the exercises nor ends the program when closed. The chart file
 * is read once, while the windows are created, so tests prepare the file before StartWindows() and
 * change it later only to prove that it is not read again. Pictures are compared as rendered, with
 * Shown() for what is on screen and Expected() for what the given image should yield there.
 * cleanup() destroys both windows after each test.
 */
#include "ErrorBoxCapture.h"
#include "ErrorTexts.h"
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "Layout.h"
#include "MainWindowDriver.h"
#include "Unit2.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

using namespace MainWindowDriver;

class ChartWindowTest : public QObject
{
    Q_OBJECT

    // A chart whose outer five pixels differ, to see where the window cuts it.
    static QImage Chart(const QColor& body)
    {
        const QSize whole = Layout::ChartBox.size(), shown = Layout::ChartWindow;
        QImage chart = BitmapFixture::Picture(whole, body);
        QPainter painter(&chart);
        // The two magenta strips cover what lies right of and below the ChartWindow size. That
        // part is outside the client area, so magenta in a picture of the whole window would mean
        // it is cut in the wrong place.
        painter.fillRect(shown.width(), 0, whole.width() - shown.width(), whole.height(),
                         Qt::magenta);
        painter.fillRect(0, shown.height(), whole.width(), whole.height() - shown.height(),
                         Qt::magenta);
        return chart;
    }

    static int VisibleCharts()
    {
        int n = 0;
        // Owned windows count as top-level widgets too, so the chart is found although it has a
        // parent. The cast gives null for other windows, and each visible chart adds one.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TForm2*>(w) && w->isVisible();
        return n;
    }

private slots:
    void cleanup() { DestroyWindows(); }

    void chartIsHiddenAndOwnedByTheMainWindow()
    {
        FixtureCards cards;
        StartWindows();
        QCOMPARE(Form2->Image1->geometry(), Layout::ChartBox);
        QCOMPARE(Form2->parentWidget(), Form1); // owned by the main window, above it
        QVERIFY(!Form2->isVisible());
    }

    // The chart goes with the main window that owns it, and neither reference is left behind.
    void windowReferencesGoWithTheirWindows()
    {
        FixtureCards cards;
        StartWindows();
        const QPointer<TForm2> chart(Form2);
        // Both globals must be null afterwards, not merely the windows deleted, since code that
        // tests Form1 or Form2 would otherwise use a dangling pointer.
        Application->DestroyForms();
        QVERIFY(chart.isNull());
        QCOMPARE(Form1, nullptr);
        QCOMPARE(Form2, nullptr);
    }

    void buttonShowsTheChartCutByTheClientArea()
    {
        FixtureCards cards;
        const QImage chart = Chart(QColor(30, 60, 200));
        // Placed before StartWindows(), which loads the chart; a later replacement would not be
        // seen.
        cards.Replace(ChartPicture(), chart);
        StartWindows();
        Click(Form1->Button3);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form2->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QImage seen = Shown(Form2);
        QCOMPARE(seen.size(), Layout::ChartWindow);
        // The same chart is checked twice: here cut by the window's client area, below at the full
        // size of its image box, including the magenta strips.
        QCOMPARE(seen, Expected(chart, Form2));
        QCOMPARE(Shown(Form2->Image1), Expected(chart, Form2->Image1)); // all of it, in the box
    }

    void twoClicksShowOneWindow()
    {
        FixtureCards cards;
        StartWindows();
        Click(Form1->Button3);
        Click(Form1->Button3);
        QCOMPARE(VisibleCharts(), 1);
        // Counts hidden children as well, so a second chart window that was created but not shown
        // would also be noticed.
        QCOMPARE(Form1->findChildren<TForm2*>().size(), 1);
    }

    void showingAgainDoesNotReadTheFileAgain_data()
    {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("replaced on disk") << false;
        QTest::newRow("deleted from disk") << true;
    }
    void showingAgainDoesNotReadTheFileAgain()
    {
        QFETCH(bool, deleteIt);
        FixtureCards cards;
        const QImage original = Chart(QColor(200, 150, 20));
        cards.Replace(ChartPicture(), original);
        ErrorBoxCapture boxes;
        StartWindows();
        Click(Form1->Button3);
        // The file changes after the first showing and before the second, so the original picture
        // can only come from memory.
        if (deleteIt)
            QVERIFY(cards.Remove(ChartPicture()));
        else
            cards.Replace(ChartPicture(), Chart(Qt::black));
        QVERIFY(Form2->close());
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible()); // closing the chart ends nothing
        Click(Form1->Button3);
        QVERIFY(Form2->isVisible());
        QCOMPARE(Shown(Form2), Expected(original, Form2));
        QVERIFY(boxes.texts.isEmpty());
    }

    void missingChartGivesOneBoxAtStartAndAnEmptyWindow()
    {
        FixtureCards cards(FixtureCards::All & ~FixtureCards::Chart);
        QList<bool> mainShownAtBox;
        ErrorBoxCapture boxes;
        // Runs at the moment a box would appear and notes whether the main window was visible
        // then; the final list of one false also confirms a single call.
        boxes.onShow = [&] { mainShownAtBox << Form1->isVisible(); };
        // The forms are created step by step here, so the box raised while Form2 is created can be
        // checked before Form1 is shown.
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        QCOMPARE(boxes.texts,
                 QStringList{ErrorTexts::OpenErrorBox(cards.Absolute(ChartPicture()), ENOENT)});
        QCOMPARE(mainShownAtBox, QList<bool>{false}); // before the main window appears
        Form1->Show();
        Click(Form1->Button3);
        Click(Form1->Button3);
        QVERIFY(Form2->isVisible());
        QVERIFY(Form2->Image1->Picture.Empty());
        // Without a picture nothing covers the window's own background, so a pixel inside the
        // chart area must have the palette's window colour.
        const QColor face = Form2->palette().color(QPalette::Window);
        QCOMPARE(Shown(Form2).pixelColor(400, 400), face);
        QCOMPARE(boxes.texts.size(), 1); // no second attempt
    }

    void exercisesGoOnWhileTheChartIsOpen()
    {
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();
        Click(Form1->Button3);
        // Each round is a complete exercise with a draw, the right answer and its explanation, all
        // with the chart window open beside it.
        for (int i = 0; i < 5; ++i) {
            Click(Form1->Button1);
            const HandCategory* row = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
            QVERIFY(row);
            Answer(Form1, QString::fromStdString(row->answer.ToUtf8()));
            Click(Form1->Button2);
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label1"});
            Click(Form1->Button4);
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(row->explanationPicture), Form1->Image2));
        }
        QVERIFY(Form2->isVisible());
        // The chart must still show its own picture after five explanations were loaded into the
        // main window.
        QCOMPARE(Shown(Form2), Expected(cards.Image(ChartPicture()), Form2));
        QVERIFY(boxes.texts.isEmpty());
    }
};

BLATTKUNDE_GUI_TEST_MAIN(ChartWindowTest)
#include "tst_chartwindow.moc"
