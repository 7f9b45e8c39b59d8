/*
 * Opens a terminal pair, then lets one thread poll the master end and hand each chunk to the take
 * callback. Read does nothing unless Open got a master. Close joins the thread, drains what is
 * left and resets both descriptors.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

bool PseudoTerminal::Open(bool raw)
{
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master))
        return false;
    name = QString::fromLocal8Bit(::ptsname(master));
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0)
        return false;
    if (raw) {
        termios mode{};
        if (::tcgetattr(slave, &mode) != 0)
            return false;
        ::cfmakeraw(&mode);
        if (::tcsetattr(slave, TCSANOW, &mode) != 0)
            return false;
    }
    return true;
}

void PseudoTerminal::Read(std::function<void(const QByteArray&)> takeBytes,
                          std::function<void()> paused, int pauseMs)
{
    if (reader.joinable() || master < 0)
        return;
    take = std::move(takeBytes);
    stopping = false;
    hungUp = false;
    reader = std::thread([this, paused = std::move(paused), pauseMs] {
        bool came = false;
        while (!stopping && !hungUp) {
            // With pauseMs 30, paused() runs once after 30 ms of silence; came is then false and
            // waits return to 100 ms, so an idle thread still notices stopping soon.
            if (TakeAvailable(came && paused ? pauseMs : 100)) {
                came = true;
                continue;
            }
            if (came && paused)
                paused();
            came = false;
        }
    });
}

bool PseudoTerminal::TakeAvailable(int timeoutMs)
{
    pollfd wait{master, POLLIN, 0};
    if (::poll(&wait, 1, timeoutMs) <= 0)
        return false;
    // A hang-up counts only when no input is waiting, so buffered bytes are taken first.
    if (!(wait.revents & POLLIN)) {
        hungUp = (wait.revents & (POLLHUP | POLLERR)) != 0;
        return false;
    }
    char buffer[65536];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    take(QByteArray(buffer, int(got)));
    return true;
}

void PseudoTerminal::Close()
{
    stopping = true;
    if (reader.joinable()) {
        reader.join();
        // Only after the join may this thread read too; the last take() calls run here, until a
        // poll with no wait finds nothing.
        while (TakeAvailable(0)) {
        }
    }
    for (int* fd : {&slave, &master})
        if (*fd >= 0)
            ::close(*fd);
    slave = master = -1;
}
