#include "ErrorBox.h"
#include "PlatformTexts.h"

#include <QTest>

#include <cerrno>
#include <string>
#include <system_error>

namespace {

// A system whose one reason is worded as the test needs.
class WordedCategory : public std::error_category
{
public:
    explicit WordedCategory(std::string words) : words(std::move(words)) {}
    const char* name() const noexcept override { return "worded"; }
    std::string message(int) const override { return words; }

private:
    std::string words;
};

} // namespace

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

    // The system's words stand inside a sentence of ours: whatever tail the system gives them,
    // blanks, line ends, control characters or its own full stop, goes; what is inside stays.
    void systemDescriptionLosesItsTail_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing blanks")
            << QByteArray("Permission denied   ") << "Permission denied";
        QTest::newRow("CR LF, as Windows ends its texts")
            << QByteArray("Das System kann die angegebene Datei nicht finden.\r\n")
            << "Das System kann die angegebene Datei nicht finden";
        QTest::newRow("dots") << QByteArray("No such file or directory...")
                              << "No such file or directory";
        QTest::newRow("control characters")
            << QByteArray("Input/output error\t\v\f\x01") << "Input/output error";
        QTest::newRow("dots and blanks mixed")
            << QByteArray("Is a directory . .\n") << "Is a directory";
        QTest::newRow("inner dots and blanks stay")
            << QByteArray("File a.bmp is busy. Try again.\r\n") << "File a.bmp is busy. Try again";
        QTest::newRow("nothing to trim")
            << QByteArray("No such file or directory") << "No such file or directory";
        QTest::newRow("nothing but a tail") << QByteArray(". \r\n") << "";
    }
    void systemDescriptionLosesItsTail()
    {
        QFETCH(QByteArray, system);
        QFETCH(QString, shown);
        const WordedCategory category(system.toStdString());
        QCOMPARE(PlatformTexts::SystemErrorDescription(std::error_code(1, category)), shown);
    }

    // This system's own words for a missing file, whatever they are here.
    void systemDescriptionOfAMissingFile()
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
