#include "BitmapFile.h"

#include "BitmapDecoder.h"
#include "BitmapError.h"
#include "BitmapValidator.h"
#include "CurrentFolder.h"
#include "FileBuffer.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

// Unix opens without waiting; everywhere else, and with the option on Unix too, the reading
// every platform has.
#if defined(Q_OS_UNIX) && !defined(BLATTKUNDE_PORTABLE_READING)
#define BLATTKUNDE_POSIX_READING
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN) && !defined(BLATTKUNDE_PORTABLE_READING)
#define BLATTKUNDE_WINDOWS_READING
#include <QDir>

#include <windows.h>
#else
#include <filesystem>
#endif

namespace {

[[noreturn]] void CannotOpen(const QString& path, std::error_code reason)
{
    throw BitmapError(BitmapError::Kind::CannotOpen, AbsolutePath(path), reason);
}

// Each platform's own way to open a picture and ask for its size, which says what the system says
// when either fails, and to read its next bytes (none at its end).
#ifdef BLATTKUNDE_POSIX_READING

[[noreturn]] void CannotOpen(const QString& path, int error)
{
    CannotOpen(path, std::error_code(error, std::generic_category()));
}

// Opened without blocking, so that a pipe or a device in the picture's place is refused, not
// waited on; what the open says of anything else is what the system says.
class PlatformFile
{
public:
    explicit PlatformFile(const QString& path)
        : path(path),
          fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        if (fd < 0)
            CannotOpen(path, errno);
    }
    ~PlatformFile() { ::close(fd); }
    PlatformFile(const PlatformFile&) = delete;
    PlatformFile& operator=(const PlatformFile&) = delete;

    qint64 Size() const
    {
        struct stat status = {};
        if (::fstat(fd, &status) != 0)
            CannotOpen(path, errno);
        if (S_ISDIR(status.st_mode))
            CannotOpen(path, EISDIR);
        if (!S_ISREG(status.st_mode))
            CannotOpen(path, EOPNOTSUPP);
        return status.st_size;
    }

    qint64 Read(char* into, qint64 length)
    {
        for (;;) {
            const ssize_t n = ::read(fd, into, size_t(length));
            if (n >= 0)
                return n;
            if (errno != EINTR)
                CannotOpen(path, errno);
        }
    }

private:
    const QString path;
    const int fd;
};

#elif defined(BLATTKUNDE_WINDOWS_READING)

[[noreturn]] void CannotOpen(const QString& path, DWORD error)
{
    CannotOpen(path, std::error_code(int(error), std::system_category()));
}

// The name as Windows' wide calls take it. A path that comes to Windows' classic limit with the
// working folder in front is given whole after \\?\, which lifts the limit, as Qt gives its own
// file names: a per-user install deep in a long profile still finds its pictures.
std::wstring NativeName(const QString& path)
{
    const QString absolute =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (absolute.size() < MAX_PATH)
        return QDir::toNativeSeparators(path).toStdWString();
    if (absolute.startsWith(QLatin1String("\\\\")))
        return (QLatin1String("\\\\?\\UNC\\") + absolute.mid(2)).toStdWString();
    return (QLatin1String("\\\\?\\") + absolute).toStdWString();
}

// Opened as the VCL opens a file for reading, so that what fails says what the system
// says: a folder in the picture's place is refused with access denied. Only a file on a disk is
// read, so that a device or a pipe under the picture's name is never waited on.
class PlatformFile
{
public:
    explicit PlatformFile(const QString& path)
        : path(path), handle(CreateFileW(NativeName(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (handle == INVALID_HANDLE_VALUE)
            CannotOpen(path, GetLastError());
    }
    ~PlatformFile() { CloseHandle(handle); }
    PlatformFile(const PlatformFile&) = delete;
    PlatformFile& operator=(const PlatformFile&) = delete;

    qint64 Size() const
    {
        if (GetFileType(handle) != FILE_TYPE_DISK)
            CannotOpen(path, DWORD(ERROR_NOT_SUPPORTED));
        LARGE_INTEGER size = {};
        if (!GetFileSizeEx(handle, &size))
            CannotOpen(path, GetLastError());
        return size.QuadPart;
    }

    qint64 Read(char* into, qint64 length)
    {
        DWORD n = 0;
        if (!ReadFile(handle, into, DWORD(length), &n, nullptr))
            CannotOpen(path, GetLastError());
        return qint64(n);
    }

private:
    const QString path;
    const HANDLE handle;
};

#else

std::filesystem::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Only a regular file is opened, so that nothing else in the picture's place is waited on.
class PlatformFile
{
public:
    explicit PlatformFile(const QString& path) : path(path), file(path)
    {
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(NativePath(path), error);
        if (error)
            CannotOpen(path, error);
        if (std::filesystem::is_directory(status))
            CannotOpen(path, std::make_error_code(std::errc::is_a_directory));
        if (!std::filesystem::is_regular_file(status))
            CannotOpen(path, std::make_error_code(std::errc::operation_not_supported));
        if (!file.open(QIODevice::ReadOnly))
            CannotOpen(path, std::make_error_code(std::errc::permission_denied));
    }

    qint64 Size() const { return file.size(); }

    qint64 Read(char* into, qint64 length)
    {
        const qint64 n = file.read(into, length);
        if (n < 0)
            CannotOpen(path, std::make_error_code(std::errc::io_error));
        return n;
    }

private:
    const QString path;
    QFile file;
};

#endif

std::unique_ptr<FileBuffer> ReadWholeFile(const QString& path)
{
    PlatformFile file(path);
    const qint64 size = file.Size();
    // Larger than any picture within our limits: not read at all.
    if (size > BitmapFile::MaximumFileBytes)
        throw BitmapError(BitmapError::Kind::Invalid);
    auto bytes = std::make_unique<FileBuffer>(qsizetype(size));
    qsizetype got = 0;
    while (got < bytes->Size()) {
        const qint64 n = file.Read(bytes->Data() + got, bytes->Size() - got);
        if (n == 0)
            break; // shrunk while we read: judge what is there
        got += qsizetype(n);
    }
    bytes->Truncate(got);
    return bytes;
}

} // namespace

BitmapFile::BitmapFile(std::unique_ptr<FileBuffer> bytes) : bytes(std::move(bytes)) {}
BitmapFile::BitmapFile(BitmapFile&&) noexcept = default;
BitmapFile& BitmapFile::operator=(BitmapFile&&) noexcept = default;
BitmapFile::~BitmapFile() = default;

BitmapFile BitmapFile::Read(const CodePageText& fileName)
{
    // A relative name is handed to the system as it is, so that the working folder's own name,
    // in whatever letters or bytes, never passes through the code page.
    const QString path = Windows1252::Decode(fileName);
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        throw BitmapError(BitmapError::Kind::UnknownExtension, extension);
    std::unique_ptr<FileBuffer> bytes = ReadWholeFile(path);
    if (!BitmapValidator::IsWellFormed(bytes->Bytes(), MaximumPixelBytes))
        throw BitmapError(BitmapError::Kind::Invalid);
    return BitmapFile(std::move(bytes));
}

QImage BitmapFile::Decode() const
{
    return BitmapDecoder::Decode(bytes->Bytes());
}
