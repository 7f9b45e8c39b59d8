// Any bytes in a ".bmp" file give a picture or the reader's Invalid error: never a crash, a
// hang, another error, or unbounded memory. What the validator accepts, Qt's reader must decode,
// at the size the headers give, and Qt's painter must draw as a picture box draws it without
// reading outside the picture (a colour table's end among it).
#include "BitmapDecoder.h"
#include "BitmapError.h"
#include "BitmapFile.h"
#include "BitmapHeader.h"
#include "BitmapValidator.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

const CodePageText& ScratchPath()
{
    // In the code page the reader takes names in.
    static const CodePageText path = Windows1252::Encode(QDir::temp().filePath(
        QStringLiteral("blattkunde-fuzz-%1.bmp").arg(QCoreApplication::applicationPid())));
    return path;
}

// Qt's painter looks every index up in the colour table unchecked, in code no sanitizer sees.
bool EveryIndexHasAColour(const QImage& image)
{
    if (image.depth() > 8 || image.colorCount() >= (1 << image.depth()))
        return true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
    return true;
}

void DrawAsAPictureBox(const QImage& image)
{
    QImage box(image.size(), QImage::Format_RGB32);
    box.fill(Qt::gray);
    QPainter painter(&box);
    painter.drawImage(QPoint(0, 0), image);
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
    if (BitmapValidator::IsWellFormed(bytes, BitmapFile::MaximumPixelBytes)) {
        const QImage image = BitmapDecoder::Decode(bytes);
        const std::optional<BitmapHeader> header = BitmapHeader::Read(bytes);
        if (image.isNull() || image.width() != header->width ||
            image.height() != std::abs(header->height))
            std::abort();
        if (!EveryIndexHasAColour(image))
            std::abort();
        DrawAsAPictureBox(image);
    }

    // And the whole way from a file on disk.
    const CodePageText& path = ScratchPath();
    {
        QFile file(Windows1252::Decode(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    try {
        if (BitmapFile::Read(path).Decode().isNull())
            std::abort(); // what is read must decode
    } catch (const BitmapError& error) {
        if (error.Type() != BitmapError::Kind::Invalid)
            std::abort();
    }
    return 0;
}
