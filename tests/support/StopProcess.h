#pragma once

#include <QProcess>

// Ends a process a test started, asking first, and waits for it: nothing a test starts outlives
// it, whether the test passed or not.
inline void StopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
