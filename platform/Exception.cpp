/*
 * Keeps a UTF-8 copy so what() can return a lasting pointer.
 */
#include "Exception.h"

Exception::Exception(const QString& message) : message(message), utf8(message.toStdString()) {}
