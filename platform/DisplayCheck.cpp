#include "DisplayCheck.h"

#include "PlatformTexts.h"

#include <QGuiApplication>
#include <QMessageLogger>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

DisplayCheck* active = nullptr;

} // namespace

DisplayCheck::DisplayCheck(const QString& title, const QString& command, Failure failure)
    : title(title), command(command), failure(failure)
{
    active = this;
    previous = qInstallMessageHandler(Handle);
#ifdef Q_OS_LINUX
    // A descriptor of its own in memory: the start must not depend on a writable folder.
    capture = memfd_create("held-standard-error", MFD_CLOEXEC);
    standardError = capture >= 0 ? dup(STDERR_FILENO) : -1;
    if (standardError >= 0 && dup2(capture, STDERR_FILENO) < 0) {
        close(standardError);
        standardError = -1;
    }
#endif
}

DisplayCheck::~DisplayCheck()
{
    RestoreStandardError();
    qInstallMessageHandler(previous);
    active = nullptr;
#ifdef Q_OS_LINUX
    if (capture >= 0) {
        char buffer[4096];
        off_t offset = 0;
        for (ssize_t n; (n = pread(capture, buffer, sizeof buffer, offset)) > 0; offset += n)
            if (write(STDERR_FILENO, buffer, size_t(n)) != n)
                break;
        close(capture);
    }
#endif
    for (const Message& m : std::as_const(held)) {
        const QMessageLogger logger(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                    m.function.isNull() ? nullptr : m.function.constData(),
                                    m.category.isNull() ? "default" : m.category.constData());
        const QByteArray text = m.text.toLocal8Bit();
        switch (m.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
        }
    }
}

void DisplayCheck::Started()
{
    if (!QGuiApplication::primaryScreen()) {
        RestoreStandardError();
        failure(FailureLine(title, command));
    }
}

void DisplayCheck::RestoreStandardError()
{
#ifdef Q_OS_LINUX
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        standardError = -1;
    }
#endif
}

void DisplayCheck::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt's last word on a start that found no window system it could use; what came before
        // were the plugins' reasons, in English, and go with it.
        active->RestoreStandardError();
        active->failure(FailureLine(active->title, active->command));
    }
    // While it starts, Qt looks into the session's runtime folder only to learn whether it runs
    // in a sandbox; a missing or foreign folder, as under sudo or su, says nothing about the
    // program, and the Wayland socket in it is judged by the plugin's own start.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    active->held.append({type, QByteArray(context.category), QByteArray(context.file),
                         QByteArray(context.function), context.line, text});
}

QString DisplayCheck::FailureLine(const QString& title, const QString& command)
{
    // An empty variable names nothing, as for Qt.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString x = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!platform.isEmpty())
        return PlatformTexts::ForcedPlatformUnusable(title, platform);
    if (x.isEmpty() && wayland.isEmpty())
        return PlatformTexts::NoDisplay(title, command);
    QStringList named;
    if (!wayland.isEmpty())
        named << QStringLiteral("WAYLAND_DISPLAY=") + wayland;
    if (!x.isEmpty())
        named << QStringLiteral("DISPLAY=") + x;
    return PlatformTexts::DisplayUnreachable(title, named.join(QStringLiteral(" und ")), command);
}
