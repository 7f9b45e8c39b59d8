#include "Announcement.h"
#include "HandCategories.h"
#include "PictureDescriptions.h"
#include "ScreenReader.h"
#include "TrainerProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>

#include <X11/keysym.h>

// One exercise as a learner who cannot see the screen does it: the keyboard alone, Orca
// listening, and the chart opened three times in a row. Then the program again with Orca started
// after it, a hand already on the screen. The walks run once; each row then holds one step to
// what Orca said in it.
class ScreenReaderTest : public QObject
{
    Q_OBJECT

    XSession x;
    // The program built beside the suite, or with BLATTKUNDE_INSTALLED=1 the installed package's,
    // by the command its desktop entry starts (the autopkgtest), which finds its own pictures.
    const QString program = qEnvironmentVariable("BLATTKUNDE_INSTALLED") == "1"
                                ? QStringLiteral("/usr/bin/blattkunde")
                                : QStringLiteral(BLATTKUNDE_PROGRAM);
    const QDir source = QDir(QStringLiteral(BLATTKUNDE_SOURCE_DIR));
    QList<ScreenReader::Step> heard;
    QString rightAnswer;
    // The Orca running, and the release whose words the tables below hold it to: its own, or,
    // for a release without a table (or one taken as unknown, BLATTKUNDE_ORCA_UNKNOWN=1), the
    // nearest that has one. An unknown release is held to what the learner must get.
    int orcaRelease = 0;
    int wordsOf = 0;
    bool known = false;
    QString cards, explanation, lateCards;
    // The chart's words as the lines of its rows.
    QStringList rankingLines;

    // The words the program has for a picture it ships.
    static QString Shipped(const CodePageText& path)
    {
        return PictureDescriptions::OfShipped(
            QFileInfo(QString::fromStdString(path.ToUtf8())).fileName());
    }

    // Orca from 49 on echoes the keys pressed even with key echo off in its settings file: its
    // own words, a key's name or a typed letter, which no message of the program ever is; a
    // release without a table may too.
    bool IsKeyEcho(const QString& utterance) const
    {
        static const QStringList keys{"space", "tab", "left shift", "left control", "left alt",
                                      "f4",    "f 4", "enter",      "keypad enter", "kp enter"};
        return (orcaRelease >= 49 || !known) &&
               (keys.contains(utterance, Qt::CaseInsensitive) ||
                QRegularExpression("^[a-z]$").match(utterance).hasMatch());
    }

    // The step of that name, or nullptr if no such step was taken.
    const ScreenReader::Step* Taken(const QString& step) const
    {
        const auto found =
            std::find_if(heard.cbegin(), heard.cend(),
                         [&](const ScreenReader::Step& s) { return s.name == step; });
        return found == heard.cend() ? nullptr : &*found;
    }

    // What Orca said in a step, its key echo left out.
    QStringList Spoken(const ScreenReader::Step& step) const
    {
        QStringList said = step.heard;
        said.removeIf([this](const QString& utterance) { return IsKeyEcho(utterance); });
        return said;
    }

    // The releases whose words are recorded here (WhatOrcaSays.md), and the nearest of them to
    // a release; one taken as unknown is not its own nearest.
    static constexpr std::array<int, 3> Recorded{43, 48, 51};
    static int NearestRecorded(int release, bool ownLeftOut)
    {
        int nearest = 0;
        for (const int recorded : Recorded)
            if (!(ownLeftOut && recorded == release) &&
                (nearest == 0 || std::abs(recorded - release) < std::abs(nearest - release)))
                nearest = recorded;
        return nearest;
    }

    // Orca 43 and 48 end what they say with a full stop; Orca 51 speaks the words alone. The
    // stop is Orca's; the words are the program's, or Orca's names of roles and states.
    QString Said(const QString& text) const
    {
        return wordsOf >= 51 || text.endsWith('.') ? text : text + '.';
    }

