#pragma once

#include "PseudoTerminal.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTime>

#include <mutex>

// A braille display that is no device: brltty with its TTY driver on a pseudo-terminal of its
// own, one line of 80 cells, offering BrlAPI to a screen reader. The driver writes the line as
// text and, below it, as braille cells; what the text line showed, and when, is kept. brltty
// runs with its settings, pid file and writable folder in the folder given, reads none of the
// machine's, and goes with this object.
class BrailleDisplay
{
public:
    explicit BrailleDisplay(const QString& folder);
    ~BrailleDisplay();
    BrailleDisplay(const BrailleDisplay&) = delete;
    BrailleDisplay& operator=(const BrailleDisplay&) = delete;

    // Starts brltty and waits until its BrlAPI server is its own; false, with Error() saying
    // why, if not.
    bool Start();
    void Stop();
    QString Error() const { return error; }
    // Where a BrlAPI client finds it (BRLAPI_HOST); no key is asked for (BRLAPI_AUTH=none).
    QString Host() const { return host; }

    // Every line the display showed so far, with the time it appeared.
    QList<QPair<QTime, QString>> Shown() const;

private:
    bool Fail(const QString& why);
    bool StartOn(int number);
    void Take(const QByteArray& bytes);
    void Record();

    const QString folder;
    QString error;
    QString host;
    QProcess brltty;
    PseudoTerminal device;

    // The terminal as far as the first row goes: its characters and the cursor.
    QString row;
    int line = 0, column = 0;
    char32_t previous = U' ';
    QByteArray pending;
    mutable std::mutex shownMutex;
    QList<QPair<QTime, QString>> shown;
};
