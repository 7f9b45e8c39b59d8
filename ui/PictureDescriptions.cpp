#include "PictureDescriptions.h"

#include "ExampleHands.h"
#include "PictureWords.h"
#include "PixelDigest.h"
#include "ShippedPictures.h"

#include <QImage>
#include <QStringList>

#include <algorithm>

namespace PictureDescriptions {
namespace {

QString RankName(int rank)
{
    static const char* const names[] = {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht",
                                        "Neun", "Zehn", "Bube", "Dame", "König", "Ass"};
    return rank >= 2 && rank <= 14 ? QString::fromUtf8(names[rank - 2]) : QString();
}

QString SuitName(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return QStringLiteral("Pik");
    case Suit::Hearts:
        return QStringLiteral("Herz");
    case Suit::Diamonds:
        return QStringLiteral("Karo");
    case Suit::Clubs:
        return QStringLiteral("Kreuz");
    }
    return {};
}

QString CardName(const Card& card)
{
    return SuitName(card.suit) + QLatin1Char(' ') + RankName(card.rank);
}

// The cards as they lie, left to right: nothing sorted or counted that would give the hand away.
QString CardList(const ExampleHand& hand)
{
    QStringList cards;
    for (const Card& card : hand.cards)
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
QString ExampleCards(const ExampleHand& hand)
{
    QStringList counting, others;
    for (std::size_t i = 0; i < hand.cards.size(); ++i)
        (hand.forming[i] ? counting : others) << CardName(hand.cards[i]);
    if (others.isEmpty())
        return QStringLiteral("Im Beispiel: ") + CardList(hand) + QLatin1Char('.');
    return QStringLiteral("Im Beispiel %1 %2, %3 %4 nicht.")
        .arg(counting.size() == 1 ? QStringLiteral("zählt") : QStringLiteral("zählen"),
             Enumeration(counting), Enumeration(others),
             others.size() == 1 ? QStringLiteral("zählt") : QStringLiteral("zählen"));
}

QString Explanation(const ExampleHand& hand)
{
    return QStringLiteral("%1 = %2. %3. %4")
        .arg(QString::fromStdString(hand.answer), QString::fromStdString(hand.germanName),
             QString::fromStdString(hand.explanation), ExampleCards(hand));
}

// The chart's rows from its top, the best hand, down.
QString Chart()
{
    QStringList rows{QString::fromUtf8(PictureWords::ChartTitle) + QStringLiteral(", ") +
                     QString::fromUtf8(PictureWords::ChartOrder) + QLatin1Char('.')};
    const auto& hands = ExampleHands();
    for (std::size_t place = 0; place < hands.size(); ++place) {
        const ExampleHand& hand = hands[hands.size() - 1 - place];
        rows << QStringLiteral("%1: %2, %3: %4.")
                    .arg(place + 1)
                    .arg(QString::fromStdString(hand.answer),
                         QString::fromStdString(hand.germanName),
                         QString::fromStdString(hand.explanation));
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

QString OfShipped(const QString& fileName)
{
    for (const ExampleHand& hand : ExampleHands()) {
        const QString stem = QString::fromStdString(hand.stem);
        if (fileName == stem + QStringLiteral(".bmp"))
            return CardList(hand);
        if (fileName == stem + QStringLiteral("_explanation.bmp"))
            return Explanation(hand);
    }
    if (fileName == QLatin1String("background.bmp"))
        return QString::fromUtf8(PictureWords::BackgroundQuestion) + QLatin1Char(' ') +
               QString::fromUtf8(PictureWords::BackgroundHint) + QLatin1Char('.');
    if (fileName == QLatin1String("AllCards.bmp"))
        return Chart();
    return {};
}

QString Describe(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QByteArray digest = PixelDigest(picture);
    const auto shipped =
        std::find_if(ShippedPictures.begin(), ShippedPictures.end(),
                     [&](const ShippedPicture& known) { return digest == known.digest; });
    if (shipped == ShippedPictures.end())
        return QString::fromUtf8(Undescribed);
    return OfShipped(QString::fromUtf8(shipped->fileName));
}

} // namespace PictureDescriptions
