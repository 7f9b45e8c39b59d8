#pragma once

#include <QString>

#include <exception>
#include <string>
#include <system_error>

// Why a bitmap file was not read. The reader knows what went wrong; the layer that reports it
// decides how to word it.
class BitmapError : public std::exception
{
public:
    enum class Kind
    {
        CannotOpen,       // Subject: the absolute path; Reason: the system's error
        UnknownExtension, // Subject: the extension, without its dot
        Invalid           // not a well-formed bitmap of a sensible size
    };

    explicit BitmapError(Kind kind, const QString& subject = {}, std::error_code reason = {});

    Kind Type() const { return kind; }
    const QString& Subject() const { return subject; }
    std::error_code Reason() const { return reason; }
    const char* what() const noexcept override { return summary.c_str(); }

private:
    Kind kind;
    QString subject;
    std::error_code reason;
    std::string summary;
};
