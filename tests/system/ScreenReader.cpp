#include "ScreenReader.h"

#include "PseudoTerminal.h"
#include "WholeLocale.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Orca is done with a step once its log has been quiet this long: it writes while it takes an
// event in and turns it into words, and the gaps in that work (a program answering Orca's
// questions, one event leading to the next) are a few tens of milliseconds, under the sanitizers
// too. The quiet is waited for, not the clock: a step ends as soon as Orca is done with it.
constexpr int QuietMs = 400;
// A step whose log never settles is left after this, and said.
constexpr int SettleTimeoutMs = 15000;

constexpr int StartTimeoutMs = 30000;

// "02:41:07.123456 - SPEECH OUTPUT: 'Nächste push button.'{...}": the time, the words, then
// the voice as a dictionary or a list of them, or nothing.
const QRegularExpression SpeechLine(QStringLiteral(
    R"(^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?:\s*voice=\w+)?\s*(?:[\[{].*)?$)"));

constexpr int OtherOrcaTimeoutMs = 120000;

// A process named orca of this user, as Orca itself looks for one, or 0.
pid_t OtherOrca()
{
    const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : processes) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile name("/proc/" + entry + "/comm");
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "orca")
            continue;
        if (QFileInfo("/proc/" + entry).ownerId() == ::getuid())
            return pid;
    }
    return 0;
}

int MillisecondsOfDay(const QTime& time)
{
    return time.msecsSinceStartOfDay();
}

} // namespace

// Orca's debug log as Orca writes it: to a pseudo-terminal, which Python writes line by line,
// read here as it comes and kept in a file.
class ScreenReader::Log
{
public:
    explicit Log(const QString& path) : file(path) {}
    ~Log() { Stop(); }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    bool Open()
    {
        if (!file.open(QIODevice::WriteOnly) || !terminal.Open(true))
            return false;
        clock.start();
        terminal.Read([this](const QByteArray& bytes) { Take(bytes); });
        return true;
    }

    QString Terminal() const { return terminal.Name(); }
    qint64 Written() const { return written; }
    qint64 Spoken() const { return spoken; }
    qint64 QuietFor() const { return clock.elapsed() - lastAt; }

    // Takes in what Orca wrote before it ended, and closes.
    void Stop()
    {
        terminal.Close();
        file.close();
    }

private:
    void Take(const QByteArray& bytes)
    {
        file.write(bytes);
        // A line cut between two reads is counted when its end comes.
        pendingLine += bytes;
        for (qsizetype end = pendingLine.indexOf('\n'); end >= 0; end = pendingLine.indexOf('\n')) {
            if (pendingLine.left(end).contains(" - SPEECH OUTPUT: "))
                ++spoken;
            pendingLine.remove(0, end + 1);
        }
        written += bytes.size();
        lastAt = clock.elapsed();
    }

    QFile file;
    PseudoTerminal terminal;
    QElapsedTimer clock;
    QByteArray pendingLine;
    std::atomic<qint64> written{0}, spoken{0}, lastAt{0};
};

// One program in a process group of its own, so that whatever it starts goes with it.
struct ScreenReader::Process
{
    QProcess process;
    pid_t group = 0;

    ~Process() { Stop(); }

    void Stop()
    {
        if (group > 0) {
            ::kill(-group, SIGTERM);
            if (!process.waitForFinished(10000))
                ::kill(-group, SIGKILL);
            process.waitForFinished(5000);
            // What it left behind in its group, started by it, ends now.
            ::kill(-group, SIGKILL);
            group = 0;
        }
    }
};

ScreenReader::ScreenReader(const XSession& x) : x(x) {}

ScreenReader::~ScreenReader()
{
    StopAll();
}

void ScreenReader::StopAll()
{
    // Orca first, while the buses it talks to are still there; the bus last.
    for (std::unique_ptr<Process>* p : {&orca, &accessibilityBus, &windowManager, &bus})
        if (*p)
            (*p)->Stop();
    if (debugLog)
        debugLog->Stop();
    if (display)
        display->Stop();
}

bool ScreenReader::Fail(const QString& why)
{
    error = why;
    StopAll();
    return false;
}

QProcessEnvironment ScreenReader::Environment() const
{
    QProcessEnvironment environment = x.ProgramEnvironment();
    const QString root = home.path();
    // A home of its own: no settings of the machine's user are read, none are written.
    environment.insert("HOME", root);
    environment.insert("XDG_CONFIG_HOME", root + "/.config");
    environment.insert("XDG_DATA_HOME", root + "/.local/share");
    environment.insert("XDG_CACHE_HOME", root + "/.cache");
    environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
    if (!busAddress.isEmpty())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    environment.remove("AT_SPI_BUS_ADDRESS");
    environment.remove("SPEECHD_ADDRESS");
    return environment;
}

