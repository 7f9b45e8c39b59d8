#include "ErrorBox.h"
#include "FormScaling.h"
#include "PlatformTexts.h"
#include "TApplication.h"
#include "Windows1252.h"

#include <QTest>

#include <cerrno>

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void windows1252Encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii kept as typed") << " Royal  flush " << QByteArray(" Royal  flush ");
        QTest::newRow("umlauts") << "Nächste Lösung überprüfen"
                                 << QByteArray("N\xe4"
                                               "chste L\xf6sung \xfc"
                                               "berpr\xfc"
                                               "fen");
        QTest::newRow("euro and quotes") << "€ „x“ …" << QByteArray("\x80 \x84x\x93 \x85");
        QTest::newRow("outside the code page") << "flush ✓" << QByteArray("flush ?");
        QTest::newRow("outside the basic plane is one character") << "a😀b" << QByteArray("a?b");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void windows1252Encoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(Windows1252::Encode(text)), bytes);
    }

    void windows1252RoundTripOfEveryAssignedByte()
    {
        std::string all;
        for (int b = 1; b < 256; ++b)
            if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                all.push_back(static_cast<char>(b));
        QCOMPARE(Windows1252::Encode(Windows1252::Decode(all)), all);
        QCOMPARE(Windows1252::Decode("\x80\x9f"), QString("€Ÿ"));
    }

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

    void scalingRoundsToNearest_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("result");
        QTest::newRow("exact") << 56 << 16 << 13 << 69;
        QTest::newRow("half away from zero") << 11 << 144 << 96 << 17;
        QTest::newRow("fraction") << 281 << 16 << 13 << 346;
        QTest::newRow("identity") << 1025 << 13 << 13 << 1025;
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

QTEST_APPLESS_MAIN(TextsTest)
#include "tst_texts.moc"
