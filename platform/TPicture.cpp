#include "TPicture.h"

#include "BitmapError.h"
#include "Exception.h"
#include "PlatformTexts.h"

#include <QDir>

namespace {

// The reader's error as the VCL reports it.
[[noreturn]] void Rethrow(const BitmapError& error)
{
    switch (error.Type()) {
    case BitmapError::Kind::CannotOpen:
        // The path as the system writes it, with its own separators.
        throw EFOpenError(
            PlatformTexts::FileOpenError(QDir::toNativeSeparators(error.Subject()),
                                         PlatformTexts::SystemErrorDescription(error.Reason())));
    case BitmapError::Kind::UnknownExtension:
        throw EInvalidGraphic(PlatformTexts::UnknownPictureExtension(error.Subject()));
    case BitmapError::Kind::Invalid:
        break;
    }
    throw EInvalidGraphic(PlatformTexts::InvalidBitmap());
}

} // namespace

void TPicture::LoadFromFile(const CodePageText& fileName)
{
    try {
        undecoded = BitmapFile::Read(fileName);
    } catch (const BitmapError& error) {
        Rethrow(error);
    }
    image = QImage();
    if (OnChange)
        OnChange();
}

const QImage& TPicture::Image() const
{
    if (undecoded) {
        image = undecoded->Decode();
        undecoded.reset();
    }
    return image;
}
