#pragma once

#include "BitmapFixture.h"
#include "HandCategories.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

// A working directory with a cards/ folder of plain, distinct pictures at their boxes' sizes.
class FixtureCards
{
public:
    enum Group
    {
        Background = 1,
        Hands = 2,
        Explanations = 4,
        Chart = 8,
        All = 15
    };

    explicit FixtureCards(int groups = All)
    {
        QDir(dir.path()).mkdir("cards");
        int n = 0;
        if (groups & Background)
            Add(BackgroundPicture(), QSize(647, 73), n++);
        if (groups & Chart)
            Add(ChartPicture(), QSize(801, 758), n++);
        for (int c = FirstCategory; c <= LastCategory; ++c) {
            if (groups & Hands)
                Add(FindHandCategory(c)->handPicture, QSize(281, 73), n++);
            if (groups & Explanations)
                Add(FindHandCategory(c)->explanationPicture, QSize(647, 73), n++);
        }
    }
    FixtureCards(const FixtureCards&) = delete;
    FixtureCards& operator=(const FixtureCards&) = delete;

    QImage Image(const CodePageText& path) const { return images.value(Name(path)); }
    QString Absolute(const CodePageText& path) const
    {
        return QDir(dir.path()).absoluteFilePath(Name(path));
    }
    void Replace(const CodePageText& path, const QImage& image)
    {
        BitmapFixture::WriteBitmap(Absolute(path), image);
        images[Name(path)] = image;
    }
    void Write(const CodePageText& path, const QByteArray& bytes)
    {
        BitmapFixture::Write(Absolute(path), bytes);
    }
    bool Remove(const CodePageText& path) { return QFile::remove(Absolute(path)); }

private:
    // The picture's path as Qt spells it, relative to the fixture's folder.
    static QString Name(const CodePageText& path) { return QString::fromStdString(path.ToUtf8()); }

    void Add(const CodePageText& path, const QSize& size, int n)
    {
        Replace(path, BitmapFixture::Picture(size, BitmapFixture::Colour(n)));
    }

    // Named as a German user's folders are, so that every suite runs from such a folder.
    QTemporaryDir dir{QDir::temp().filePath(QStringLiteral("Blattkunde-Übungsräume-XXXXXX"))};
    const WorkingFolder folder{dir.path()};
    QHash<QString, QImage> images;
};
