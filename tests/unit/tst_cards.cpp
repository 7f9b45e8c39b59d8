#include "ExampleHands.h"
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

Q_DECLARE_METATYPE(Hand)

namespace {

Hand Cards(std::initializer_list<Card> cards)
{
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

constexpr Suit S = Suit::Spades, H = Suit::Hearts, D = Suit::Diamonds, C = Suit::Clubs;

} // namespace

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
            const HandCategory* row = FindHandCategory(n);
            QTest::newRow(row->handPicture.c_str())
                << QString::fromStdString(row->handPicture) << QSize(281, 73);
            QTest::newRow(row->explanationPicture.c_str())
                << QString::fromStdString(row->explanationPicture) << QSize(647, 73);
        }
        QTest::newRow("background") << QString::fromStdString(BackgroundPicture) << QSize(647, 73);
        QTest::newRow("chart") << QString::fromStdString(ChartPicture) << QSize(801, 758);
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
        header.skipRawData(26);
        header >> bits >> compression;
        QCOMPARE(header.status(), QDataStream::Ok);
        QCOMPARE(bits, quint16(24));
        QCOMPARE(compression, 0u);
    }

    void folderHoldsExactlyThe22Pictures()
    {
        QStringList expected{QString::fromStdString(BackgroundPicture),
                             QString::fromStdString(ChartPicture)};
        for (int n = FirstCategory; n <= LastCategory; ++n)
            expected << QString::fromStdString(FindHandCategory(n)->handPicture)
                     << QString::fromStdString(FindHandCategory(n)->explanationPicture);
        QStringList present;
        for (const QString& name : QDir(repository.filePath("cards")).entryList(QDir::Files))
            present << QString("cards") + QDir::separator() + name;
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
    }

    void evaluatorKnowsEveryCategory_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("category");
        QTest::newRow("wheel straight") << Cards({{14, S}, {2, H}, {3, D}, {4, C}, {5, S}}) << 5;
        QTest::newRow("broken straight") << Cards({{9, S}, {8, H}, {7, D}, {6, C}, {4, S}}) << 1;
        QTest::newRow("full house, not two pair")
            << Cards({{3, S}, {3, H}, {3, D}, {9, C}, {9, S}}) << 7;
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

    void exampleHandsAreTheirCategoryAndNoHigher_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 10; ++i)
            QTest::newRow(ExampleHands()[std::size_t(i)].answer.c_str()) << i;
    }
    void exampleHandsAreTheirCategoryAndNoHigher()
    {
        QFETCH(int, index);
        const ExampleHand& example = ExampleHands()[std::size_t(index)];
        QCOMPARE(example.category, index + 1);
        const HandCategory* row = FindHandCategory(example.category);
        QCOMPARE(example.answer, row->answer);
        QCOMPARE(PicturePath(example.stem + ".bmp"), row->handPicture);
        std::set<std::pair<int, Suit>> distinct;
        for (const Card& card : example.cards) {
            QVERIFY(card.rank >= 2 && card.rank <= 14);
            distinct.insert({card.rank, card.suit});
        }
        QCOMPARE(distinct.size(), std::size_t(5)); // five real cards, none twice
        QCOMPARE(EvaluateHand(example.cards), example.category);
        QVERIFY(!example.explanation.empty() && !example.germanName.empty());
    }
};

QTEST_GUILESS_MAIN(CardsTest)
#include "tst_cards.moc"
