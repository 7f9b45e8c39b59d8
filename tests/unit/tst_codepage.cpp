/*
 * Holds the program's Windows-1252 text apart from other strings and checks its conversions. While
 * compiling, static assertions refuse std::string, C strings and QString where CodePageText is
 * wanted. When run, table rows send text and broken UTF-8 through Encode and FromUtf8 and compare
 * the resulting bytes, and a last test takes the assigned bytes through decoding and back.
 * Characters the code page lacks come out as '?'.
 */
#include "BitmapFile.h"
#include "Windows1252.h"

#include <QTest>

#include <string>
#include <type_traits>

// Text in the code page is never taken for UTF-8 or for Qt's text, nor they for it: a picture's
// path in the wrong encoding does not compile.
static_assert(!std::is_convertible_v<std::string, CodePageText>);
// Unlike is_convertible, is_constructible covers explicit construction too, so even a written-out
// CodePageText(someString) is refused and the caller has to name the encoding through FromBytes or
// FromUtf8.
static_assert(!std::is_constructible_v<CodePageText, std::string>);
static_assert(!std::is_constructible_v<CodePageText, const char*>);
static_assert(!std::is_constructible_v<CodePageText, QString>);
static_assert(!std::is_convertible_v<CodePageText, std::string>);
static_assert(!std::is_convertible_v<CodePageText, QString>);
static_assert(!std::is_invocable_v<decltype(&BitmapFile::Read), std::string>);
static_assert(!std::is_invocable_v<decltype(&BitmapFile::Read), const char*>);
static_assert(!std::is_invocable_v<decltype(&BitmapFile::Read), QString>);
// Proves that Read can be called with one argument, so the three refusals above come from the
// argument's type and not from a wrong number of arguments.
static_assert(std::is_invocable_v<decltype(&BitmapFile::Read), CodePageText>);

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
        // The literal is cut after \xe4 and \xfc because a hex escape swallows every hex digit
        // that follows: the c, b or f of the next letters would join the byte's number.
        QTest::newRow("umlauts") << "Nächste Lösung überprüfen"
                                 << QByteArray("N\xe4"
                                               "chste L\xf6sung \xfc"
                                               "berpr\xfc"
                                               "fen");
        QTest::newRow("euro and quotes") << "€ „x“ …" << QByteArray("\x80 \x84x\x93 \x85");
        QTest::newRow("outside the code page") << "flush ✓" << QByteArray("flush ?");
        // QString holds this character as two UTF-16 units, a surrogate pair; the pair has to give
        // one '?', not two.
        QTest::newRow("outside the basic plane is one character") << "a😀b" << QByteArray("a?b");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void windows1252Encoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(Windows1252::Encode(text).Bytes()), bytes);
        QCOMPARE(CodePageText::FromUtf8(text.toStdString()), Windows1252::Encode(text));
    }

    // Bytes that are no UTF-8 each become one '?', and what follows them is read as before.
    void utf8ThatIsBroken_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a stray continuation") << QByteArray("a\x80"
                                                            "b")
                                              << QByteArray("a?b");
        QTest::newRow("Latin-1 taken for UTF-8") << QByteArray("\xe9t\xe9") << QByteArray("?t?");
        QTest::newRow("cut short at the end") << QByteArray("L\xc3") << QByteArray("L?");
        // E2 announces two continuation bytes but only 82 follows, so both bytes become '?' and
        // the x survives.
        QTest::newRow("cut short before a letter") << QByteArray("\xe2\x82x") << QByteArray("??x");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("??");
        QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("???");
        // Decoded by the bit pattern this would be 0x110000, one past the last code point
        // 0x10FFFF.
        QTest::newRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80") << QByteArray("????");
    }
    void utf8ThatIsBroken()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(CodePageText::FromUtf8(utf8.toStdString()).Bytes()),
                 bytes);
    }

    void windows1252RoundTripOfEveryAssignedByte()
    {
        std::string all;
        // Zero and the five bytes Windows-1252 leaves unassigned are skipped, which leaves 250
        // bytes for the round trip.
        for (int b = 1; b < 256; ++b)
            if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                all.push_back(static_cast<char>(b));
        const CodePageText text = CodePageText::FromBytes(all);
        QCOMPARE(Windows1252::Encode(Windows1252::Decode(text)), text);
        QCOMPARE(CodePageText::FromUtf8(text.ToUtf8()), text);
        QCOMPARE(Windows1252::Decode(CodePageText::FromBytes("\x80\x9f")), QString("€Ÿ"));
        // An unassigned byte stands for the control character of its number.
        QCOMPARE(Windows1252::Decode(CodePageText::FromBytes("\x81")), QString(QChar(0x81)));
    }
};

QTEST_APPLESS_MAIN(CodePageTest)
#include "tst_codepage.moc"
