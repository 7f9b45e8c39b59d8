/*
 * Checks three things against each other: the table of hand categories, the evaluator, and the
 * picture files in the source tree. Fixed hands with known answers pin down the evaluator first.
 * The table's example hands are then run through it, so category numbers and stored marks must
 * agree with what it computes. Picture tests take file paths from the same table, compare format,
 * size and folder contents, and finally sample pixels to see that the drawn cards match the
 * evaluator's marks.
 */
#include "Cards.h"
#include "Exception.h"
#include "HandCategories.h"
#include "HandEvaluator.h"
#include "TPicture.h"
#include "Windows1252.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTest>

#include <set>

// Lets a Hand travel inside a QVariant, which the addColumn<Hand> and QFETCH(Hand, ...) calls
// below depend on.
Q_DECLARE_METATYPE(Hand)

namespace {

Hand Cards(std::initializer_list<Card> cards)
{
    // Value-initialised, so a list shorter than the hand leaves the remaining cards zeroed. A
    // longer list would write past the end, so callers pass five at most.
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

constexpr Suit S = Suit::Spades, H = Suit::Hearts, D = Suit::Diamonds, C = Suit::Clubs;

// Five cards' part in their hand, "y" for a card that makes the category, "n" for one that does
// not: readable where a comparison fails.
QString Marks(const std::array<bool, 5>& making)
{
    QString marks;
    for (bool card : making)
        marks += card ? 'y' : 'n';
    return marks;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The tests share only the constant source folder, so
// their order does not matter.
class CardsTest : public QObject
{
    Q_OBJECT

    const QDir repository{QStringLiteral(BLATTKUNDE_SOURCE_DIR)};

private slots:
    void everyPictureIsAnUncompressed24BitBitmapOfItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (int n = FirstCategory; n <= LastCategory; ++n) {
            // The result is used unchecked here and below, so the numbers from FirstCategory to
            // LastCategory must have no gaps.
            const HandCategory* row = FindHandCategory(n);
            // The temporary string behind c_str() lives until the end of the statement, and newRow
            // keeps its own copy of the tag.
            QTest::newRow(row->handPicture.ToUtf8().c_str())
                << QString::fromStdString(row->handPicture.ToUtf8()) << QSize(281, 73);
            QTest::newRow(row->explanationPicture.ToUtf8().c_str())
                << QString::fromStdString(row->explanationPicture.ToUtf8()) << QSize(647, 73);
        }
        QTest::newRow("background")
            << QString::fromStdString(BackgroundPicture().ToUtf8()) << QSize(647, 73);
        QTest::newRow("chart") << QString::fromStdString(ChartPicture().ToUtf8())
                               << QSize(801, 758);
    }
    void everyPictureIsAnUncompressed24BitBitmapOfItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QString file = repository.filePath(path);
        // Exactly this name, in this case, is in the folder.
        QVERIFY(QDir(QFileInfo(file).path())
                    .entryList(QDir::Files)
                    .contains(QFileInfo(file).fileName()));
        TPicture picture;
        picture.LoadFromFile(Windows1252::Encode(file));
        QCOMPARE(picture.Image().size(), size);

        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QDataStream header(&raw);
        header.setByteOrder(QDataStream::LittleEndian);
        quint8 b = 0, m = 0;
        header >> b >> m;
        QCOMPARE(b, quint8('B'));
        QCOMPARE(m, quint8('M'));
        quint16 bits = 0;
        quint32 compression = 1;
        // The bit depth sits at byte 28 of a bitmap file: 2 signature bytes are already read, and
        // 26 more are skipped. Compression follows directly at byte 30.
        header.skipRawData(26);
        header >> bits >> compression;
        // A truncated file has to fail here: the stream yields 0 for a value it cannot read, and 0
        // is also the compression value expected below.
        QCOMPARE(header.status(), QDataStream::Ok);
        QCOMPARE(bits, quint16(24));
        QCOMPARE(compression, 0u);
    }

    void folderHoldsExactlyThe22Pictures()
    {
        QStringList expected{QString::fromStdString(BackgroundPicture().ToUtf8()),
                             QString::fromStdString(ChartPicture().ToUtf8())};
        for (int n = FirstCategory; n <= LastCategory; ++n)
            expected << QString::fromStdString(FindHandCategory(n)->handPicture.ToUtf8())
                     << QString::fromStdString(FindHandCategory(n)->explanationPicture.ToUtf8());
        QStringList present;
        // The separator is the platform's own, so the table's paths must use it too for the lists
        // to match.
        for (const QString& name : QDir(repository.filePath("cards")).entryList(QDir::Files))
            present << QString("cards") + QDir::separator() + name;
        // Sorting removes the difference between table order and directory order. Duplicates stay,
        // so two categories naming one picture would fail the comparison.
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
    }

    void evaluatorKnowsEveryCategory_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("category");
        // The ace has rank 14 but counts low here, giving 14-2-3-4-5 as a straight. In the next
        // row the missing 5 leaves 9-8-7-6-4 as a mere high card.
        QTest::newRow("wheel straight") << Cards({{14, S}, {2, H}, {3, D}, {4, C}, {5, S}}) << 5;
        QTest::newRow("broken straight") << Cards({{9, S}, {8, H}, {7, D}, {6, C}, {4, S}}) << 1;
        QTest::newRow("full house, not two pair")
            << Cards({{3, S}, {3, H}, {3, D}, {9, C}, {9, S}}) << 7;
        // Straight and flush at once must give 9, not 5 or 6, and the low ace must not make it the
        // 10 of the next row.
        QTest::newRow("steel wheel") << Cards({{14, C}, {2, C}, {3, C}, {4, C}, {5, C}}) << 9;
        QTest::newRow("royal") << Cards({{10, S}, {11, S}, {12, S}, {13, S}, {14, S}}) << 10;
        QTest::newRow("flush") << Cards({{2, H}, {5, H}, {9, H}, {11, H}, {13, H}}) << 6;
    }
    void evaluatorKnowsEveryCategory()
    {
        QFETCH(Hand, hand);
        QFETCH(int, category);
        QCOMPARE(EvaluateHand(hand), category);
    }

