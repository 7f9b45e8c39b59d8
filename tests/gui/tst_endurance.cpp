/*
 * Plays ten thousand exercise rounds through the main window in one process and checks that the
 * verdicts stay right, no error box appears and memory stops growing. Resident memory is read once
 * after a warm-up and once at the end, and the difference is held below a fixed limit. Button
 * clicks drive the rounds, and the second window is opened and closed at intervals.
 */
#include "ErrorBoxCapture.h"
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#endif

using namespace MainWindowDriver;

namespace {

// Resident memory in KiB, as the system counts it.
long ResidentKiB()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters = {};
    // Windows uses this field to tell which version of the structure it was handed, so it is set
    // before the call.
    counters.cb = sizeof(counters);
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return -1;
    return long(counters.WorkingSetSize / 1024);
#else
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so the content is read whole instead of trusting
    // the size. A line such as "VmRSS: 12345 kB" yields 12345.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    // No figure was found; after the warm-up, -1 fails the check for a positive value.
    return -1;
#endif
}

} // namespace

class EnduranceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DestroyWindows(); }

    void tenThousandRoundsInOneProcess()
    {
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();

        // Growth is measured over the last 8000 rounds. The limit of 4096 KiB allows about half a
        // KiB per round, so a leak of 1 KiB per round would fail.
        const int rounds = 10000, warmUp = 2000;
        long afterWarmUp = 0;
        int right = 0, wrong = 0;
        for (int round = 1; round <= rounds; ++round) {
            Click(Form1->Button1);
            const HandCategory* row = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
            QVERIFY(row);
            // Rounds 3, 6, 9 and so on answer wrongly: 3333 wrong and 6667 right.
            const bool answerRight = round % 3 != 0;
            Form1->Edit1->setText(QString::fromStdString(row->answer.ToUtf8()) +
                                  (answerRight ? "" : "s"));
            // A round is counted only if the visibility of Label1 matches the answer given, so the
            // sum reaches 10000 only when no verdict was wrong.
            Click(Form1->Button2);
            (answerRight ? right : wrong) += Form1->Label1->isVisibleTo(Form1) == answerRight;
            Click(Form1->Button4);
            if (round % 50 == 0) {
                Click(Form1->Button3);
                QCoreApplication::processEvents(); // paint both windows now and then
                Form2->close();
            }
            // Round 2000 is also a multiple of 50, so the second window has been through 40
            // openings before this reading.
            if (round == warmUp)
                afterWarmUp = ResidentKiB();
        }
        QCoreApplication::processEvents();
        const long atEnd = ResidentKiB();
        qInfo("resident memory after %d rounds: %ld KiB, after %d: %ld KiB", warmUp, afterWarmUp,
              rounds, atEnd);
        QCOMPARE(right + wrong, rounds);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(afterWarmUp > 0);
#ifndef __SANITIZE_ADDRESS__
        // Flat: what the first rounds needed is all the later ones need. Under AddressSanitizer
        // freed memory waits in quarantine, so there the leak checker at exit has the say.
        QVERIFY2(atEnd - afterWarmUp < 4096, qPrintable(QString::number(atEnd - afterWarmUp)));
#endif
    }
};

BLATTKUNDE_GUI_TEST_MAIN(EnduranceTest)
#include "tst_endurance.moc"
