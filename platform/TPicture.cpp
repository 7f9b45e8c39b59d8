#include "platform/TPicture.h"

#include "platform/Exception.h"
#include "platform/PlatformTexts.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's reader quietly accepts a bitmap whose pixel rows stop early; any read that asks for more
// than is left tells us the file was cut short.
class TruncationWatchingFile : public QFile
{
public:
    using QFile::QFile;
    bool ReadPastEnd() const { return readPastEnd; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 got = QFile::readData(data, maxSize);
        if (got < maxSize)
            readPastEnd = true;
        return got;
    }

private:
    bool readPastEnd = false;
};

// Opens with the system call so that the error text is the system's own for every cause,
// a folder in the picture's place included.
int OpenForReading(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(fd);
        return -error;
    }
    return fd;
}

} // namespace

void TPicture::LoadFromFile(const std::string& fileName)
{
    const QString path = Windows1252::Decode(fileName);
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        throw EInvalidGraphic(PlatformTexts::UnknownPictureExtension(extension));

    const int fd = OpenForReading(path);
    if (fd < 0)
        throw EFOpenError(PlatformTexts::FileOpenError(QFileInfo(path).absoluteFilePath(),
                                                       PlatformTexts::SystemErrorDescription(-fd)));

    // Takes the descriptor over; opening an open descriptor for reading cannot fail.
    TruncationWatchingFile file;
    file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);

    QImageReader reader(&file, "bmp");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        qint64(size.width()) * size.height() * 4 > MaximumPixelBytes)
        throw EInvalidGraphic(PlatformTexts::InvalidBitmap());

    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull() || file.ReadPastEnd())
        throw EInvalidGraphic(PlatformTexts::InvalidBitmap());

    image = std::move(decoded);
    if (OnChange)
        OnChange();
}
