// Any bytes in a ".bmp" file give a picture or EInvalidGraphic: never a crash, a hang,
// another error, or unbounded memory.
#include "platform/Exception.h"
#include "platform/TPicture.h"

#include <QFile>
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = ScratchPath();
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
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
