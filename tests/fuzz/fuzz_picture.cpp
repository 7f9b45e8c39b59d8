// Any bytes in a ".bmp" file give a picture or EInvalidGraphic: never a crash, a hang,
// another error, or unbounded memory. What the validator accepts, Qt's reader must decode,
// at the size the headers give.
#include "BitmapDecoder.h"
#include "BitmapHeader.h"
#include "BitmapValidator.h"
#include "Exception.h"
#include "TPicture.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

const std::string& ScratchPath()
{
    static const std::string path =
        (QString::fromLatin1(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
         QStringLiteral("/blattkunde-fuzz-%1.bmp").arg(::getpid()))
            .toStdString();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's reader warns on odd input; thousands of lines a second would only slow the search.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (BitmapValidator::IsWellFormed(bytes, TPicture::MaximumPixelBytes)) {
        const QImage image = BitmapDecoder::Decode(bytes);
        const std::optional<BitmapHeader> header = BitmapHeader::Read(bytes);
        if (image.isNull() || image.width() != header->width ||
            image.height() != std::abs(header->height))
            std::abort();
    }

    // And the whole way from a file on disk.
    const std::string& path = ScratchPath();
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    TPicture picture;
    try {
        picture.LoadFromFile(path);
        if (picture.Empty())
            std::abort(); // a success must leave a picture
    } catch (const EInvalidGraphic&) {
        if (!picture.Empty())
            std::abort(); // a failure must leave the old, empty one
    }
    return 0;
}
