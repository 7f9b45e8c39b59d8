#include "PictureDescriptions.h"

#include "HandCategories.h"
#include "PixelDigest.h"
#include "ShippedPictures.h"
#include "Windows1252.h"

#include <QImage>
#include <QStringList>

#include <algorithm>

namespace PictureDescriptions {
namespace {

QString CardName(const Card& card)
{
    return QString::fromUtf8(SuitName(card.suit)) + QLatin1Char(' ') +
           QString::fromUtf8(RankName(card.rank));
}

// The cards as they lie, left to right: nothing sorted or counted that would give the hand away.
QString CardList(const HandCategory& category)
{
    QStringList cards;
    for (const Card& card : category.example)
        cards << CardName(card);
    return cards.join(QStringLiteral(", "));
}

// Words joined as one says them: "a", "a und b", "a, b und c".
QString Enumeration(const QStringList& words)
{
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           words.last();
}

// The explanation's example shows the cards that make the category lifted and the rest dimmed;
// a hand made by all five shows them alike.
QString ExampleCards(const HandCategory& category)
{
    QStringList counting, others;
    for (std::size_t i = 0; i < category.example.size(); ++i)
        (category.making[i] ? counting : others) << CardName(category.example[i]);
    if (others.isEmpty())
        return QStringLiteral("Im Beispiel: ") + CardList(category) + QLatin1Char('.');
    return QStringLiteral("Im Beispiel %1 %2; %3 %4 nicht.")
        .arg(counting.size() == 1 ? QStringLiteral("zählt") : QStringLiteral("zählen"),
             Enumeration(counting), Enumeration(others),
             others.size() == 1 ? QStringLiteral("zählt") : QStringLiteral("zählen"));
}

QString Explanation(const HandCategory& category)
{
    return QStringLiteral("%1 = %2. %3. %4")
        .arg(Windows1252::Decode(category.answer), QString::fromStdString(category.germanName),
             QString::fromStdString(category.rule), ExampleCards(category));
}

QString Background()
{
    return QString::fromUtf8(BackgroundQuestion) + QLatin1Char(' ') +
           QString::fromUtf8(BackgroundHint) + QLatin1Char('.');
}

// The chart's rows from its top, the best hand, down.
QStringList Chart()
{
    QStringList rows{QString::fromUtf8(ChartTitle) + QStringLiteral(", ") +
                     QString::fromUtf8(ChartOrder) + QLatin1Char('.')};
    for (int place = 1; place <= LastCategory; ++place) {
        const HandCategory& category = *FindHandCategory(LastCategory + 1 - place);
        rows << QStringLiteral("%1: %2, %3: %4.")
                    .arg(place)
                    .arg(Windows1252::Decode(category.answer),
                         QString::fromStdString(category.germanName),
                         QString::fromStdString(category.rule));
    }
    return rows;
}

QStringList LinesOf(PictureId picture)
{
    if (picture.kind == PictureKind::Background)
        return {Background()};
    if (picture.kind == PictureKind::Chart)
        return Chart();
    const HandCategory* category = FindHandCategory(picture.category);
    if (!category)
        return {};
    return {picture.kind == PictureKind::Hand ? CardList(*category) : Explanation(*category)};
}

} // namespace

QString OfShipped(const QString& fileName)
{
    const std::string name = fileName.toStdString();
    const std::vector<PictureFile>& files = PictureFiles();
    const auto shipped = std::find_if(files.begin(), files.end(),
                                      [&](const PictureFile& file) { return file.name == name; });
    return shipped == files.end() ? QString() : LinesOf(shipped->picture).join(QLatin1Char(' '));
}

QString Describe(const QImage& picture)
{
    return Lines(picture).join(QLatin1Char(' '));
}

QStringList Lines(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QByteArray digest = PixelDigest(picture);
    const ShippedPicture* const end = ShippedPictures + ShippedPictureCount;
    const ShippedPicture* shipped = std::find_if(
        ShippedPictures, end, [&](const ShippedPicture& known) { return digest == known.digest; });
    if (shipped == end)
        return {QString::fromUtf8(Undescribed)};
    return LinesOf(shipped->picture);
}

} // namespace PictureDescriptions
