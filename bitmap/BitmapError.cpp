/*
 * Builds the text for what() once, up front: the subject, then any system message.
 */
#include "BitmapError.h"

BitmapError::BitmapError(Kind kind, const QString& subject, std::error_code reason)
    : kind(kind), subject(subject), reason(reason)
{
    summary = subject.toStdString();
    if (reason)
        summary += ": " + reason.message();
}
