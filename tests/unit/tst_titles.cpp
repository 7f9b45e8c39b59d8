#include "TApplication.h"

#include <QTest>

// The application's title, taken from the program's file name as the home platform takes it.
class TitlesTest : public QObject
{
    Q_OBJECT

private slots:
    void titleFromExecutable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/lib/blattkunde/Blattkunde"
                                 << "Blattkunde";
        QTest::newRow("capitals") << "/opt/BLATTKUNDE"
                                  << "Blattkunde";
        QTest::newRow("cut at first dot") << "build/Blatt.Kunde.exe"
                                          << "Blatt";
        QTest::newRow("lower first letter kept") << "./trainer"
                                                 << "trainer";
        QTest::newRow("one letter") << "X"
                                    << "X";
        QTest::newRow("umlaut capitals") << "ÜBUNG"
                                         << "Übung";
    }
    void titleFromExecutable()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::TitleFromExecutable(path), title);
    }
};

QTEST_APPLESS_MAIN(TitlesTest)
#include "tst_titles.moc"
