#include "Exercise.h"
#include "Generator.h"
#include "HandCategories.h"

#include <QTest>

class GeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void seedingThrowsOneOutputAway()
    {
        Generator generator;
        generator.Seed(0);
        QCOMPARE(generator.State(), 1u);
    }

    void outputsFollowTheSequence()
    {
        Generator generator;
        generator.Seed(0);
        const QList<int> expected{346, 130, 10982, 1090, 11656};
        QList<int> outputs;
        for (int i = 0; i < expected.size(); ++i)
            outputs << generator.Next();
        QCOMPARE(outputs, expected);
    }

    void categoriesOfTheFirstDraws_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("categories");
        QTest::newRow("seed 0") << 0u << QList<int>{7, 1, 3, 1, 7};
        QTest::newRow("seed 1") << 1u << QList<int>{1, 3, 1, 7, 8};
    }
    void categoriesOfTheFirstDraws()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, categories);
        Generator generator;
        generator.Seed(seed);
        QList<int> drawn;
        for (int i = 0; i < categories.size(); ++i)
            drawn << Exercise::DrawnCategory(generator.Next());
        QCOMPARE(drawn, categories);
    }

    void stateWrapsModulo2To32()
    {
        Generator generator;
        generator.Seed(0xFFFFFFFFu);
        // (2^32 - 1) * 22695477 + 1 wraps to 2^32 - 22695476, then one more step.
        QCOMPARE(generator.State(), 4272271820u);
        QCOMPARE(generator.Next(), 561);
        QCOMPARE(generator.State(), 2184312637u);
    }

    void everyCategoryComesUpAsOftenAsTheRangeAllows()
    {
        // Over one full period of the 15 output bits every category appears; 1 to 8 once more.
        QList<int> counts(10, 0);
        for (int r = 0; r < 32768; ++r)
            ++counts[Exercise::DrawnCategory(r) - FirstCategory];
        QCOMPARE(counts, (QList<int>{3277, 3277, 3277, 3277, 3277, 3277, 3277, 3277, 3276, 3276}));
        Generator generator;
        generator.Seed(12345);
        QList<int> seen(10, 0);
        for (int i = 0; i < 2000; ++i)
            ++seen[Exercise::DrawnCategory(generator.Next()) - FirstCategory];
        for (int n : seen)
            QVERIFY(n > 100);
    }
};

QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
