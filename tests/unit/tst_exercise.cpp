#include "Exercise.h"
#include "FakeExerciseWindow.h"
#include "HandCategories.h"

#include <QTest>

#include <vector>

using Log = std::vector<std::string>;
Q_DECLARE_METATYPE(Log)

namespace {

// The smallest seed whose first draw is the given category.
std::uint32_t SeedDrawing(int category)
{
    for (std::uint32_t seed = 0;; ++seed) {
        Generator generator;
        generator.Seed(seed);
        if (Exercise::DrawnCategory(generator.Next()) == category)
            return seed;
    }
}

// The folder and the name apart by the system's own separator.
#ifdef _WIN32
const std::string Background = "cards\\background.bmp";
#else
const std::string Background = "cards/background.bmp";
#endif

std::string HandPicture(int n)
{
    return FindHandCategory(n)->handPicture;
}
std::string ExplanationPicture(int n)
{
    return FindHandCategory(n)->explanationPicture;
}

const Log HideAll = {"hide Label1", "hide Label2", "hide Label3", "hide Label4", "hide Label5"};

Log Concat(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A started exercise whose first draw will be the given category.
struct Session
{
    FakeExerciseWindow window;
    Exercise exercise;
    explicit Session(std::uint32_t seed) : exercise(window, [seed] { return seed; })
    {
        exercise.Begin();
        window.log.clear();
    }
    static Session Drawing(int category) { return Session(SeedDrawing(category)); }
    Session(Session&&) = delete;
};

} // namespace

class ExerciseTest : public QObject
{
    Q_OBJECT

private slots:
    void beginHidesTheVerdictsAndSeedsWithTheClock()
    {
        FakeExerciseWindow window;
        Exercise exercise(window, [] { return 12345u; });
        exercise.Begin();
        QCOMPARE(window.log, (Log{"hide Label1", "hide Label2"}));
        QCOMPARE(exercise.CurrentCategory(), 0);
        // The draws that follow are those of a generator seeded with the clock's value.
        Generator seeded;
        seeded.Seed(12345u);
        for (int draw = 0; draw < 5; ++draw) {
            exercise.Next();
            QCOMPARE(exercise.CurrentCategory(), Exercise::DrawnCategory(seeded.Next()));
        }
    }

    void defaultClockIsTheCalendarTime()
    {
        const auto before = static_cast<std::uint32_t>(std::time(nullptr));
        const std::uint32_t now = Exercise::SecondsSinceEpoch();
        QVERIFY(now >= before && now - before <= 1);
    }

    void beforeTheFirstDrawNothingVisibleChanges()
    {
        Session s(0);
        s.window.answer = "high card";
        s.exercise.Check();
        s.exercise.ShowSolution();
        QCOMPARE(s.window.log, (Log{"hide Label1", "hide Label2"}));
        QCOMPARE(s.window.answerReads, 0);
        QCOMPARE(s.window.VisibleLabels(),
                 (std::vector{Label::Label3, Label::Label4, Label::Label5}));
        QCOMPARE(s.window.picture[PictureBox::Image1], std::string());
        QCOMPARE(s.window.picture[PictureBox::Image2], std::string());
    }

