/*
 * Checks that FormScaling::Scale gives value times numerator divided by denominator, rounded to
 * the nearest whole number.
 */
#include "FormScaling.h"

#include <QTest>

// The sizes of a form's description scaled to the screen, rounded as the home platform rounds.
class FormScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void scalingRoundsToNearest_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("result");
        // 56 * 16 / 13 is about 68.92, so this row rounds up too.
        QTest::newRow("exact") << 56 << 16 << 13 << 69;
        // 11 * 144 / 96 is exactly 16.5 and goes up to 17.
        QTest::newRow("half away from zero") << 11 << 144 << 96 << 17;
        QTest::newRow("fraction") << 281 << 16 << 13 << 346;
        QTest::newRow("identity") << 1025 << 13 << 13 << 1025;
        // -16.5 becomes -17, not -16: halves move away from zero on both sides.
        QTest::newRow("negative") << -11 << 144 << 96 << -17;
    }
    void scalingRoundsToNearest()
    {
        QFETCH(int, value);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, result);
        QCOMPARE(FormScaling::Scale(value, numerator, denominator), result);
    }
};

QTEST_APPLESS_MAIN(FormScalingTest)
#include "tst_formscaling.moc"