    void evaluatorFindsTheCardsThatMakeIt_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<QString>("making");
        // Marks follow the order in which the cards are held, not their rank: the ace is last, so
        // only the fifth mark is "y".
        QTest::newRow("high card, the highest last")
            << Cards({{3, S}, {9, H}, {5, D}, {2, C}, {14, S}}) << "nnnny";
        QTest::newRow("pair apart") << Cards({{4, S}, {9, H}, {13, D}, {9, C}, {2, S}}) << "nynyn";
        // The queen outranks both pairs yet stays unmarked, because it adds nothing to the
        // category.
        QTest::newRow("two pair") << Cards({{6, S}, {2, H}, {6, D}, {12, C}, {2, S}}) << "yyyny";
        QTest::newRow("three of a kind")
            << Cards({{8, S}, {3, H}, {8, D}, {8, C}, {11, S}}) << "ynyyn";
        QTest::newRow("four of a kind")
            << Cards({{5, S}, {5, H}, {13, D}, {5, C}, {5, D}}) << "yynyy";
        QTest::newRow("full house") << Cards({{3, S}, {9, H}, {3, D}, {9, C}, {3, C}}) << "yyyyy";
        QTest::newRow("wheel straight")
            << Cards({{14, S}, {2, H}, {3, D}, {4, C}, {5, S}}) << "yyyyy";
        QTest::newRow("flush") << Cards({{2, H}, {5, H}, {9, H}, {11, H}, {13, H}}) << "yyyyy";
    }
    void evaluatorFindsTheCardsThatMakeIt()
    {
        QFETCH(Hand, hand);
        QFETCH(QString, making);
        QCOMPARE(Marks(CardsThatMakeIt(hand)), making);
    }

    void exampleHandsAreTheirCategoryAndNoHigher_data()
    {
        QTest::addColumn<int>("number");
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::newRow(FindHandCategory(n)->answer.ToUtf8().c_str()) << n;
    }
    void exampleHandsAreTheirCategoryAndNoHigher()
    {
        QFETCH(int, number);
        const HandCategory* category = FindHandCategory(number);
        QCOMPARE(category->number, number);
        // A repeated card collapses into one entry, so a size below five reveals it.
        std::set<std::pair<int, Suit>> distinct;
        for (const Card& card : category->example) {
            QVERIFY(card.rank >= 2 && card.rank <= 14);
            distinct.insert({card.rank, card.suit});
        }
        QCOMPARE(distinct.size(), std::size_t(5)); // five real cards, none twice
        // Equality also rules out a better hand: a flush example that happened to run in sequence
        // would evaluate to 9 instead of 6.
        QCOMPARE(EvaluateHand(category->example), number);
        QVERIFY(!category->rule.empty() && !category->germanName.empty());
    }

    // What the explanation says counts and what its picture lifts come from these marks.
    void marksAreTheCardsThatMakeTheCategory_data()
    {
        // Borrows the other test's rows, so both need the same "number" column.
        exampleHandsAreTheirCategoryAndNoHigher_data();
    }
    void marksAreTheCardsThatMakeTheCategory()
    {
        QFETCH(int, number);
        const HandCategory* category = FindHandCategory(number);
        QCOMPARE(Marks(category->making), Marks(CardsThatMakeIt(category->example)));
    }

    // The explanation's example row: the cards that make the category stand up out of the row
    // and keep their paper white; the others sit lower, dimmed. Where all five make it, all five
    // stand alike.
    void explanationLiftsTheCardsThatMakeTheCategory_data()
    {
        exampleHandsAreTheirCategoryAndNoHigher_data();
    }
    void explanationLiftsTheCardsThatMakeTheCategory()
    {
        QFETCH(int, number);
        const HandCategory* category = FindHandCategory(number);
        TPicture picture;
        picture.LoadFromFile(Windows1252::Encode(
            repository.filePath(QString::fromStdString(category->explanationPicture.ToUtf8()))));
        const QImage image = picture.Image();
        // The row's five cards, 32 pixels wide and 6.5 apart from x = 452; a card that stands
        // up begins at y = 5, one that sits lower at y = 10.
        const auto white = [&](qreal x, int y) { return qGray(image.pixel(qRound(x), y)) > 200; };
        QString lifted, bright;
        for (int i = 0; i < 5; ++i) {
            // Centre of card i: 38.5 is width plus gap, 16 half the width. This gives 468, 506.5,
            // 545, 583.5 and 622, all inside the 647-pixel picture.
            const qreal middle = 452 + i * 38.5 + 16;
            // Height 7 lies between the two top edges, 5 and 10, so only a raised card shows paper
            // there; a lower one leaves the background, which must be darker than the threshold.
            lifted += white(middle, 7) ? 'y' : 'n';
            // Height 16 is inside the card in either position, so this tells white paper from
            // dimmed paper.
            bright += white(middle, 16) ? 'y' : 'n';
        }
        const QString making = Marks(CardsThatMakeIt(category->example));
        QCOMPARE(lifted, making);
        QCOMPARE(bright, making);
    }
};

// Starts without a GUI application, so no display is needed; loading images and reading pixels
// work without one. The moc output is included after the class because Q_OBJECT is used in a
// source file.
QTEST_GUILESS_MAIN(CardsTest)
#include "tst_cards.moc"
