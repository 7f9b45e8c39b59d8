#include "BrailleDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int StartTimeoutMs = 15000;

// Where BrlAPI's servers keep their sockets, as libbrlapi is built: ".N" in it holds the process
// id of the server that has socket N.
const QString SocketFolder = QStringLiteral("/var/lib/BrlAPI/");

// A line is taken once the driver has written nothing more for this long: it writes a change
// in one go, and no half-written line is kept.
constexpr int QuietMs = 30;

bool IsBraille(char32_t c)
{
    return c >= 0x2800 && c <= 0x28ff;
}

} // namespace

BrailleDisplay::BrailleDisplay(const QString& folder) : folder(folder) {}

BrailleDisplay::~BrailleDisplay()
{
    Stop();
}

bool BrailleDisplay::Fail(const QString& why)
{
    QFile log(QDir(folder).filePath("brltty.log"));
    const QString said =
        log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
    error = why + (said.isEmpty() ? QString() : ":\n" + said);
    Stop();
    return false;
}

bool BrailleDisplay::Start()
{
    if (QStandardPaths::findExecutable("brltty").isEmpty())
        return Fail("brltty is not installed (script/bootstrap installs it)");
    if (!QDir().mkpath(folder))
        return Fail("no folder for brltty");
    if (!device.Open(false))
        return Fail("no pseudo-terminal");
    // A socket number nobody holds, taken as brltty says it took it: another server may take
    // the same number between the look and the start.
    const int first = 40 + int(::getpid() % 500);
    for (int number = first; number < first + 20; ++number) {
        if (QFileInfo::exists(SocketFolder + "." + QString::number(number)))
            continue;
        if (StartOn(number))
            return true;
        if (!error.isEmpty())
            return false;
    }
    return Fail("no BrlAPI socket was free");
}