    // What the program announces, as Orca speaks it: Qt 6.8's announcement word for word, as
    // Orca 48 speaks it; before Qt 6.8 a notification that appears, with the role's name first.
    QString Announced(const QString& text) const
    {
        return BLATTKUNDE_QT_ANNOUNCES ? text : "notification " + Said(text);
    }

    QImage Card(const CodePageText& path) const
    {
        return QImage(source.filePath(QString::fromStdString(path.ToUtf8())));
    }

    static void Press(ScreenReader& orca, const XSession& x, const QString& step,
                      unsigned long keysym, XSession::Modifier modifier = XSession::NoModifier)
    {
        orca.BeginStep(step);
        x.Key(keysym, modifier);
        orca.Settle();
    }

    // The display has 80 cells: a longer line shows as far as they reach, from where Orca
    // panned it (in flat review it keeps the cell the review cursor was in), until the reader
    // pans on. True if what was shown is a window of the line of at least half the cells, or
    // the whole line.
    static bool ShowsPartOf(const QString& shown, const QString& line)
    {
        const QString text = shown.trimmed();
        if (text.size() < std::min<qsizetype>(line.trimmed().size(), 40))
            return false;
        for (qsizetype from = 0; from < std::max<qsizetype>(line.size(), 1); ++from)
            if (line.mid(from, 80).trimmed() == text)
                return true;
        return false;
    }

    // A line shown without the mark of a line's end Orca puts after it in flat review ("$l", cut
    // to "$" where the display ends).
    static QString WithoutEndOfLine(const QString& shown)
    {
        static const QRegularExpression mark(R"(\s*\$l?$)");
        return QString(shown).remove(mark);
    }

    // Flat review's lines end in Orca's mark of a line's end.
    QStringList ReviewedLines() const
    {
        QStringList reviewed;
        for (const QString& line : rankingLines)
            reviewed << line + " $l";
        return reviewed;
    }

    // Opens the chart as the learner does, by the focused button's key or by the mouse, and
    // closes it with the window manager's keyboard close; false if a window never got the
    // keyboard. With lines to review, Orca's flat review moves down the chart in between.
    static bool OpenAndCloseChart(ScreenReader& orca, const XSession& x, const QString& step,
                                  XSession::Window& main, bool byMouse,
                                  const QStringList& reviewed = {})
    {
        orca.BeginStep(step);
        if (byMouse)
            x.Click(main, TrainerProcess::ChartButton);
        else
            x.Key(XK_space);
        if (!x.WaitForActive("Alle Karten").id)
            return false;
        orca.Settle();
        // KP_Page_Up (the next line in Orca's desktop layout), as a braille reader moves down,
        // each held until the display answers, until it shows the last line, or a press
        // changes nothing: on the last line Orca leaves the display as it is, and where Orca
        // joins or splits lines the count of presses is its own. What was shown is held to
        // the lines afterwards.
        if (!reviewed.isEmpty()) {
            orca.BeginStep(step + ", reviewed");
            for (qsizetype press = 0; press < 2 * reviewed.size(); ++press) {
                const qsizetype shown = orca.BrailleLinesShown();
                const auto answered = [&] { return orca.BrailleLinesShown() > shown; };
                if (!x.Hold(XK_KP_Page_Up, answered, 10000))
                    break;
                if (ShowsPartOf(orca.BrailleLine(), reviewed.last()))
                    break;
            }
            orca.Settle();
        }
        orca.BeginStep(step + ", closed");
        x.Key(XK_F4, XSession::Alt);
        main = x.WaitForActive("Blattkunde");
        if (!main.id)
            return false;
        orca.Settle();
        return true;
    }

    static QString Quoted(const QStringList& words, const char* none)
    {
        return words.isEmpty() ? QString(none) : "\"" + words.join("\" \"") + "\"";
    }

