#pragma once

#include <QString>

#include <exception>
#include <string>

// The root of the errors the platform reports in its error box.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& message);

    const QString& Message() const { return message; }
    const char* what() const noexcept override { return utf8.c_str(); }

private:
    QString message;
    std::string utf8;
};

// A file could not be opened.
class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

// A file was opened but holds no picture the reader accepts.
class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};
