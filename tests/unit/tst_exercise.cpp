/*
 * Drives Exercise through a fake window and checks what it shows, hides and loads, and in which
 * order. The fake keeps a log of calls, the visible notices, the picture in each box and the
 * answer to be read, and it throws LoadFailure for pictures listed as missing. A fixed clock value
 * seeds the draws, so each test knows which category comes next. The order of the log matters
 * throughout, because it decides what the user is left with when a load fails halfway.
 */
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
    // Tries seeds from 0 upwards with a fresh generator each time. The loop ends only on a match,
    // so the category must be one that DrawnCategory can give; any other would keep it running.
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
// Log entries and missing pictures are compared as plain text, so the separator has to be the one
// the program itself uses on this system.
const std::string Background = "cards/background.bmp";
#endif

std::string HandPicture(int n)
{
    return FindHandCategory(n)->handPicture.ToUtf8();
}
std::string ExplanationPicture(int n)
{
    return FindHandCategory(n)->explanationPicture.ToUtf8();
}

// The order is part of the expectation, since logs are compared entry by entry: verdicts first,
// then the three hints.
const Log HideAll = {"hide Richtig", "hide Falsch", "hide start hint", "hide answer rule",
                     "hide blank rule"};

Log Concat(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A started exercise whose first draw will be the given category.
struct Session
{
    // Declared before the exercise because members are built in this order and the exercise is
    // handed the window on construction; it is also destroyed after it.
    FakeExerciseWindow window;
    Exercise exercise;
    explicit Session(std::uint32_t seed) : exercise(window, [seed] { return seed; })
    {
        // Begin has to run before the first draw, as it seeds the generator. Its own two entries
        // are then cleared, so that a test's log starts with the test's first step.
        exercise.Begin();
        window.log.clear();
    }
    static Session Drawing(int category) { return Session(SeedDrawing(category)); }
    // The exercise works on the window inside this same object, so a moved session would be tied
    // to the old one. Returning from Drawing still compiles, because C++17 builds the returned
    // object in place.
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
        QCOMPARE(window.log, (Log{"hide Richtig", "hide Falsch"}));
        // Zero means that no hand has been drawn yet; Begin seeds but draws nothing, so the first
        // Next gets the generator's first number.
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
        // Allows for the clock passing into the next second between the two readings.
        QVERIFY(now >= before && now - before <= 1);
    }

    void beforeTheFirstDrawNothingVisibleChanges()
    {
        Session s(0);
        // The right answer for category 1, so a judgement made by mistake against some first
        // category could show up as Right.
        s.window.answer = "high card";
        QCOMPARE(s.exercise.Check(), Verdict::None);
        s.exercise.ShowSolution();
        // Both entries come from Check, which hides the verdicts even without a hand; ShowSolution
        // adds nothing. The answer isn't read either.
        QCOMPARE(s.window.log, (Log{"hide Richtig", "hide Falsch"}));
        QCOMPARE(s.window.answerReads, 0);
        QCOMPARE(s.window.VisibleNotices(),
                 (std::vector{Notice::StartHint, Notice::AnswerRule, Notice::BlankRule}));
        QCOMPARE(s.window.picture[PictureBox::Hand], std::string());
        QCOMPARE(s.window.picture[PictureBox::Solution], std::string());
    }

    void nextHidesEverythingLoadsBackgroundThenDrawsTheHand()
    {
        Session s(0); // first draws: 7, 1, 3
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        // The background covers the previous explanation before the new hand is loaded. The
        // failure tests further down rely on this order.
        QCOMPARE(s.window.log,
                 Concat(HideAll, {"load solution " + Background, "load hand " + HandPicture(7)}));
        QVERIFY(s.window.VisibleNotices().empty());
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 1);
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), 3);
        QCOMPARE(s.window.picture[PictureBox::Hand], HandPicture(3));
        QCOMPARE(s.window.picture[PictureBox::Solution], Background);
    }

    void judging_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("right");
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::addRow("right %d", n)
                << n << QByteArray::fromStdString(FindHandCategory(n)->answer.Bytes()) << true;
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
        // The explicit length 6 keeps the nul in the array. Without it the text would end before
        // the nul and be the right answer, "flush".
        QTest::newRow("embedded nul") << 6 << QByteArray("flush\0", 6) << false;
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::addRow("empty %d", n) << n << QByteArray() << false;
    }
    void judging()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, answer);
        QFETCH(bool, right);
        // A new session for each row, seeded so that its first Next draws the wanted category.
        Session s = Session::Drawing(category);
        s.exercise.Next();
        QCOMPARE(s.exercise.CurrentCategory(), category);
        s.window.log.clear();
        s.window.answer = answer.toStdString();
        QCOMPARE(s.exercise.Check(), right ? Verdict::Right : Verdict::Wrong);

        // Every check hides both verdicts first. A wrong answer then only shows Falsch, while a
        // right one shows Richtig and loads the explanation; for category 1 the load comes before
        // the verdict, for the others after it.
        Log expected{"hide Richtig", "hide Falsch"};
        const std::string load = "load solution " + ExplanationPicture(category);
        if (!right)
            expected.push_back("show Falsch");
        else if (category == 1)
            expected.insert(expected.end(), {load, "show Richtig"});
        else
            expected.insert(expected.end(), {"show Richtig", load});
        QCOMPARE(s.window.log, expected);
        QCOMPARE(s.window.VisibleNotices(), std::vector{right ? Notice::Right : Notice::Wrong});
        QCOMPARE(s.window.picture[PictureBox::Solution],
                 right ? ExplanationPicture(category) : Background);
        QCOMPARE(s.window.picture[PictureBox::Hand], HandPicture(category));
    }

    void solutionRevealsWithoutJudging()
    {
        Session s = Session::Drawing(5);
        s.exercise.Next();
        s.window.answer = "wrong";
        s.exercise.Check();
        s.window.log.clear();
        s.exercise.ShowSolution();
        // The hand is loaded again before the explanation, and no notice is touched, so the
        // verdict of the earlier check remains. The single answer read also belongs to that check.
        QCOMPARE(s.window.log,
                 (Log{"load hand " + HandPicture(5), "load solution " + ExplanationPicture(5)}));
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Wrong}); // "Falsch" stays
        QCOMPARE(s.exercise.CurrentCategory(), 5);
        QCOMPARE(s.window.answerReads, 1);
    }

    void checkAfterSolution()
    {
        Session s = Session::Drawing(2);
        s.exercise.Next();
        s.exercise.ShowSolution();
        s.window.answer = "one pairs";
        QCOMPARE(s.exercise.Check(), Verdict::Wrong);
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Wrong});
        // A wrong answer doesn't take back an explanation already revealed; the box changes only
        // with the next load.
        QCOMPARE(s.window.picture[PictureBox::Solution], ExplanationPicture(2));
        s.window.answer = "one pair";
        s.window.log.clear();
        s.exercise.Check();
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Right});
        QCOMPARE(s.window.log.back(), "load solution " + ExplanationPicture(2)); // loaded again
    }

    void rightAnswerRepeatedlyShowsRichtigEachTime()
    {
        Session s = Session::Drawing(6);
        s.exercise.Next();
        s.window.answer = "flush";
        for (int i = 0; i < 3; ++i) {
            // Cleared in each round, so every check has to produce the full sequence again, though
            // Richtig is already visible and the explanation already loaded.
            s.window.log.clear();
            QCOMPARE(s.exercise.Check(), Verdict::Right);
            QCOMPARE(s.window.log, (Log{"hide Richtig", "hide Falsch", "show Richtig",
                                        "load solution " + ExplanationPicture(6)}));
        }
    }

    void nextAfterARightAnswerKeepsTheTypedText()
    {
        Session s(0); // draws 7, then 1
        s.exercise.Next();
        s.window.answer = "full house";
        s.exercise.Check();
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Right});
        s.exercise.Next();
        QVERIFY(s.window.VisibleNotices().empty());
        QCOMPARE(s.window.picture[PictureBox::Solution], Background);
        // Next leaves the input alone, so "full house", right for 7, is judged again as it stands
        // and is wrong for 1.
        QCOMPARE(s.window.answer, std::string("full house"));
        s.exercise.Check(); // the old text against the new category 1
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Wrong});
    }

    void backgroundMissingEndsNextBeforeTheDraw()
    {
        Session s(0);
        s.exercise.Next(); // 7
        s.window.missingPictures = {Background};
        s.window.log.clear();
        // The background is loaded before the number is drawn, so this failure leaves category 7
        // and its picture in place. The next attempt gets 1, the second number of seed 0, and not
        // 3.
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Next());
        QCOMPARE(s.window.log, Concat(HideAll, {"load solution " + Background}));
        QVERIFY(s.window.VisibleNotices().empty());
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        QCOMPARE(s.window.picture[PictureBox::Hand], HandPicture(7));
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
        // The number is taken over before the hand is loaded, so after the failure the box still
        // shows hand 7 while answers are judged against category 1.
        QCOMPARE(s.exercise.CurrentCategory(), 1);
        QCOMPARE(s.window.picture[PictureBox::Hand], HandPicture(7));
        QCOMPARE(s.window.picture[PictureBox::Solution], Background);
        s.window.answer = "high card"; // judged against the new number
        s.exercise.Check();
        QCOMPARE(s.window.VisibleNotices(), std::vector{Notice::Right});
    }

    void handMissingOnTheFirstDrawLeavesTheBoxEmpty()
    {
        Session s(0);
        s.window.missingPictures = {HandPicture(7)};
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Next());
        QCOMPARE(s.exercise.CurrentCategory(), 7);
        QCOMPARE(s.window.picture[PictureBox::Hand], std::string());
    }

    void explanationMissingWithARightAnswer_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("richtigShown");
        // Follows from the order of a right answer: category 1 loads first, so the exception comes
        // before Richtig is shown; for 2 and up Richtig is already visible when the load fails.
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
        s.window.answer = FindHandCategory(category)->answer.Bytes();
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.Check());
        QCOMPARE(s.window.visible[Notice::Right], richtigShown);
        QCOMPARE(s.window.visible[Notice::Wrong], false);
        QCOMPARE(s.window.picture[PictureBox::Solution], Background);
    }

    void solutionWithTheHandMissingLoadsNoExplanation()
    {
        Session s = Session::Drawing(8);
        s.exercise.Next();
        s.window.missingPictures = {HandPicture(8)};
        s.window.log.clear();
        QVERIFY_THROWS_EXCEPTION(FakeExerciseWindow::LoadFailure, s.exercise.ShowSolution());
        // The hand's load throws first, so the explanation is never asked for and the background
        // stays.
        QCOMPARE(s.window.log, (Log{"load hand " + HandPicture(8)}));
        QCOMPARE(s.window.picture[PictureBox::Solution], Background);
    }
};

QTEST_APPLESS_MAIN(ExerciseTest)
#include "tst_exercise.moc"
