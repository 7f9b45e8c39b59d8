#include "platform/TPicture.h"

#include "platform/BitmapDecoder.h"
#include "platform/BitmapValidator.h"
#include "platform/Exception.h"
#include "platform/FileBuffer.h"
#include "platform/PlatformTexts.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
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
std::shared_ptr<FileBuffer> ReadWholeFile(const QString& path, qint64 limit)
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

    auto bytes = std::make_shared<FileBuffer>(qsizetype(status.st_size));
    qsizetype got = 0;
    while (got < bytes->Size()) {
        const ssize_t n = ::read(file.fd, bytes->Data() + got, size_t(bytes->Size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowOpenError(path, errno);
        if (n == 0)
            break; // shrunk while we read: judge what is there
        got += n;
    }
    bytes->Truncate(got);
    return bytes;
}

// The whole of a file that holds a well-formed bitmap, or the error to report for it.
std::shared_ptr<const FileBuffer> ReadBitmapFile(const std::string& fileName)
{
    const QString path = Windows1252::Decode(fileName);
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        throw EInvalidGraphic(PlatformTexts::UnknownPictureExtension(extension));
    std::shared_ptr<FileBuffer> bytes = ReadWholeFile(path, TPicture::MaximumFileBytes);
    if (!BitmapValidator::IsWellFormed(bytes->Bytes(), TPicture::MaximumPixelBytes))
        throw EInvalidGraphic(PlatformTexts::InvalidBitmap());
    return bytes;
}

} // namespace

void TPicture::LoadFromFile(const std::string& fileName)
{
    undecoded = ReadBitmapFile(fileName);
    image = QImage();
    if (OnChange)
        OnChange();
}

const QImage& TPicture::Image() const
{
    if (undecoded) {
        image = BitmapDecoder::Decode(undecoded->Bytes());
        undecoded.reset();
    }
    return image;
}
