/*
 * Damages one picture file, clicks the windows to the step that loads it, and checks the error
 * box, what stays on screen, and that work goes on once the file is back. Break() makes the damage
 * and Text() gives the message it must cause; Role picks the clicks that reach the file, since the
 * pictures are loaded at different moments. Two further tests use an empty working folder and odd
 * answer texts. Form1 and Form2 are globals filled by StartWindows(), so cleanup() destroys them
 * after each test.
 */
#include "ErrorBoxCapture.h"
#include "ErrorTexts.h"
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "Unit2.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QClipboard>

using namespace MainWindowDriver;

namespace {

// The ways a file can be unusable. They fall into two groups for Text(): those where opening fails
// with a system error, and those where the file opens but holds no usable bitmap.
enum class Breakage
{
    Missing,
    ZeroBytes,
    Truncated,
    OtherFormat,
    Folder,
    WrongCase
};

// Where a broken picture shows: at start-up, on "Nächste", on "Lösung anzeigen" after a wrong
// answer, or on "Eingabe überprüfen" with the right one.
enum class Role
{
    Chart,
    Background,
    Hand,
    Explanation,
    ExplanationOfRightAnswer
};

} // namespace

// Qt Test keeps the data columns as QVariant values, so both enums must be known to the meta-type
// system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Breakage)
Q_DECLARE_METATYPE(Role)

class BadInputTest : public QObject
{
    Q_OBJECT

    static QString Text(Breakage breakage, const QString& absolute)
    {
        const auto open = [&](int error) { return ErrorTexts::OpenErrorBox(absolute, error); };
        switch (breakage) {
        // With only the spelling changed, the exact name no longer exists on a file system that
        // respects case, so the error is the same as for a missing file.
        case Breakage::Missing:
        case Breakage::WrongCase:
            return open(ENOENT);
        case Breakage::Folder:
            return open(EISDIR);
        // Zero bytes, a truncated file and a renamed PNG can all be opened and fail only when
        // decoded, so this text names no path.
        default:
            return "Bitmap ist ungültig.";
        }
    }

    static void Break(FixtureCards& cards, const CodePageText& path, Breakage breakage)
    {
        const QString file = cards.Absolute(path);
        // Encoded from the fixture's image rather than read from disk, so the bytes are at hand
        // after the file is removed.
        const QByteArray whole = BitmapFixture::Encode(cards.Image(path));
        // Must come first: Missing then needs nothing more, Folder can take over the name, and
        // WrongCase leaves no file under the right spelling.
        QFile::remove(file);
        switch (breakage) {
        case Breakage::Missing:
            break;
        case Breakage::ZeroBytes:
            cards.Write(path, {});
            break;
        case Breakage::Truncated:
            // Keeps the first two thirds, so 900 bytes would become 600: the start of the file is
            // intact and the end is cut off.
            cards.Write(path, whole.left(whole.size() * 2 / 3));
            break;
        case Breakage::OtherFormat:
            cards.Write(path, BitmapFixture::Encode(cards.Image(path), "PNG"));
            break;
        case Breakage::Folder:
            // Creates a directory whose name is the picture's full file name.
            QDir().mkpath(file);
            break;
        case Breakage::WrongCase: {
            // "AllCards.bmp" as "allcards.bmp", the lower-case names in capitals.
            const QString name = QFileInfo(file).fileName();
            const QString other = name != name.toLower() ? name.toLower() : name.toUpper();
            BitmapFixture::Write(QFileInfo(file).path() + "/" + other, whole);
            break;
        }
        }
    }

    static void Mend(FixtureCards& cards, const CodePageText& path)
    {
        // Needed after Breakage::Folder, where a directory occupies the name and would block
        // writing the file. In the other cases no such directory exists and the call does nothing.
        QDir(cards.Absolute(path)).removeRecursively();
        cards.Replace(path, cards.Image(path));
    }

    // Draws until the category comes up (or a box interrupts the draw it fails on); the hand
    // box as it was before that last draw.
    static bool DrawCategory(int category, QImage* handBefore = nullptr)
    {
        // The limit turns a category that does not come up into a failed test instead of an
        // endless loop.
        for (int i = 0; i < 1000; ++i) {
            // Overwritten in each round, so on return it holds the box as it was just before the
            // draw that gave the wanted category.
            if (handBefore)
                *handBefore = Shown(Form1->Image1);
            Click(Form1->Button1);
            if (Form1->CurrentExercise().CurrentCategory() == category)
                return true;
        }
        return false;
    }

private slots:
    void cleanup() { DestroyWindows(); }

