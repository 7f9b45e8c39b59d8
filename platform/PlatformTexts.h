#pragma once

#include <system_error>

class QString;

// The German texts of the platform's own errors.
namespace PlatformTexts {

QString FileOpenError(const QString& absolutePath, const QString& systemReason);
QString InvalidBitmap();
QString UnknownPictureExtension(const QString& extension);

// The operating system's description of an error, without trailing blanks, control
// characters and dots, so that the error box can close the sentence itself.
QString SystemErrorDescription(int errorNumber);
QString SystemErrorDescription(std::error_code error);

} // namespace PlatformTexts
