// Draws the trainer's pictures and its icon, and writes the digests by which the program knows
// the pictures it ships. Usage: makecards <cards folder> <icon file> <digest table>
#include "HandCategories.h"
#include "PixelDigest.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cstdio>

namespace {

// These colours and font names are plain values that can be built before main runs. The fonts
// themselves are made inside the drawing functions, because a QFont needs the QGuiApplication to
// exist first.
const QColor FeltCentre(0x23, 0x74, 0x42);
const QColor FeltEdge(0x0d, 0x3b, 0x22);
const QColor Cream(0xf6, 0xec, 0xc9);
const QColor Gold(0xe0, 0xb8, 0x4f);
const QColor Mist(0xdc, 0xe9, 0xdf);
const QColor Red(0xc4, 0x12, 0x2f);
const QColor Black(0x1b, 0x1b, 0x1f);
const QColor Paper(0xfd, 0xfc, 0xf7);
const QString Face = QStringLiteral("DejaVu Sans");
const QString NarrowFace = QStringLiteral("DejaVu Sans Condensed");

// Sizes are in pixels, not points, so the layout does not depend on a screen's resolution. The
// size is rounded and kept at 1 or more, since Qt refuses a pixel size of zero: a rank on a card
// 67.5 high asks for 13.5 and gets 14.
QFont MakeFont(const QString& family, qreal pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor SuitColour(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? Red : Black;
}

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(FeltEdge);
    return image;
}

// A painter with smooth edges and text, as every picture wants.
class Artist : public QPainter
{
public:
    explicit Artist(QImage* image) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
    }
};