    void nextHidesEverythingLoadsBackgroundThenDrawsTheHand()
    {
        Session s(0); // first draws: 7, 1, 3
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        QCOMPARE(s.window.log,
                 Concat(HideAll, {"load Image2 " + Background, "load Image1 " + HandPicture(7)}));
        QVERIFY(s.window.VisibleLabels().empty());
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 1);
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 3);
        QCOMPARE(s.window.picture[PictureBox::Image1], HandPicture(3));
        QCOMPARE(s.window.picture[PictureBox::Image2], Background);
    }

    void judging_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("right");
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::addRow("right %d", n)
                << n << QByteArray(FindHandCategory(n)->answer.c_str()) << true;
        QTest::newRow("three spelled out") << 4 << QByteArray("three of a kind") << false;
        QTest::newRow("four spelled out") << 8 << QByteArray("four of a kind") << false;
        QTest::newRow("plural pairs") << 3 << QByteArray("two pairs") << false;
        QTest::newRow("capital") << 10 << QByteArray("Royal flush") << false;
        QTest::newRow("all capitals") << 10 << QByteArray("ROYAL FLUSH") << false;
        QTest::newRow("leading blank") << 10 << QByteArray(" royal flush") << false;
        QTest::newRow("trailing blank") << 10 << QByteArray("royal flush ") << false;
        QTest::newRow("two blanks") << 10 << QByteArray("royal  flush") << false;
        QTest::newRow("another category") << 10 << QByteArray("straight flush") << false;
        QTest::newRow("prefix only") << 9 << QByteArray("straight") << false;
        QTest::newRow("embedded nul") << 6 << QByteArray("flush\0", 6) << false;
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::addRow("empty %d", n) << n << QByteArray() << false;
    }
    void judging()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, answer);
        QFETCH(bool, right);
        Session s = Session::Drawing(category);
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), category);
        s.window.log.clear();
        s.window.answer = answer.toStdString();
        s.exercise.Check();

        Log expected{"hide Label1", "hide Label2"};
        const std::string load = "load Image2 " + ExplanationPicture(category);
        if (!right)
            expected.push_back("show Label2");
        else if (category == 1)
            expected.insert(expected.end(), {load, "show Label1"});
        else
            expected.insert(expected.end(), {"show Label1", load});
        QCOMPARE(s.window.log, expected);
        QCOMPARE(s.window.VisibleLabels(), std::vector{right ? Label::Label1 : Label::Label2});
        QCOMPARE(s.window.picture[PictureBox::Image2],
                 right ? ExplanationPicture(category) : Background);
        QCOMPARE(s.window.picture[PictureBox::Image1], HandPicture(category));
    }

    void solutionRevealsWithoutJudging()
    {
        Session s = Session::Drawing(5);
        s.exercise.Next();
        s.window.answer = "wrong";
        s.exercise.Check();
        s.window.log.clear();
        s.exercise.ShowSolution();
        QCOMPARE(s.window.log,
                 (Log{"load Image1 " + HandPicture(5), "load Image2 " + ExplanationPicture(5)}));
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label2}); // "Falsch" stays
        QCOMPARE(s.exercise.CurrentCategory(), 5);
        QCOMPARE(s.window.answerReads, 1);
    }

    void checkAfterSolution()
    {
        Session s = Session::Drawing(2);
        s.exercise.Next();
        s.exercise.ShowSolution();
        s.window.answer = "one pairs";
        s.exercise.Check();
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label2});
        QCOMPARE(s.window.picture[PictureBox::Image2], ExplanationPicture(2));
        s.window.answer = "one pair";
        s.window.log.clear();
        s.exercise.Check();
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label1});
        QCOMPARE(s.window.log.back(), "load Image2 " + ExplanationPicture(2)); // loaded again
    }

    void rightAnswerRepeatedlyShowsRichtigEachTime()
    {
        Session s = Session::Drawing(6);
        s.exercise.Next();
        s.window.answer = "flush";
        for (int i = 0; i < 3; ++i) {
            s.window.log.clear();
            s.exercise.Check();
            QCOMPARE(s.window.log, (Log{"hide Label1", "hide Label2", "show Label1",
                                        "load Image2 " + ExplanationPicture(6)}));
        }
    }

    void nextAfterARightAnswerKeepsTheTypedText()
    {
        Session s(0); // draws 7, then 1
        s.exercise.Next();
        s.window.answer = "full house";
        s.exercise.Check();
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label1});
        s.exercise.Next();
        QVERIFY(s.window.VisibleLabels().empty());
        QCOMPARE(s.window.picture[PictureBox::Image2], Background);
        QCOMPARE(s.window.answer, std::string("full house"));
        s.exercise.Check(); // the old text against the new category 1
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label2});
    }

    void backgroundMissingEndsNextBeforeTheDraw()
    {
        Session s(0);
        s.exercise.Next(); // 7
        s.window.missingPictures = {Background};
        s.window.log.clear();
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Next());
        QCOMPARE(s.window.log, Concat(HideAll, {"load Image2 " + Background}));
        QVERIFY(s.window.VisibleLabels().empty());
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        QCOMPARE(s.window.picture[PictureBox::Image1], HandPicture(7));
        s.window.missingPictures.clear();
        s.exercise.Next(); // no draw was spent on the failed attempt
        QCOMPARE(s.exercise.CurrentCategory(), 1);
    }

    void handMissingLeavesTheNewNumberAndTheOldPicture()
    {
        Session s(0); // draws 7, then 1
        s.exercise.Next();
        s.window.missingPictures = {HandPicture(1)};
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Next());
        QCOMPARE(s.exercise.CurrentCategory(), 1);
        QCOMPARE(s.window.picture[PictureBox::Image1], HandPicture(7));
        QCOMPARE(s.window.picture[PictureBox::Image2], Background);
        s.window.answer = "high card"; // judged against the new number
        s.exercise.Check();
        QCOMPARE(s.window.VisibleLabels(), std::vector{Label::Label1});
    }

    void handMissingOnTheFirstDrawLeavesTheBoxEmpty()
    {
        Session s(0);
        s.window.missingPictures = {HandPicture(7)};
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Next());
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        QCOMPARE(s.window.picture[PictureBox::Image1], std::string());
    }

    void explanationMissingWithARightAnswer_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("richtigShown");
        QTest::newRow("high card: no verdict") << 1 << false;
        for (int n = 2; n <= LastCategory; ++n)
            QTest::addRow("%d: verdict first", n) << n << true;
    }
    void explanationMissingWithARightAnswer()
    {
        QFETCH(int, category);
        QFETCH(bool, richtigShown);
        Session s = Session::Drawing(category);
        s.exercise.Next();
        s.window.missingPictures = {ExplanationPicture(category)};
        s.window.answer = FindHandCategory(category)->answer;
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Check());
        QCOMPARE(s.window.visible[Label::Label1], richtigShown);
        QCOMPARE(s.window.visible[Label::Label2], false);
        QCOMPARE(s.window.picture[PictureBox::Image2], Background);
    }

    void solutionWithTheHandMissingLoadsNoExplanation()
    {
        Session s = Session::Drawing(8);
        s.exercise.Next();
        s.window.missingPictures = {HandPicture(8)};
        s.window.log.clear();
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.ShowSolution());
        QCOMPARE(s.window.log, (Log{"load Image1 " + HandPicture(8)}));
        QCOMPARE(s.window.picture[PictureBox::Image2], Background);
    }
};

QTEST_APPLESS_MAIN(ExerciseTest)
#include "tst_exercise.moc"