QProcessEnvironment ScreenReader::ProgramEnvironment(Bridge bridge) const
{
    QProcessEnvironment environment = Environment();
    if (bridge == Bridge::AlwaysOn)
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    else
        environment.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    return environment;
}

void ScreenReader::WriteSettings() const
{
    const QDir root(home.path());
    root.mkpath("runtime");
    QFile::setPermissions(root.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Orca would start a speech server for itself; this one refuses, and Orca speaks to its log.
    root.mkpath(".config/speech-dispatcher");
    QFile speechd(root.filePath(".config/speech-dispatcher/speechd.conf"));
    if (speechd.open(QIODevice::WriteOnly))
        speechd.write("DisableAutoSpawn\n");
    // Orca's defaults, but without echoing every key: what is heard is what the program says.
    root.mkpath("orca");
    QFile settings(root.filePath("orca/user-settings.conf"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({
    "general": {"enableKeyEcho": false, "keyboardLayout": 1, "enableBraille": true},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
)");
    // Orca from 49 on keeps its settings in GSettings and may not take the file above as its
    // own: the same switch there, in a key file that only Orca reads (GSETTINGS_BACKEND).
    root.mkpath(".config/glib-2.0/settings");
    QFile keyfile(root.filePath(".config/glib-2.0/settings/keyfile"));
    if (keyfile.open(QIODevice::WriteOnly))
        keyfile.write("[org/gnome/orca/default/typing-echo]\nkey-echo=false\n");
}

bool ScreenReader::StartProcess(Process& p, const QString& program, const QStringList& arguments,
                                QProcessEnvironment environment)
{
    const QString found =
        program.startsWith('/') ? program : QStandardPaths::findExecutable(program);
    if (found.isEmpty() || !QFileInfo(found).isExecutable())
        return Fail(program + " is not installed (script/bootstrap installs it)");
    p.process.setProgram(found);
    p.process.setArguments(arguments);
    p.process.setProcessEnvironment(environment.isEmpty() ? Environment() : environment);
    p.process.setWorkingDirectory(home.path());
    p.process.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.process.start();
    if (!p.process.waitForStarted(5000))
        return Fail(program + " did not start: " + p.process.errorString());
    p.group = pid_t(p.process.processId());
    return true;
}

// The launcher offers the accessibility bus on the session bus; its address is where Orca and the
// program meet.
bool ScreenReader::WaitForAccessibilityBus(int timeoutMs)
{
    QDBusConnection connection = QDBusConnection::connectToBus(busAddress, "blattkunde-session");
    const bool seen = QTest::qWaitFor(
        [&] {
            return connection.isConnected() &&
                   connection.interface()->isServiceRegistered("org.a11y.Bus").value();
        },
        timeoutMs);
    if (seen) {
        const QDBusReply<QString> address = connection.call(QDBusMessage::createMethodCall(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        accessibilityBusAddress = address.isValid() ? address.value() : QString();
    }
    QDBusConnection::disconnectFromBus("blattkunde-session");
    return seen && !accessibilityBusAddress.isEmpty();
}

// The registry on the accessibility bus starts when first asked for; a program that starts
// before it answers waits for it while its window is not yet shown.
bool ScreenReader::WaitForRegistry(int timeoutMs)
{
    QDBusConnection connection =
        QDBusConnection::connectToBus(accessibilityBusAddress, "blattkunde-registry");
    const bool answered = QTest::qWaitFor(
        [&] {
            return connection
                       .call(QDBusMessage::createMethodCall(
                           "org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                           "org.a11y.atspi.Registry", "GetRegisteredEvents"))
                       .type() == QDBusMessage::ReplyMessage;
        },
        timeoutMs);
    QDBusConnection::disconnectFromBus("blattkunde-registry");
    return answered;
}

// Orca listens once it has asked the registry for focus events: from then on, nothing a program
// does is lost to it.
bool ScreenReader::WaitForListener(int timeoutMs)
{
    QDBusConnection connection =
        QDBusConnection::connectToBus(accessibilityBusAddress, "blattkunde-accessibility");
    const bool seen = QTest::qWaitFor(
        [&] {
            if (orca->process.state() == QProcess::NotRunning)
                return true;
            const QDBusMessage reply = connection.call(QDBusMessage::createMethodCall(
                "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                "GetRegisteredEvents"));
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return false;
            // a(ss): who listens, and to what. Read without a declared type.
            const QDBusArgument listeners = reply.arguments().first().value<QDBusArgument>();
            bool focus = false;
            listeners.beginArray();
            while (!listeners.atEnd()) {
                QString listener, event;
                listeners.beginStructure();
                listeners >> listener >> event;
                listeners.endStructure();
                // "Focus::" or "Object:StateChanged:Focused", as the registry spells them.
                focus = focus || event.contains("focus", Qt::CaseInsensitive);
            }
            listeners.endArray();
            return focus;
        },
        timeoutMs);
    QDBusConnection::disconnectFromBus("blattkunde-accessibility");
    return seen && orca->process.state() != QProcess::NotRunning;
}

bool ScreenReader::StartDesktop()
{
    if (!home.isValid())
        return Fail("no temporary folder");
    WriteSettings();

    // The version first: it says whether Orca is there at all.
    const QString program = QStandardPaths::findExecutable("orca");
    if (program.isEmpty())
        return Fail("Orca is not installed (script/bootstrap installs it)");
    QProcess probe;
    probe.start(program, {"--version"});
    if (!probe.waitForFinished(15000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return Fail("Orca is not installed or does not run (script/bootstrap installs it)");
    version = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();

    bus = std::make_unique<Process>();
    bus->process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!StartProcess(*bus, "dbus-daemon",
                      {"--session", "--nofork", "--nopidfile", "--print-address=1",
                       "--address=unix:path=" + home.path() + "/runtime/bus"}))
        return false;
    QByteArray address;
    QElapsedTimer clock;
    clock.start();
    while (!address.contains('\n') && clock.elapsed() < StartTimeoutMs &&
           bus->process.state() == QProcess::Running) {
        bus->process.waitForReadyRead(200);
        address += bus->process.readAllStandardOutput();
    }
    if (!address.contains('\n'))
        return Fail("the session bus gave no address");
    busAddress = QString::fromUtf8(address).trimmed();

    windowManager = std::make_unique<Process>();
    windowManager->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager->process.setStandardOutputFile(QProcess::nullDevice());
    if (!StartProcess(*windowManager, "openbox", {"--sm-disable"}))
        return false;
    if (!QTest::qWaitFor([&] { return x.HasWindowManager(); }, StartTimeoutMs))
        return Fail("openbox never managed the display");

    accessibilityBus = std::make_unique<Process>();
    accessibilityBus->process.setStandardOutputFile(QProcess::nullDevice());
    accessibilityBus->process.setStandardErrorFile(QProcess::nullDevice());
    if (!StartProcess(*accessibilityBus, "/usr/libexec/at-spi-bus-launcher", {}))
        return false;
    if (!WaitForAccessibilityBus(StartTimeoutMs))
        return Fail("at-spi-bus-launcher never offered the accessibility bus");
    // Accessibility on, as a desktop keeps it once a screen reader has run there (GNOME's
    // toolkit-accessibility; Orca sets it when it starts): Qt 6.4's bridge reads it only when
    // a program starts.
    QDBusConnection connection = QDBusConnection::connectToBus(busAddress, "blattkunde-status");
    QDBusMessage enable = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.freedesktop.DBus.Properties", "Set");
    enable << QString("org.a11y.Status") << QString("IsEnabled")
           << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage reply = connection.call(enable);
    QDBusConnection::disconnectFromBus("blattkunde-status");
    if (reply.type() != QDBusMessage::ReplyMessage)
        return Fail("the accessibility bus could not be switched on: " + reply.errorMessage());
    if (!WaitForRegistry(StartTimeoutMs))
        return Fail("the accessibility registry never answered");
    display = std::make_unique<BrailleDisplay>(home.filePath("brltty"));
    if (!display->Start())
        return Fail("no braille display: " + display->Error());
    return true;
}

bool ScreenReader::StartOrca()
{
    if (!accessibilityBus)
        return Fail("Orca needs the desktop started first");
    // Orca refuses to start beside another Orca of the same user, anywhere on the machine: a
    // test run beside this one ends soon, a screen reader in use does not.
    if (!QTest::qWaitFor([] { return OtherOrca() == 0; }, OtherOrcaTimeoutMs))
        return Fail(QString("another Orca of this user runs (process %1); Orca starts beside none")
                        .arg(OtherOrca()));
    QProcessEnvironment environment = Environment();
    environment.insert("GSETTINGS_BACKEND", "keyfile");
    // Orca's own words are recorded in English (WhatOrcaSays.md); the learner's language reaches
    // the program alone, whose words are heard in every one.
    SetWholeLocale(environment, "C.UTF-8");
    environment.insert("BRLAPI_HOST", display->Host());
    environment.insert("BRLAPI_AUTH", "none");
    // Orca looks for another once as it starts, and one that was still ending then (gone when
    // we looked, or a moment later) makes it refuse: it is asked once more when none is left.
    for (int attempt = 1;; ++attempt) {
        debugLog = std::make_unique<Log>(home.filePath("orca.log"));
        if (!debugLog->Open())
            return Fail("no pseudo-terminal for Orca's log");
        loggedAtStep = 0;
        orca = std::make_unique<Process>();
        orca->process.setProcessChannelMode(QProcess::MergedChannels);
        if (!StartProcess(*orca, "orca",
                          {"--debug-file", debugLog->Terminal(), "-u", home.filePath("orca")},
                          environment))
            return false;
        if (WaitForListener(StartTimeoutMs))
            break;
        const QString said = QString::fromUtf8(orca->process.readAll()).trimmed();
        if (attempt == 2 || !said.contains("already running") ||
            !QTest::qWaitFor([] { return OtherOrca() == 0; }, OtherOrcaTimeoutMs))
            return Fail("Orca never listened" + (said.isEmpty() ? QString() : ": " + said));
        qWarning("Orca refused to start beside another, none of which is left; started again");
    }
    // Its greeting, before the first step: something said, and then the log quiet.
    if (!QTest::qWaitFor([&] { return debugLog->Spoken() > 0 && debugLog->QuietFor() >= QuietMs; },
                         SettleTimeoutMs))
        qWarning("Orca said nothing as it started, or its log never settled");
    return true;
}

QString ScreenReader::BrailleLine() const
{
    const QList<QPair<QTime, QString>> shown =
        display ? display->Shown() : QList<QPair<QTime, QString>>{};
    return shown.isEmpty() ? QString() : shown.last().second;
}

void ScreenReader::BeginStep(const QString& name)
{
    steps.append({QTime::currentTime(), name});
    loggedAtStep = debugLog ? debugLog->Written() : 0;
}

bool ScreenReader::Settle()
{
    if (!debugLog)
        return false;
    const bool settled = QTest::qWaitFor(
        [&] { return debugLog->Written() > loggedAtStep && debugLog->QuietFor() >= QuietMs; },
        SettleTimeoutMs);
    if (!settled)
        qWarning("Orca's log never settled after the step \"%s\"",
                 qPrintable(steps.isEmpty() ? QString() : steps.last().second));
    return settled;
}

QList<ScreenReader::Step> ScreenReader::Finish()
{
    QList<Step> result;
    if (!orca || steps.isEmpty())
        return result;
    // Orca completes its log when it ends; what it says on its way out is no step's.
    BeginStep({});
    orca->Stop();
    debugLog->Stop();
    display->Stop();
    QFile log(home.filePath("orca.log"));
    const QString kept = qEnvironmentVariable("BLATTKUNDE_ORCA_LOGS");
    if (!kept.isEmpty() && QDir().mkpath(kept))
        log.copy(QDir(kept).filePath(
            QStringLiteral("orca-%1.log").arg(QDateTime::currentMSecsSinceEpoch())));
    if (!log.open(QIODevice::ReadOnly))
        return result;
    for (const auto& step : steps)
        result.append({step.second, {}, {}});
    result.removeLast();
    // Times of day, counted from the first step, across midnight too.
    const int first = MillisecondsOfDay(steps.first().first);
    const auto sinceFirst = [first](const QTime& time) {
        int ms = MillisecondsOfDay(time) - first;
        if (ms < -12 * 3600 * 1000)
            ms += 24 * 3600 * 1000;
        return ms;
    };
    // The step a moment belongs to, or none.
    const auto stepAt = [&](const QTime& time) -> Step* {
        const int at = sinceFirst(time);
        int index = -1;
        for (int i = 0; i < steps.size() && sinceFirst(steps[i].first) <= at; ++i)
            index = i;
        return index >= 0 && index < result.size() ? &result[index] : nullptr;
    };
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        const QRegularExpressionMatch match = SpeechLine.match(line);
        if (!match.hasMatch())
            continue;
        if (Step* step = stepAt(QTime::fromString(match.captured(1).left(12), "hh:mm:ss.zzz")))
            step->heard.append(match.captured(2));
    }
    // Each step begins with the line the display showed then: a message shown again, the same
    // as the one still on it, changes nothing there.
    const QList<QPair<QTime, QString>> shown = display->Shown();
    for (qsizetype i = 0, line = -1; i < result.size(); ++i) {
        const int begins = sinceFirst(steps[i].first);
        while (line + 1 < shown.size() && sinceFirst(shown[line + 1].first) < begins)
            ++line;
        if (line >= 0)
            result[i].shown.append(shown[line].second);
    }
    for (const auto& [time, text] : shown)
        if (Step* step = stepAt(time))
            step->shown.append(text);
    return result;
}
