#include "HandCategories.h"

#include <QTest>

namespace {

// The folder and the name apart by the system's own separator.
QString Picture(const QString& name)
{
#ifdef Q_OS_WIN
    return "cards\\" + name;
#else
    return "cards/" + name;
#endif
}

} // namespace

class HandCategoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("explanation");
        const auto row = [](int n, const char* answer, const char* stem) {
            QTest::addRow("%d", n) << n << answer << Picture(QString("%1.bmp").arg(stem))
                                   << Picture(QString("%1_explanation.bmp").arg(stem));
        };
        row(1, "high card", "high_card");
        row(2, "one pair", "one_pair");
        row(3, "two pair", "two_pair");
        row(4, "3 of a kind", "3_of_a_kind");
        row(5, "straight", "straight");
        row(6, "flush", "flush");
        row(7, "full house", "full_house");
        row(8, "4 of a kind", "4_of_a_kind");
        row(9, "straight flush", "straight_flush");
        row(10, "royal flush", "royal_flush");
    }
    void rows()
    {
        QFETCH(int, number);
        QFETCH(QString, answer);
        QFETCH(QString, hand);
        QFETCH(QString, explanation);
        const HandCategory* category = FindHandCategory(number);
        QVERIFY(category);
        QCOMPARE(category->number, number);
        QCOMPARE(QString::fromStdString(category->answer.ToUtf8()), answer);
        QCOMPARE(QString::fromStdString(category->handPicture.ToUtf8()), hand);
        QCOMPARE(QString::fromStdString(category->explanationPicture.ToUtf8()), explanation);
    }

    void noRowOutsideOneToTen_data()
    {
        QTest::addColumn<int>("number");
        for (int n : {0, -1, 11, 100, INT_MIN, INT_MAX})
            QTest::addRow("%d", n) << n;
    }
    void noRowOutsideOneToTen()
    {
        QFETCH(int, number);
        QCOMPARE(FindHandCategory(number), nullptr);
    }

    void picturesWithoutARow()
    {
        QCOMPARE(QString::fromStdString(BackgroundPicture().ToUtf8()), Picture("background.bmp"));
        // Both capitals matter on a file system that tells case apart.
        QCOMPARE(QString::fromStdString(ChartPicture().ToUtf8()), Picture("AllCards.bmp"));
    }
};

QTEST_APPLESS_MAIN(HandCategoriesTest)
#include "tst_handcategories.moc"
