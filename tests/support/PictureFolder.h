#pragma once

#include "BitmapFixture.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A suite's folder of picture files, gone with the suite, and the good picture they are made of.
class PictureFolder
{
public:
    const QImage good = BitmapFixture::Picture(QSize(37, 11), QColor(200, 30, 40));

    bool IsValid() const { return dir.isValid(); }
    QString Root() const { return dir.path(); }
    QString Path(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};
