#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// A pseudo-terminal of the suite's own, for a program that writes to a terminal it is given by
// name: its other end is read here as the bytes come, on a thread of its own. That end stays
// open here as well, so that the terminal never hangs up while the program is not yet there,
// starts again or has gone.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal() { Close(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // False if the system gives none. Raw, the bytes come as written: no line ending is turned
    // into two.
    bool Open(bool raw);
    // The name a program opens, /dev/pts/N.
    QString Name() const { return name; }
    // From now on, take() is given every read's bytes and, if given, paused() is called once
    // each time nothing more has come for pauseMs after something did; both on the reading
    // thread.
    void Read(std::function<void(const QByteArray&)> take, std::function<void()> paused = {},
              int pauseMs = 0);
    // Takes in what was written before, and closes.
    void Close();

private:
    bool TakeAvailable(int timeoutMs);

    QString name;
    int master = -1, slave = -1;
    std::thread reader;
    std::atomic<bool> stopping{false};
    bool hungUp = false;
    std::function<void(const QByteArray&)> take;
};
