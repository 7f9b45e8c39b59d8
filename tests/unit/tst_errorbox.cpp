#include "ErrorBox.h"
#include "PlatformTexts.h"

#include <QTest>

#include <cerrno>

// What the error box says: the message as it is shown, and the system's words in it.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a dot") << "Bitmap ist ungültig"
                                           << "Bitmap ist ungültig.";
        QTest::newRow("dot stays single") << "Fertig."
                                          << "Fertig.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("digit") << "Fehler 2"
                               << "Fehler 2.";
        QTest::newRow("slash, 47") << "a/"
                                   << "a/.";
        QTest::newRow("minus, 45") << "a-"
                                   << "a-";
        QTest::newRow("exclamation, 33") << "Halt!"
                                         << "Halt!";
        QTest::newRow("umlaut") << "schön"
                                << "schön.";
    }
    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBox::Text(message), shown);
    }

    void systemDescriptionLosesItsTail()
    {
        const QString text = PlatformTexts::SystemErrorDescription(ENOENT);
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.endsWith('.') && !text.endsWith(' ') && !text.endsWith('\n'));
        QCOMPARE(PlatformTexts::FileOpenError("/a/b.bmp", "Kaputt"),
                 QString("Datei /a/b.bmp kann nicht geöffnet werden. Kaputt"));
    }
};

QTEST_APPLESS_MAIN(ErrorBoxTest)
#include "tst_errorbox.moc"