    void Report(const QList<ScreenReader::Step>& steps)
    {
        for (const ScreenReader::Step& step : steps)
            qInfo("%s: %s; braille: %s", qPrintable(step.name),
                  qPrintable(Quoted(step.heard, "(silence)")),
                  qPrintable(Quoted(step.shown, "(unchanged)")));
        heard += steps;
    }

    static void Type(ScreenReader& orca, const XSession& x, const QString& step,
                     const QString& text)
    {
        orca.BeginStep(step);
        x.Type(text);
        orca.Settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(x.Started(), "Xvfb could not be started");
        rankingLines = PictureDescriptions::Lines(Card(ChartPicture()));
        ScreenReader orca(x);
        QVERIFY2(orca.Start(), qPrintable(orca.Error()));
        qInfo("%s", qPrintable(orca.Version()));
        // "43.1" on Debian 12, "Orca version 48.1, AT-SPI2 version: 2.56.2" on Debian 13.
        orcaRelease = QRegularExpression(R"((\d+)\.\d+)").match(orca.Version()).captured(1).toInt();
        const bool takenAsUnknown = qEnvironmentVariable("BLATTKUNDE_ORCA_UNKNOWN") == "1";
        known = !takenAsUnknown &&
                std::find(Recorded.cbegin(), Recorded.cend(), orcaRelease) != Recorded.cend();
        wordsOf = known ? orcaRelease : NearestRecorded(orcaRelease, takenAsUnknown);
        if (!known)
            qInfo("Orca %d has no table of its own here%s: held to what the learner must get; "
                  "where its words differ from Orca %d's, the row is skipped and says so",
                  orcaRelease, takenAsUnknown ? " (taken as unknown)" : "", wordsOf);

        TrainerProcess trainer(x);
        orca.BeginStep("start");
        QVERIFY(trainer.Start(program, source.path(), orca.ProgramEnvironment()));
        XSession::Window main = x.WaitForActive("Blattkunde");
        QVERIFY2(main.id, "the main window never got the keyboard");
        orca.Settle();

        Press(orca, x, "Space on Nächste", XK_space);
        const int hand = trainer.ShownHand(main, [this](const CodePageText& p) { return Card(p); });
        QVERIFY2(hand, "no hand after Nächste");
        rightAnswer = QString::fromStdString(FindHandCategory(hand)->answer.ToUtf8());
        cards = Shipped(FindHandCategory(hand)->handPicture);
        explanation = Shipped(FindHandCategory(hand)->explanationPicture);

        Press(orca, x, "Tab to Eingabe überprüfen", XK_Tab);
        Press(orca, x, "Tab to the answer box", XK_Tab);
        Type(orca, x, "a wrong answer typed", "kein paar");
        Press(orca, x, "Shift+Tab to Eingabe überprüfen", XK_Tab, XSession::Shift);
        Press(orca, x, "Space on Eingabe überprüfen, wrong", XK_space);
        Press(orca, x, "Tab back to the answer box", XK_Tab);
        Press(orca, x, "Control+A in the answer box", XK_a, XSession::Control);
        Type(orca, x, "the right answer typed", rightAnswer);
        Press(orca, x, "Shift+Tab to Eingabe überprüfen again", XK_Tab, XSession::Shift);
        Press(orca, x, "Space on Eingabe überprüfen, right", XK_space);
        // The right answer was taken: the explanation stands where the background was.
        const QImage explanation = Card(FindHandCategory(hand)->explanationPicture);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return TrainerProcess::Matches(x.Grab(main), Layout::BackgroundBox,
                                                        explanation);
                     },
                     5000),
                 "no explanation after the right answer");
        Press(orca, x, "Space on Eingabe überprüfen, right again", XK_space);
        Press(orca, x, "Tab to the answer box, answered", XK_Tab);
        // Orca's flat review from the answer box: its own line, with the verdict beside it
        // (KP_Up), then the line above it, the pictures (KP_Home).
        Press(orca, x, "review the current line", XK_KP_Up);
        Press(orca, x, "review the line above", XK_KP_Home);
        Press(orca, x, "Tab to the chart button", XK_Tab);
        Press(orca, x, "Tab to Lösung anzeigen", XK_Tab);
        Press(orca, x, "Space on Lösung anzeigen", XK_space);
        Press(orca, x, "Shift+Tab to the chart button", XK_Tab, XSession::Shift);

        QVERIFY2(
            OpenAndCloseChart(orca, x, "Space on the chart button", main, false, ReviewedLines()),
            "the chart or the main window never got the keyboard");
        QVERIFY2(OpenAndCloseChart(orca, x, "Space on the chart button again", main, false),
                 "the chart or the main window never got the keyboard");
        QVERIFY2(OpenAndCloseChart(orca, x, "a click on the chart button", main, true),
                 "the chart or the main window never got the keyboard");
        Report(orca.Finish());
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    // A learner starts Orca with the trainer already running, a hand on the screen: Qt's bridge
    // wakes when the accessibility bus says a screen reader runs, as on a desktop.
    void orcaStartedLater()
    {
        ScreenReader orca(x);
        QVERIFY2(orca.StartDesktop(), qPrintable(orca.Error()));
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, source.path(),
                              orca.ProgramEnvironment(ScreenReader::Bridge::AsOnADesktop)));
        XSession::Window main = x.WaitForActive("Blattkunde");
        QVERIFY2(main.id, "the main window never got the keyboard");
        x.Key(XK_space);
        const int hand = trainer.ShownHand(main, [this](const CodePageText& p) { return Card(p); });
        QVERIFY2(hand, "no hand after Nächste");
        lateCards = Shipped(FindHandCategory(hand)->handPicture);

        QVERIFY2(orca.StartOrca(), qPrintable(orca.Error()));
        Press(orca, x, "late: Tab to Eingabe überprüfen", XK_Tab);
        Press(orca, x, "late: Tab to the answer box", XK_Tab);
        Press(orca, x, "late: where am I in the answer box", XK_KP_Enter);
        Press(orca, x, "late: Tab to the chart button", XK_Tab);
        QVERIFY2(OpenAndCloseChart(orca, x, "late: Space on the chart button", main, false),
                 "the chart or the main window never got the keyboard");
        Report(orca.Finish());
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    // What Orca says, step by step; an empty list is silence. The answer box is heard by its
    // name and then the hand, its description. Orca 43 (Debian 12) and Orca 48 (Debian 13) name
    // a button's role differently and tell a text field's selection in their own ways: 43 hears
    // a field that gets the focus with its text selected as its text, "selected", its name and
    // role and then the selection one letter short.
    void speaks_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("firstMayBeLeftOut");
        // Now and then Orca leaves out a word of its own, as the two events behind it reach it in
        // either order: Orca 43 the main window's title when it gets the keyboard back from the
        // chart (the window manager's focus and activation), either release the selection typed
        // over (the typing's own event overtakes it). What the program says is always said.
        const auto row = [](const char* tag, const char* step, const QStringList& expected,
                            bool firstMayBeLeftOut = false) {
            QTest::newRow(tag) << QString::fromUtf8(step) << expected << firstMayBeLeftOut;
        };
        const bool orca43 = wordsOf == 43;
        const QStringList silence;
        const auto button = [&](const QString& name) {
            return QStringList{Said(name + (orca43 ? " push button" : " button"))};
        };
        const QString answerBox = Said("Antwort: Name der Hand auf Englisch text");
        const auto selected = [&](const QString& text) {
            return orca43 ? QStringList{text, "selected", answerBox, text.chopped(1) + " selected.",
                                        Said(cards)}
                          : QStringList{answerBox, Said(text + " selected"), Said(cards)};
        };
        const QStringList checkButton = button("Eingabe überprüfen");
        const QStringList chartButton = button("Alle Karten mit Wertigkeit anzeigen");
        const QString title = Said("Blattkunde");
        row("start", "start", QStringList{title} + button("Nächste"));
        row("next", "Space on Nächste", QStringList{Announced(cards)});
        row("to check", "Tab to Eingabe überprüfen", checkButton);
        row("to answer", "Tab to the answer box", QStringList{answerBox, Said(cards)});
        row("typing", "a wrong answer typed", silence);
        row("back to check", "Shift+Tab to Eingabe überprüfen", checkButton);
        row("wrong", "Space on Eingabe überprüfen, wrong", QStringList{Announced("Falsch")});
        row("to answer given", "Tab back to the answer box", selected("kein paar"));
        row("select all", "Control+A in the answer box",
            orca43 ? QStringList{"entire document selected"} : silence);
        row("typing over", "the right answer typed",
            QStringList{orca43 ? "Selection deleted." : "Text unselected."}, true);
        row("back to check again", "Shift+Tab to Eingabe überprüfen again", checkButton);
        const QStringList right{Announced("Richtig. " + explanation)};
        row("right", "Space on Eingabe überprüfen, right", right);
        row("right again", "Space on Eingabe überprüfen, right again", right);
        row("to answer right", "Tab to the answer box, answered", selected(rightAnswer));
        // Flat review says the line it comes to: the answer box's, with the verdict beside it;
        // Qt 6.4 tells a notice's label as showing once it is shown, never as visible, so that
        // Orca 43, which first read it hidden, keeps it out of review.
        row("review current", "review the current line",
            {orca43 ? rightAnswer : rightAnswer + " Richtig"});
        // Orca 43's flat review says the pictures' names and words on the line above.
        if (orca43)
            row("review above", "review the line above",
                {"Hand " + cards + " Erklärung " + explanation});
        row("to chart button", "Tab to the chart button",
            (orca43 ? QStringList{"Text unselected."} : silence) + chartButton);
        row("to solution", "Tab to Lösung anzeigen", button("Lösung anzeigen"));
        row("solution", "Space on Lösung anzeigen", QStringList{Announced(explanation)});
        row("back to chart button", "Shift+Tab to the chart button", chartButton);
        // The chart window's title, then the chart, which has the keyboard there, with its words:
        // Orca 43 speaks a focused image's description apart, as it does the answer box's.
        const QString ranking = Said(Shipped(ChartPicture()));
        const QString chartImage = "Alle Karten mit Wertigkeit image";
        const QStringList chart =
            orca43 ? QStringList{"Alle Karten.", chartImage + ".", ranking}
                   : QStringList{Said("Alle Karten"), chartImage + " " + ranking};
        const QStringList backFromChart = QStringList{title} + chartButton;
        if (orca43)
            row("chart reviewed", "Space on the chart button, reviewed", rankingLines);
        for (const char* opening :
             {"Space on the chart button", "Space on the chart button again",
              "a click on the chart button", "late: Space on the chart button"}) {
            const QByteArray closed = QByteArray(opening) + ", closed";
            row(opening, opening, chart);
            row(closed.constData(), closed.constData(), backFromChart, orca43);
        }

        // Orca started after the program: the hand on screen is heard where the answer is typed.
        // Orca presents the window it finds active when it starts, its title, now and then only
        // after the first key, when the machine is busy.
        const QStringList lateAnswerBox{answerBox, Said(lateCards)};
        row("late: to check", "late: Tab to Eingabe überprüfen", QStringList{title} + checkButton,
            true);
        row("late: to answer", "late: Tab to the answer box", lateAnswerBox);
        row("late: where am I", "late: where am I in the answer box", lateAnswerBox);
        row("late: to chart button", "late: Tab to the chart button", chartButton);
    }

    void speaks()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, expected);
        QFETCH(bool, firstMayBeLeftOut);
        const ScreenReader::Step* taken = Taken(step);
        QVERIFY2(taken, "no such step was taken");
        const QStringList said = Spoken(*taken);
        if (firstMayBeLeftOut && said == expected.mid(1))
            return;
        if (!known && said != expected)
            QSKIP(qPrintable(QString("Orca %1 said %2; Orca %3 said %4")
                                 .arg(orcaRelease)
                                 .arg(Quoted(said, "nothing"))
                                 .arg(wordsOf)
                                 .arg(Quoted(expected, "nothing"))));
        QCOMPARE(said, expected);
    }

    // What the braille display shows, step by step: the lines expected, in order, among those
    // it showed in the step, from the one on it as the step began (the same verdict twice in a
    // row changes nothing on a display that still shows it). Orca puts more on the display on its
    // way (the line a message flashed over, again as the message goes), as its timers and the
    // events' order fall; what the program gives must be there, in its order.
    void shows_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* step, const QStringList& expected) {
            QTest::newRow(step) << QString::fromUtf8(step) << expected;
        };
        const bool orca43 = wordsOf == 43;
        const auto button = [&](const QString& name) {
            return name + (orca43 ? " push button" : " button");
        };
        const QString answerBox = "Antwort: Name der Hand auf Englisch";
        // The window's title stands on the display only until Orca presents the focus, which
        // Orca 48 does 30 ms later: too short for anyone to read, and for the display to show.
        row("start", {button("Nächste")});
        row("Space on Nächste", {cards});
        // Orca 43 shows a text field's name and text, Orca 48 and later its description too.
        row("Tab to the answer box", {answerBox + "  $l" + (orca43 ? "" : " " + cards)});
        row("Space on Eingabe überprüfen, wrong", {"Falsch"});
        row("Space on Eingabe überprüfen, right", {"Richtig. " + explanation});
        row("Space on Eingabe überprüfen, right again", {"Richtig. " + explanation});
        // The verdict beside the answer box, for Orca 48 and later; Orca 43 sees no notice
        // that was hidden when it first read the window (see what it says).
        if (!orca43)
            row("review the current line", {rightAnswer + " Richtig $l"});
        row("review the line above", {"Hand " + cards + " Erklärung " + explanation});
        row("Space on Lösung anzeigen", {explanation});
        row("Space on the chart button, reviewed", ReviewedLines());
        row("late: Tab to the answer box", {answerBox + "  $l" + (orca43 ? "" : " " + lateCards)});
    }

    void shows()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, expected);
        const ScreenReader::Step* taken = Taken(step);
        QVERIFY2(taken, "no such step was taken");
        qsizetype next = 0;
        for (const QString& line : expected) {
            while (next < taken->shown.size() && !ShowsPartOf(taken->shown[next], line))
                ++next;
            const QString shown = Quoted(taken->shown, "nothing");
            if (!known && next == taken->shown.size())
                QSKIP(qPrintable(QString("Orca %1 showed %2; Orca %3 showed \"%4\"")
                                     .arg(orcaRelease)
                                     .arg(shown)
                                     .arg(wordsOf)
                                     .arg(line)));
            QVERIFY2(next < taken->shown.size(),
                     qPrintable("the display never showed \"" + line + "\"; it showed " + shown));
            ++next;
        }
    }

    // What the learner must get, on every Orca, whatever its own words around it: the texts of
    // the program that a step must speak, in their order, and those that the braille display
    // must show in it, each as part of a line or, where longer than the display, as far as the
    // display reaches. Held on the releases with a table too, so that it is known to hold there.
    void means_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QStringList>("shown");
        const auto row = [](const char* step, const QStringList& spoken,
                            const QStringList& shown = {}) {
            QTest::newRow(step) << QString::fromUtf8(step) << spoken << shown;
        };
        const QString answerBox = "Antwort: Name der Hand auf Englisch";
        const QString check = "Eingabe überprüfen";
        const QString chartButton = "Alle Karten mit Wertigkeit anzeigen";
        const QString right = "Richtig. " + explanation;
        row("start", {"Nächste"}, {"Nächste"});
        row("Space on Nächste", {cards}, {cards});
        row("Tab to Eingabe überprüfen", {check});
        row("Tab to the answer box", {answerBox, cards}, {answerBox});
        row("Shift+Tab to Eingabe überprüfen", {check});
        row("Space on Eingabe überprüfen, wrong", {"Falsch"}, {"Falsch"});
        row("Tab back to the answer box", {answerBox, cards});
        row("Space on Eingabe überprüfen, right", {right}, {right});
        row("Space on Eingabe überprüfen, right again", {right}, {right});
        row("Tab to the answer box, answered", {answerBox, cards});
        row("review the current line", {rightAnswer});
        row("review the line above", {}, {"Hand " + cards + " Erklärung " + explanation});
        row("Tab to the chart button", {chartButton});
        row("Tab to Lösung anzeigen", {"Lösung anzeigen"});
        row("Space on Lösung anzeigen", {explanation}, {explanation});
        row("Shift+Tab to the chart button", {chartButton});
        const QStringList chart{"Alle Karten", Shipped(ChartPicture())};
        for (const char* opening :
             {"Space on the chart button", "Space on the chart button again",
              "a click on the chart button", "late: Space on the chart button"}) {
            const QByteArray closed = QByteArray(opening) + ", closed";
            row(opening, chart);
            row(closed.constData(), {chartButton});
        }
        row("Space on the chart button, reviewed", {}, rankingLines);
        row("late: Tab to Eingabe überprüfen", {check});
        row("late: Tab to the answer box", {answerBox, lateCards}, {answerBox});
        row("late: where am I in the answer box", {answerBox, lateCards});
        row("late: Tab to the chart button", {chartButton});
    }

    void means()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, spoken);
        QFETCH(QStringList, shown);
        const ScreenReader::Step* taken = Taken(step);
        QVERIFY2(taken, "no such step was taken");
        const QString said = Spoken(*taken).join(' ');
        qsizetype from = 0;
        for (const QString& text : spoken) {
            const qsizetype at = said.indexOf(text, from);
            QVERIFY2(at >= 0,
                     qPrintable("\"" + text + "\" was not said; Orca said \"" + said + "\""));
            from = at + text.size();
        }
        qsizetype next = 0;
        for (const QString& text : shown) {
            while (next < taken->shown.size() && !taken->shown[next].contains(text) &&
                   !ShowsPartOf(WithoutEndOfLine(taken->shown[next]), text))
                ++next;
            QVERIFY2(next < taken->shown.size(),
                     qPrintable("the display never showed \"" + text + "\"; it showed \"" +
                                taken->shown.join("\" \"") + "\""));
            ++next;
        }
    }

    // Until the answer is checked, nothing heard or shown of the hand names its category, in
    // German or in English.
    void givesNothingAway_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step :
             {"Space on Nächste", "Tab to the answer box", "late: Tab to the answer box",
              "late: where am I in the answer box"})
            QTest::newRow(step) << QString::fromUtf8(step);
    }

    void givesNothingAway()
    {
        QFETCH(QString, step);
        const ScreenReader::Step* taken = Taken(step);
        QVERIFY2(taken, "no such step was taken");
        const QString all = (taken->heard + taken->shown).join('\n');
        for (int number = FirstCategory; number <= LastCategory; ++number) {
            const HandCategory* category = FindHandCategory(number);
            for (const std::string& name : {category->germanName, category->answer.ToUtf8()})
                QVERIFY2(!all.contains(QString::fromStdString(name), Qt::CaseInsensitive),
                         qPrintable("the category \"" + QString::fromStdString(name) +
                                    "\" was given away: \"" + all + "\""));
        }
    }
};

QTEST_GUILESS_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