// A green baize with a soft light in the middle and a fine, fixed grain.
void PaintFelt(QPainter& painter, const QRectF& area)
{
    // The light reaches the edge colour at 0.65 of the longer side from the centre, so on a wide,
    // flat strip it fades towards the left and right ends.
    QRadialGradient light(area.center(), qMax(area.width(), area.height()) * 0.65);
    light.setColorAt(0, FeltCentre);
    light.setColorAt(1, FeltEdge);
    painter.fillRect(area, light);
    // The generator starts from a fixed number and wraps at 32 bits, so the same area gets the
    // same grain on each run and the pixel digests do not change by chance. There is one grain for
    // every ten pixels: 281 by 73 gives 2051.
    quint32 state = 20240611u;
    const int grains = int(area.width() * area.height() / 10);
    for (int i = 0; i < grains; ++i) {
        state = state * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat soonest in a generator of this type.
        // The remainder needs an area at least one pixel wide and high, or it would divide by
        // zero.
        const qreal x = area.left() + (state >> 8) % int(area.width());
        state = state * 1664525u + 1013904223u;
        const qreal y = area.top() + (state >> 8) % int(area.height());
        // One bit of the state decides whether the light dot shows at all, with opacity 9 or 0.
        // The dark dot to its right is drawn either way.
        painter.fillRect(QRectF(x, y, 1, 1), QColor(255, 255, 255, (state >> 4) % 2 ? 9 : 0));
        painter.fillRect(QRectF(x + 1, y, 1, 1), QColor(0, 0, 0, 12));
    }
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// Shrinks a font until the text fits the width.
QFont Fitted(QFont font, const QString& text, qreal width)
{
    // Goes down one pixel at a time and stops at 8 even if the text is still too wide, so a very
    // long text can overrun the width. A font already at 8 or below comes back unchanged.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// DrawExampleRow picks the look: cards outside the category are dimmed and those that make it are
// highlighted, but when all five make it they stay plain, as there is nothing to set them apart
// from.
enum class CardLook
{
    Plain,
    Highlighted,
    Dimmed
};

// Paints from the bottom up: shadow, paper, corners, big suit, and last the look, which has to lie
// over all the rest. Nearly all measures are shares of the card's size, so one routine serves the
// hands, the example rows and the icon. Pen, brush and font are left changed, so callers set their
// own before drawing on.
void DrawCard(QPainter& painter, const QRectF& r, const Card& card, CardLook look = CardLook::Plain)
{
    const qreal radius = r.width() * 0.12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(r.translated(0.8, 1.2), radius, radius);
    painter.setBrush(Paper);
    painter.setPen(QPen(QColor(0x8a, 0x8a, 0x86), 0.8));
    // The inset is half the pen's width, which puts the outer edge of the outline exactly on the
    // card's rectangle.
    painter.drawRoundedRect(r.adjusted(0.4, 0.4, -0.4, -0.4), radius, radius);

    const QColor ink = SuitColour(card.suit);
    const QString rank = QString::fromUtf8(RankMark(card.rank));
    const QString suit = QString::fromUtf8(SuitSymbol(card.suit));
    const qreal h = r.height();
    // "10" needs the narrow face to fit the corner; the other ranks read better in the full one.
    const QFont rankFont = MakeFont(card.rank == 10 ? NarrowFace : Face, h * 0.2, true);
    const QFont smallSuit = MakeFont(Face, h * 0.15);
    const QRectF corner(r.left() + r.width() * 0.06, r.top() + h * 0.03, r.width() * 0.34,
                        h * 0.24);
    // Small cards keep only the rank in their corners, so that the big suit stays clear.
    const bool cornerSuits = h >= 60;
    // Shared by both corners: it draws at the top left in the painter's current coordinates, and
    // the turned copy below changes only those coordinates. Of the cards drawn here only those of
    // HandPicture, 67.5 high, reach the 60 needed for a suit in the corner; the example rows have
    // cards about 58 high.
    const auto drawCorner = [&] {
        DrawText(painter, corner, rank, rankFont, ink, Qt::AlignHCenter | Qt::AlignTop);
        if (cornerSuits)
            DrawText(painter, corner.translated(0, h * 0.235), suit, smallSuit, ink,
                     Qt::AlignHCenter | Qt::AlignTop);
    };
    drawCorner();
    // The same corner upside down, as on a real card; too busy on an icon.
    if (h >= 30) {
        painter.save();
        // Together these three steps turn the card by half a circle about its own centre, so the
        // top left corner lands at the bottom right. The save and restore around them keep any
        // transform the caller has set.
        painter.translate(r.center());
        painter.rotate(180);
        painter.translate(-r.center());
        drawCorner();
        painter.restore();
    }

    const QRectF middle(r.left() + r.width() * 0.15, r.top() + h * 0.2, r.width() * 0.7, h * 0.6);
    DrawText(painter, middle, suit, MakeFont(Face, h * (cornerSuits ? 0.42 : 0.38)), ink,
             Qt::AlignCenter);

    if (look == CardLook::Dimmed) {
        painter.setPen(Qt::NoPen);
        // This is the colour of FeltEdge, half transparent, so a dimmed card seems to sink into
        // the felt. Change the two together.
        painter.setBrush(QColor(0x0d, 0x3b, 0x22, 150));
        painter.drawRoundedRect(r, radius, radius);
    } else if (look == CardLook::Highlighted) {
        painter.setBrush(Qt::NoBrush);
        // The frame lies outside the card and reaches 1.8 beyond it, so neighbouring cards need a
        // gap wider than that; in the explanation picture the gap is about 6.5.
        painter.setPen(QPen(Gold, 1.6));
        painter.drawRoundedRect(r.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
}

// Five small cards; those that make the category stand up and shine, the rest step back.
void DrawExampleRow(QPainter& painter, const QRectF& area, const HandCategory& category, bool lift)
{
    const qreal gap = area.width() * 0.035;
    const qreal width = (area.width() - 4 * gap) / 5;
    // With lift, each card gives up 8 percent of the area's height and the cards that do not count
    // start lower by that much. In an area 63 high the cards are 57.96 high and the rest sit 5.04
    // lower, ending at the bottom edge. Without lift all stand level.
    const qreal rise = lift ? area.height() * 0.08 : 0;
    for (int i = 0; i < 5; ++i) {
        const bool making = category.making[std::size_t(i)];
        const QRectF slot(area.left() + i * (width + gap), area.top() + (making ? 0 : rise), width,
                          area.height() - rise);
        const bool all =
            std::all_of(category.making.begin(), category.making.end(), [](bool b) { return b; });
        DrawCard(painter, slot, category.example[std::size_t(i)],
                 making ? (all ? CardLook::Plain : CardLook::Highlighted) : CardLook::Dimmed);
    }
}

QImage HandPicture(const HandCategory& category)
{
    QImage image = Canvas(281, 73);
    Artist painter(&image);
    PaintFelt(painter, image.rect());
    // The cards keep the plain look, so nothing marks the ones that count. They are 50 wide at
    // steps of 54.5, so the last one runs from 224 to 274 of the 281 pixels.
    for (int i = 0; i < 5; ++i)
        DrawCard(painter, QRectF(6 + i * 54.5, 2.5, 50, 67.5), category.example[std::size_t(i)]);
    return image;
}

QImage ExplanationPicture(const HandCategory& category)
{
    QImage image = Canvas(647, 73);
    Artist painter(&image);
    PaintFelt(painter, image.rect());

    // The answer is held as Windows-1252 bytes, while the German name and the rule are UTF-8, so
    // each needs its own conversion; swapping them would garble umlauts.
    const QString answer = Windows1252::Decode(category.answer);
    const QFont title = MakeFont(Face, 23, true);
    DrawText(painter, QRectF(14, 5, 380, 34), answer, title, Cream);
    // The German name starts 12 pixels after the measured end of the answer and has to end by 390.
    // It is not shrunk to fit, so a longer answer leaves it less room.
    const qreal after = 14 + QFontMetricsF(title).horizontalAdvance(answer) + 12;
    DrawText(painter, QRectF(after, 9, 390 - after, 30),
             QStringLiteral("= ") + QString::fromStdString(category.germanName), MakeFont(Face, 14),
             Gold);
    const QString explanation = QString::fromStdString(category.rule);
    DrawText(painter, QRectF(14, 40, 380, 26), explanation,
             Fitted(MakeFont(Face, 14), explanation, 376), Mist);

    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // The half pixel centres the one-pixel line on a single column; at a whole number smoothing
    // would spread it over two.
    painter.drawLine(QPointF(402.5, 10), QPointF(402.5, 63));
    DrawText(painter, QRectF(408, 0, 40, 73), QStringLiteral("im\nBei-\nspiel"),
             MakeFont(NarrowFace, 10), Mist, Qt::AlignCenter);
    DrawExampleRow(painter, QRectF(452, 5, 186, 63), category, true);
    return image;
}

QImage Background()
{
    QImage image = Canvas(647, 73);
    Artist painter(&image);
    PaintFelt(painter, image.rect());
    const QFont ornament = MakeFont(Face, 30);
    QStringList marks;
    for (Suit suit : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs})
        marks << QString::fromUtf8(SuitSymbol(suit));
    const QString suits = marks.join(QLatin1Char(' '));
    // The pale suits go down first, so that the centred text, whose boxes span the full width,
    // lies over them. Both groups keep 14 pixels from their edge.
    DrawText(painter, QRectF(14, 0, 140, 73), suits, ornament, QColor(255, 255, 255, 40));
    DrawText(painter, QRectF(493, 0, 140, 73), suits, ornament, QColor(255, 255, 255, 40),
             Qt::AlignRight | Qt::AlignVCenter);
    DrawText(painter, QRectF(0, 6, 647, 34), QString::fromUtf8(BackgroundQuestion),
             MakeFont(Face, 23, true), Cream, Qt::AlignCenter);
    DrawText(painter, QRectF(0, 40, 647, 24), QString::fromUtf8(BackgroundHint), MakeFont(Face, 13),
             Mist, Qt::AlignCenter);
    return image;
}

QImage Chart()
{
    QImage image = Canvas(801, 758);
    Artist painter(&image);
    // The window shows 796 x 753 of it: nothing essential in the last five pixels.
    const QRectF seen(0, 0, 796, 753);
    painter.fillRect(image.rect(), QColor(0xf4, 0xef, 0xe1));
    const QRectF header(0, 0, seen.width(), 50);
    PaintFelt(painter, header);
    DrawText(painter, header.adjusted(18, 0, 0, 0), QString::fromUtf8(ChartTitle),
             MakeFont(Face, 24, true), Cream);
    DrawText(painter, header.adjusted(0, 0, -18, 0), QString::fromUtf8(ChartOrder),
             MakeFont(Face, 13), Gold, Qt::AlignRight | Qt::AlignVCenter);

    const qreal rowHeight = 70;
    // Place 0 is the highest category and the last place is category 1. The lookup is used
    // unchecked, so each number from 1 to LastCategory must have an entry. Ten rows of 70 below
    // the header of 50 end at 750, just inside the 753 that show; an eleventh would not fit.
    for (int place = 0; place < LastCategory; ++place) {
        const HandCategory& category = *FindHandCategory(LastCategory - place);
        const QRectF row(0, header.bottom() + place * rowHeight, seen.width(), rowHeight);
        painter.fillRect(row, place % 2 ? QColor(0xf4, 0xef, 0xe1) : QColor(0xea, 0xe3, 0xcf));

        const QRectF badge(16, row.center().y() - 19, 38, 38);
        painter.setPen(Qt::NoPen);
        painter.setBrush(place == 0 ? Gold : QColor(0x1f, 0x5e, 0x38));
        painter.drawEllipse(badge);
        DrawText(painter, badge, QString::number(place + 1), MakeFont(Face, 17, true),
                 place == 0 ? Black : Cream, Qt::AlignCenter);

        DrawText(painter, QRectF(72, row.top() + 8, 420, 28), Windows1252::Decode(category.answer),
                 MakeFont(Face, 21, true), Black);
        const QString words = QString::fromStdString(category.germanName + ": " + category.rule);
        DrawText(painter, QRectF(72, row.top() + 38, 440, 22), words,
                 Fitted(MakeFont(Face, 13), words, 436), QColor(0x3c, 0x3c, 0x3a));
        DrawExampleRow(painter, QRectF(530, row.top() + 6, 246, rowHeight - 12), category, false);
    }
    // Drawn last, because the row fills would cover its sides. The inset of 1 keeps the 2-pixel
    // line wholly within the part that is seen.
    painter.setPen(QPen(QColor(0x1f, 0x5e, 0x38), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(seen.adjusted(1, 1, -1, -1));
    return image;
}

QImage Icon()
{
    // Unlike the other pictures the icon needs alpha, so that the space around the cards stays
    // clear.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Artist painter(&image);
    // With the origin in the middle, both cards turn about the icon's centre. The rotations add
    // up: the king leans 14 degrees to the left, and the ace, drawn over it, 24 - 14 = 10 degrees
    // to the right.
    painter.translate(16, 16);
    painter.rotate(-14);
    DrawCard(painter, QRectF(-13, -14, 19, 26), Card{13, Suit::Hearts});
    painter.rotate(24);
    DrawCard(painter, QRectF(-7, -13, 19, 26), Card{14, Suit::Spades});
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage Draw(PictureId picture)
{
    switch (picture.kind) {
    case PictureKind::Hand:
        return HandPicture(*FindHandCategory(picture.category));
    case PictureKind::Explanation:
        return ExplanationPicture(*FindHandCategory(picture.category));
    case PictureKind::Background:
        return Background();
    case PictureKind::Chart:
        return Chart();
    }
    // Reached only by a kind the switch does not know. The null image then fails in Save, which
    // reports it.
    return {};
}

// The names are pasted after "PictureKind::" in the generated source, so they must match the
// enumerators letter for letter or that source will not compile.
const char* KindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Hand:
        return "Hand";
    case PictureKind::Explanation:
        return "Explanation";
    case PictureKind::Background:
        return "Background";
    case PictureKind::Chart:
        return "Chart";
    }
    return "";
}

// The whole table of the pictures as the program reads them back, one line each: the category
// and kind of picture, and the digest of its pixels.
bool WriteDigests(const QDir& folder, const QString& path)
{
    // The table is put together in memory and the file opened only at the end, so a picture that
    // cannot be read back leaves an existing table as it was.
    QByteArray table =
        "// Written by makecards with the pictures in cards/: what each of them shows, by its\n"
        "// pixels, so that a picture put in its place is not taken for it.\n"
        "#include \"ShippedPictures.h\"\n\n"
        "#include <iterator>\n\n"
        "const ShippedPicture ShippedPictures[] = {\n"
        "    // clang-format off\n";
    for (const PictureFile& file : PictureFiles()) {
        const QString name = QString::fromStdString(file.name);
        // The digest is taken from the saved file, not from the image in memory, so whatever
        // saving as BMP changes is already in it.
        const QImage shipped(folder.filePath(name), "BMP");
        if (shipped.isNull()) {
            std::fprintf(stderr, "cannot read %s back\n", qPrintable(name));
            return false;
        }
        table += "    {{" + QByteArray::number(file.picture.category) +
                 ", PictureKind::" + KindName(file.picture.kind) + "}, \"" + PixelDigest(shipped) +
                 "\"},\n";
    }
    table += "    // clang-format on\n};\n\n"
             "const std::size_t ShippedPictureCount = std::size(ShippedPictures);\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(table) == table.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

// Draws and saves the pictures first, then the icon, and writes the digest table last, since it
// reads the saved pictures back. Returns 0 on success, 1 when something cannot be created, written
// or read back, and 2 for wrong arguments.
int main(int argc, char* argv[])
{
    // Has to be set before the application object is made, which reads it to choose its platform.
    // Offscreen lets the tool draw text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: makecards <cards folder> <icon file> <digest table>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // The &= calls Save whatever came before, so one failure does not stop the other pictures and
    // each failure is reported.
    for (const PictureFile& file : PictureFiles())
        ok &= Save(Draw(file.picture), folder.filePath(QString::fromStdString(file.name)));
    if (!Icon().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        ok = false;
    }
    // After any failure, the icon's included, the digest table is not touched.
    return ok && WriteDigests(folder, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
