#pragma once

#include "StopProcess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Starts an X server of the caller's own, as every suite and script here starts one (the scripts
// through private-x): Xvfb picks a display number that no server holds and tells it
// (-displayfd). It takes a number only if it can bind the number's sockets, and the abstract one
// belongs to the network namespace, so that a server whose /tmp is not this one's still holds its
// number. Returns the display, ":N", or nothing if no server started.
inline QString StartPrivateX(QProcess& server, const QStringList& arguments)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        return {};
    server.setProgram(xvfb);
    server.setArguments(QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset"} + arguments);
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start();
    if (!server.waitForStarted(5000))
        return {};
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && server.state() == QProcess::Running &&
           clock.elapsed() < 15000) {
        server.waitForReadyRead(200);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        StopProcess(server);
        return {};
    }
    return ":" + QString::fromLatin1(number.trimmed());
}

// A display that no X server holds now, for a test of a client that finds none: neither the
// socket nor the lock file of its number is in /tmp, and its abstract socket, which a server in
// another mount namespace holds too, is not bound. Nothing if none is found.
inline QString UnusedDisplay()
{
    for (int number = 100; number < 1000; ++number) {
        const QByteArray socketPath = "/tmp/.X11-unix/X" + QByteArray::number(number);
        if (QFileInfo::exists(QString::fromLatin1(socketPath)) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        // Binding the abstract address shows whether a server holds it; closing frees it again.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe < 0)
            return {};
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, socketPath.constData(), std::size_t(socketPath.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + socketPath.size());
        const bool held = bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0;
        close(probe);
        if (!held)
            return ":" + QString::number(number);
    }
    return {};
}