// True once brltty holds socket number; false with no error if another server holds it.
bool BrailleDisplay::StartOn(int number)
{
    const QDir root(folder);
    // An empty configuration, so that none of the machine's is read.
    QFile configuration(root.filePath("brltty.conf"));
    if (!configuration.open(QIODevice::WriteOnly))
        return Fail("no configuration for brltty");
    configuration.close();
    brltty.setProgram(QStandardPaths::findExecutable("brltty"));
    QStringList arguments{"-n", "-e",
                          "-b", "tt",
                          "-d", device.Name(),
                          "-B", "lines=1,columns=80",
                          "-x", "no",
                          "-s", "no",
                          "-A", "auth=none,host=:" + QString::number(number),
                          "-f", root.filePath("brltty.conf"),
                          "-P", root.filePath("brltty.pid"),
                          "-W", folder,
                          "-U", folder};
    // Quiet: brltty's greeting ("BRLTTY 6.9.1") would stand on the display over Orca's first
    // line, for as long as brltty holds a message.
    arguments << "-q";
    brltty.setArguments(arguments);
    brltty.setStandardOutputFile(root.filePath("brltty.log"));
    brltty.setProcessChannelMode(QProcess::MergedChannels);
    brltty.setChildProcessModifier([] { ::setpgid(0, 0); });
    brltty.start();
    if (!brltty.waitForStarted(5000))
        return Fail("brltty did not start: " + brltty.errorString());
    // A line is taken when the driver pauses.
    device.Read([this](const QByteArray& bytes) { Take(bytes); }, [this] { Record(); }, QuietMs);
    QFile lock(SocketFolder + "." + QString::number(number));
    QString holder;
    const QString self = QString::number(brltty.processId());
    (void)QTest::qWaitFor(
        [&] {
            if (lock.open(QIODevice::ReadOnly)) {
                holder = QString::fromLatin1(lock.readAll()).trimmed();
                lock.close();
            }
            return !holder.isEmpty() || brltty.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (holder == self && brltty.state() == QProcess::Running) {
        host = ":" + QString::number(number);
        return true;
    }
    if (brltty.state() == QProcess::NotRunning)
        return Fail("brltty ended at once");
    if (holder.isEmpty())
        return Fail("brltty never offered BrlAPI");
    // Another server's: this brltty goes, and the next number is tried.
    ::kill(-pid_t(brltty.processId()), SIGTERM);
    brltty.waitForFinished(5000);
    return false;
}

void BrailleDisplay::Stop()
{
    if (brltty.state() != QProcess::NotRunning) {
        const pid_t group = pid_t(brltty.processId());
        ::kill(-group, SIGTERM);
        if (!brltty.waitForFinished(10000))
            ::kill(-group, SIGKILL);
        brltty.waitForFinished(5000);
    }
    device.Close();
}

QList<QPair<QTime, QString>> BrailleDisplay::Shown() const
{
    std::lock_guard<std::mutex> lock(shownMutex);
    return shown;
}

// A terminal of one row as far as the driver moves on it: the text line is the first row; the
// braille cells it writes below are left out.
void BrailleDisplay::Take(const QByteArray& bytes)
{
    pending += bytes;
    int i = 0;
    const int size = int(pending.size());
    const auto put = [this](char32_t c) {
        if (line != 0 || IsBraille(c))
            return;
        const QString text = QString::fromUcs4(&c, 1);
        while (row.size() < column)
            row += QLatin1Char(' ');
        row.replace(column, 1, text);
        ++column;
    };
    while (i < size) {
        const auto byte = static_cast<unsigned char>(pending[i]);
        if (byte == 0x1b) {
            if (i + 1 >= size)
                break;
            const char kind = pending[i + 1];
            if (kind == '[') {
                int end = i + 2;
                while (end < size && !(pending[end] >= 0x40 && pending[end] <= 0x7e))
                    ++end;
                if (end >= size)
                    break;
                const QList<QByteArray> fields = pending.mid(i + 2, end - i - 2).split(';');
                const auto number = [&](int index, int fallback) {
                    bool ok = false;
                    const int n = index < fields.size() ? fields[index].toInt(&ok) : 0;
                    return ok && n > 0 ? n : fallback;
                };
                const int n = number(0, 1);
                const int erase = fields.value(0).toInt();
                switch (pending[end]) {
                case 'H':
                case 'f':
                    line = number(0, 1) - 1;
                    column = number(1, 1) - 1;
                    break;
                case 'A':
                    line = std::max(0, line - n);
                    break;
                case 'B':
                    line += n;
                    break;
                case 'C':
                    column += n;
                    break;
                case 'D':
                    column = std::max(0, column - n);
                    break;
                case 'G':
                    column = n - 1;
                    break;
                case 'd':
                    line = n - 1;
                    break;
                case 'K':
                    if (line == 0)
                        row = erase == 0   ? row.left(column)
                              : erase == 1 ? QString(column + 1, ' ') + row.mid(column + 1)
                                           : QString();
                    break;
                case 'J':
                    if (erase == 2 || (erase == 0 && line == 0))
                        row = erase == 2 ? QString() : row.left(column);
                    else if (erase == 1 && line > 0)
                        row.clear();
                    break;
                case 'X':
                    if (line == 0)
                        for (int k = 0; k < n && column + k < row.size(); ++k)
                            row[column + k] = ' ';
                    break;
                case 'P':
                    if (line == 0)
                        row.remove(column, n);
                    break;
                case '@':
                    if (line == 0 && column < row.size())
                        row.insert(column, QString(n, ' '));
                    break;
                case 'b':
                    for (int k = 0; k < n; ++k)
                        put(previous);
                    break;
                default:
                    break; // colours, modes, the scrolling region
                }
                i = end + 1;
            } else if (kind == '(' || kind == ')' || kind == '#') {
                if (i + 2 >= size)
                    break;
                i += 3;
            } else {
                i += 2;
            }
            continue;
        }
        if (byte < 0x20 || byte == 0x7f) {
            if (byte == '\r')
                column = 0;
            else if (byte == '\n')
                ++line;
            else if (byte == '\b')
                column = std::max(0, column - 1);
            else if (byte == '\t')
                column = (column / 8 + 1) * 8;
            ++i;
            continue;
        }
        const int length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        if (i + length > size)
            break;
        const QString character = QString::fromUtf8(pending.constData() + i, length);
        const char32_t c = character.isEmpty() ? U'?' : character.toUcs4().value(0, U'?');
        put(c);
        previous = c;
        i += length;
    }
    pending.remove(0, i);
}

void BrailleDisplay::Record()
{
    QString text = row;
    while (text.endsWith(' '))
        text.chop(1);
    std::lock_guard<std::mutex> lock(shownMutex);
    if (shown.isEmpty() || shown.last().second != text)
        shown.append({QTime::currentTime(), text});
}
