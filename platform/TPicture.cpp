#include "platform/TPicture.h"

#include "platform/BitmapDecoder.h"
#include "platform/BitmapValidator.h"
#include "platform/Exception.h"
#include "platform/PlatformTexts.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the load ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd;
};

[[noreturn]] void ThrowOpenError(const QString& path, int error)
{
    throw EFOpenError(PlatformTexts::FileOpenError(QFileInfo(path).absoluteFilePath(),
                                                   PlatformTexts::SystemErrorDescription(error)));
}

// Reads the whole file, which must be a regular one (or a link to one). Opened without
// blocking, so that a pipe or a device in the picture's place is refused, not waited on.
QByteArray ReadWholeFile(const QString& path, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);
    const Descriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0)
        ThrowOpenError(path, errno);
    struct stat status = {};
    if (::fstat(file.fd, &status) != 0)
        ThrowOpenError(path, errno);
    if (S_ISDIR(status.st_mode))
        ThrowOpenError(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        ThrowOpenError(path, EOPNOTSUPP);
    // Larger than any picture within our limits: not read at all.
    if (status.st_size > limit)
        throw EInvalidGraphic(PlatformTexts::InvalidBitmap());

    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowOpenError(path, errno);
        if (n == 0)
            break; // shrunk while we read: judge what is there
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// The whole of a file that holds a well-formed bitmap, or the error to report for it.
QByteArray ReadBitmapFile(const std::string& fileName)
{
    const QString path = Windows1252::Decode(fileName);
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        throw EInvalidGraphic(PlatformTexts::UnknownPictureExtension(extension));
    QByteArray bytes = ReadWholeFile(path, TPicture::MaximumFileBytes);
    if (!BitmapValidator::IsWellFormed(bytes, TPicture::MaximumPixelBytes))
        throw EInvalidGraphic(PlatformTexts::InvalidBitmap());
    return bytes;
}

struct Prefetch
{
    std::string fileName;
    std::future<QByteArray> bytes;
};

std::optional<Prefetch>& PendingPrefetch()
{
    static std::optional<Prefetch> pending;
    return pending;
}

} // namespace

void TPicture::Prefetch(const std::string& fileName)
{
    PendingPrefetch() = {fileName, std::async(std::launch::async, ReadBitmapFile, fileName)};
}

void TPicture::LoadFromFile(const std::string& fileName)
{
    QByteArray bytes;
    std::optional<::Prefetch>& pending = PendingPrefetch();
    if (pending && pending->fileName == fileName) {
        std::future<QByteArray> prefetched = std::move(pending->bytes);
        pending.reset();
        bytes = prefetched.get(); // or its error, now, where the load was asked for
    } else {
        bytes = ReadBitmapFile(fileName);
    }
    undecoded = std::move(bytes);
    image = QImage();
    if (OnChange)
        OnChange();
}

const QImage& TPicture::Image() const
{
    if (!undecoded.isEmpty()) {
        image = BitmapDecoder::Decode(undecoded);
        undecoded.clear();
    }
    return image;
}