    void brokenPictures_data()
    {
        QTest::addColumn<Role>("role");
        QTest::addColumn<int>("category");
        QTest::addColumn<Breakage>("breakage");
        // Category 0 fills the column for the chart and the background, which belong to no hand.
        QTest::newRow("chart missing") << Role::Chart << 0 << Breakage::Missing;
        QTest::newRow("background missing") << Role::Background << 0 << Breakage::Missing;
        for (int n = FirstCategory; n <= LastCategory; ++n) {
            QTest::addRow("hand %d missing", n) << Role::Hand << n << Breakage::Missing;
            QTest::addRow("explanation %d missing", n)
                << Role::Explanation << n << Breakage::Missing;
            QTest::addRow("explanation %d missing, right answer", n)
                << Role::ExplanationOfRightAnswer << n << Breakage::Missing;
        }
        const std::pair<Breakage, const char*> kinds[] = {
            {Breakage::ZeroBytes, "zero bytes"},
            {Breakage::Truncated, "truncated"},
            {Breakage::OtherFormat, "PNG renamed"},
            {Breakage::Folder, "folder in its place"},
#ifndef Q_OS_WIN
            // Windows' file systems ignore case: there the name finds the picture.
            {Breakage::WrongCase, "name in the wrong case"},
#endif
        };
        // The other kinds of damage are tried on one picture per role, with hand 4 and explanation
        // 10 as samples, while a missing file is tried for each category above.
        for (const auto& [breakage, name] : kinds) {
            QTest::addRow("chart: %s", name) << Role::Chart << 0 << breakage;
            QTest::addRow("background: %s", name) << Role::Background << 0 << breakage;
            QTest::addRow("hand 4: %s", name) << Role::Hand << 4 << breakage;
            QTest::addRow("explanation 10: %s", name) << Role::Explanation << 10 << breakage;
        }
    }
    void brokenPictures()
    {
        QFETCH(Role, role);
        QFETCH(int, category);
        QFETCH(Breakage, breakage);
        FixtureCards cards;
        const HandCategory* row = FindHandCategory(category);
        // row is read only for the hand and explanation roles. For the chart and background the
        // category is 0, and the lookup result must not be dereferenced.
        const CodePageText path = role == Role::Chart        ? ChartPicture()
                                  : role == Role::Background ? BackgroundPicture()
                                  : role == Role::Hand       ? row->handPicture
                                                             : row->explanationPicture;
        // Has to exist before StartWindows(), because a broken chart already raises its box there.
        ErrorBoxCapture boxes;
        int drawnBefore = 0;
        QImage handBefore;
        if (role == Role::Chart) {
            Break(cards, path, breakage);
            StartWindows();
        } else if (role == Role::Background) {
            StartWindows(); // a first hand, before the background breaks
            Click(Form1->Button1);
            drawnBefore = Form1->CurrentExercise().CurrentCategory();
            Break(cards, path, breakage);
            // This second draw is the one that meets the broken background; the first one had
            // loaded it intact.
            Click(Form1->Button1);
        } else {
            Break(cards, path, breakage);
            StartWindows();
            QVERIFY(DrawCategory(category, &handBefore));
            if (role != Role::Hand) {
                // A wrong answer leaves the explanation to Button4 below. With the right answer
                // the click on Button2 loads it by itself, so no further click is needed.
                Answer(Form1, role == Role::Explanation
                                  ? "nein"
                                  : QString::fromStdString(row->answer.ToUtf8()));
                Click(Form1->Button2);
            }
            if (role == Role::Explanation)
                Click(Form1->Button4);
        }
        // Comparing the whole list also proves that the failure gave exactly one box, not one for
        // each later step.
        QCOMPARE(boxes.texts, QStringList{Text(breakage, cards.Absolute(path))});
        QCOMPARE(boxes.captions, QStringList{Application->Title()});

        // What stays: the draw before the failing step, the pictures loaded before it.
        switch (role) {
        case Role::Chart:
            Click(Form1->Button3);
            QVERIFY(Form2->isVisible() && Form2->Image1->Picture.Empty());
            break;
        case Role::Background:
            QCOMPARE(Form1->CurrentExercise().CurrentCategory(), drawnBefore); // no new draw
            QVERIFY(VisibleLabels(Form1).isEmpty());
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));
            break;
        case Role::Hand:
            // The draw itself has taken place, so the exercise already holds the new category
            // while Image1 still shows the previous hand: with hand 4 broken, CurrentCategory() is
            // 4 beside the old picture.
            QCOMPARE(Form1->CurrentExercise().CurrentCategory(), category);
            QCOMPARE(Shown(Form1->Image1), handBefore);
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));
            break;
        case Role::Explanation:
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label2"}); // "Falsch" stays
            QCOMPARE(Shown(Form1->Image1), Expected(cards.Image(row->handPicture), Form1->Image1));
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));
            break;
        case Role::ExplanationOfRightAnswer:
            // The high card loads its explanation before the verdict, the others after it.
            QCOMPARE(VisibleLabels(Form1), category == 1 ? QStringList{} : QStringList{"Label1"});
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));
            break;
        }

        // Every later click still works once the picture is back.
        Mend(cards, path);
        // Emptied so that the check at the end speaks only for the clicks made after the picture
        // was restored.
        boxes.texts.clear();
        Click(Form1->Button1);
        // This draw may give a different category from the one tested, so the answer and the
        // expected explanation are taken from the new row.
        const HandCategory* drawn = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
        QVERIFY(drawn);
        Answer(Form1, QString::fromStdString(drawn->answer.ToUtf8()));
        Click(Form1->Button2);
        Click(Form1->Button4);
        Click(Form1->Button3);
        QCOMPARE(VisibleLabels(Form1), QStringList{"Label1"});
        QCOMPARE(Shown(Form1->Image2),
                 Expected(cards.Image(drawn->explanationPicture), Form1->Image2));
        QVERIFY(boxes.texts.isEmpty());
    }

    void noCardsFolder()
    {
        QTemporaryDir empty;
        ErrorBoxCapture boxes;
        {
            // Lives only for the block with the clicks; the expected paths are built afterwards
            // from the temporary folder's absolute path.
            const WorkingFolder folder(empty.path());
            StartWindows();
            for (int i = 0; i < 3; ++i) {
                Click(Form1->Button1);
                Click(Form1->Button2);
                Click(Form1->Button4);
                Click(Form1->Button3);
            }
        }
        const QDir root(QFileInfo(empty.path()).absoluteFilePath());
        const auto missing = [&](const CodePageText& path) {
            return ErrorTexts::OpenErrorBox(root.filePath(QString::fromStdString(path.ToUtf8())),
                                            ENOENT);
        };
        // Four boxes are expected in total: one for the chart at start and one for the background
        // on each of the three Button1 clicks. The nine clicks on the other buttons add none.
        QStringList expected{missing(ChartPicture())};
        for (int i = 0; i < 3; ++i)
            expected << missing(BackgroundPicture());
        QCOMPARE(boxes.texts, expected);
        // The background fails before a hand is drawn, so the exercise stays at 0 even after three
        // attempts.
        QCOMPARE(Form1->CurrentExercise().CurrentCategory(), 0);
        QVERIFY(VisibleLabels(Form1).isEmpty());
        QVERIFY(Form1->Image1->Picture.Empty() && Form1->Image2->Picture.Empty());
    }

    void strangeAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        // 1 << 20 gives 1,048,576 characters.
        QTest::newRow("1 MiB pasted") << QString(1 << 20, QChar('a')) << true;
        QTest::newRow("1 MiB pasted after the answer") << "flush" + QString(1 << 20, ' ') << true;
        QTest::newRow("check mark") << "flush ✓" << false;
        QTest::newRow("emoji") << "😀" << false;
        // The mark is invisible, so the text looks like plain "flush" on screen but has one more
        // character.
        QTest::newRow("right-to-left mark") << "\u200fflush" << false;
        QTest::newRow("umlauts") << "fläsh" << false;
        QTest::newRow("control characters") << "\t\r\n" << true;
        QTest::newRow("nul") << QString(QChar(0)) << true;
    }
    void strangeAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();
        Click(Form1->Button1);
        // Pasting inserts at the cursor, so leftover text would otherwise become part of the
        // answer.
        Form1->Edit1->clear();
        if (paste) {
            QApplication::clipboard()->setText(typed);
            Form1->Edit1->paste();
        } else {
            TypeText(Form1->Edit1, typed);
        }
        Click(Form1->Button2);
        // Label2 is expected whichever hand was drawn, so the variants of "flush" must be refused
        // even when the hand is a flush.
        QCOMPARE(VisibleLabels(Form1), QStringList{"Label2"});
        QVERIFY(boxes.texts.isEmpty());
        // And the window goes on as before.
        const HandCategory* row = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
        // Answers the same hand again without a new draw: the wrong verdict has to give way to the
        // right one.
        Answer(Form1, QString::fromStdString(row->answer.ToUtf8()));
        Click(Form1->Button2);
        QCOMPARE(VisibleLabels(Form1), QStringList{"Label1"});
    }
};

BLATTKUNDE_GUI_TEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
