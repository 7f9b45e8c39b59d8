#include "Windows1252.h"

#include <QTest>

// The program's code page, Windows-1252, to and from Qt's text.
class CodePageTest : public QObject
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
};

QTEST_APPLESS_MAIN(CodePageTest)
#include "tst_codepage.moc"
