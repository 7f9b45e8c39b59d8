/*
 * Compares the German descriptions of the shipped pictures with the pictures and with the category
 * table. Describe finds a text from an image's pixels, OfShipped from a file name, and the tests
 * require both ways to agree for every listed picture. The wording is then checked against texts
 * written out by hand, against the cards CardsThatMakeIt marks, and against the order of the
 * categories. The last test alters a picture slightly and expects the text for an unknown one.
 */
#include "HandCategories.h"
#include "HandEvaluator.h"
#include "PictureDescriptions.h"
#include "ShippedPictures.h"
#include "TPicture.h"
#include "Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using PictureDescriptions::Describe;
using PictureDescriptions::OfShipped;

class DescriptionsTest : public QObject
{
    Q_OBJECT

    const QDir repository{QStringLiteral(BLATTKUNDE_SOURCE_DIR)};

    // Loads a picture by its path relative to the source directory the build passes in. The path
    // is encoded to the code page first, since LoadFromFile is given CodePageText and not QString.
    QImage Shipped(const QString& path) const
    {
        TPicture picture;
        picture.LoadFromFile(Windows1252::Encode(repository.filePath(path)));
        return picture.Image();
    }

private slots:
    // The pictures in cards/ are the ones the program knows: redrawn pictures need their
    // digests written again.
    void everyShippedPictureIsKnownByItsPixels_data()
    {
        QTest::addColumn<QString>("path");
        for (int n = FirstCategory; n <= LastCategory; ++n) {
            const HandCategory* row = FindHandCategory(n);
            QTest::newRow(row->handPicture.ToUtf8().c_str())
                << QString::fromStdString(row->handPicture.ToUtf8());
            QTest::newRow(row->explanationPicture.ToUtf8().c_str())
                << QString::fromStdString(row->explanationPicture.ToUtf8());
        }
        QTest::newRow("background") << QString::fromStdString(BackgroundPicture().ToUtf8());
        QTest::newRow("chart") << QString::fromStdString(ChartPicture().ToUtf8());
    }
    void everyShippedPictureIsKnownByItsPixels()
    {
        QFETCH(QString, path);
        const QString description = Describe(Shipped(path));
        // OfShipped gives an empty text for a name it doesn't know, so without this check two
        // empty texts would compare equal and pass.
        QVERIFY(!description.isEmpty());
        QCOMPARE(description, OfShipped(QFileInfo(path).fileName()));
    }

    // The digest table makecards writes holds every shipped picture once, and nothing else.
    void theDigestsNameEveryPictureOnce()
    {
        // Equal counts together with exactly one row per file leave no room for a surplus row, as
        // long as no two files share both category and kind.
        QCOMPARE(ShippedPictureCount, PictureFiles().size());
        for (const PictureFile& file : PictureFiles()) {
            const auto rows =
                std::count_if(ShippedPictures, ShippedPictures + ShippedPictureCount,
                              [&](const ShippedPicture& row) {
                                  return row.picture.category == file.picture.category &&
                                         row.picture.kind == file.picture.kind;
                              });
            QVERIFY2(rows == 1, file.name.c_str());
        }
    }

    // Worked out by hand from the pictures.
    void picturesAreToldAsTheyShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        QTest::newRow("two pair") << "two_pair.bmp"
                                  << "Pik Dame, Karo Dame, Herz Acht, Kreuz Acht, Pik Vier";
        QTest::newRow("royal flush") << "royal_flush.bmp"
                                     << "Herz Ass, Herz König, Herz Dame, Herz Bube, Herz Zehn";
        QTest::newRow("high card") << "high_card.bmp"
                                   << "Pik Ass, Karo Bube, Kreuz Acht, Herz Sechs, Pik Drei";
        QTest::newRow("two pair explained")
            << "two_pair_explanation.bmp"
            << "two pair = Zwei Paare. Zwei Paare verschiedener Werte. Im Beispiel zählen Pik "
               "Dame, Karo Dame, Herz Acht und Kreuz Acht; Pik Vier zählt nicht.";
        QTest::newRow("high card explained")
            << "high_card_explanation.bmp"
            << "high card = Höchste Karte. Keine Kombination: es zählt die höchste Karte. Im "
               "Beispiel zählt Pik Ass; Karo Bube, Kreuz Acht, Herz Sechs und Pik Drei zählen "
               "nicht.";
        QTest::newRow("flush explained")
            << "flush_explanation.bmp"
            << "flush = Flush. Fünf Karten derselben Farbe, nicht in Folge. Im Beispiel: Karo "
               "Ass, Karo Bube, Karo Neun, Karo Sechs, Karo Drei.";
        QTest::newRow("background")
            << "background.bmp"
            << "Welche Hand ist das? Namen auf Englisch eintippen und „Eingabe überprüfen“ "
               "klicken.";
        // The chart is known as AllCards.bmp; the same name with its ending in capitals finds
        // nothing, so the lookup by name minds upper and lower case.
        QTest::newRow("not shipped") << "AllCards.BMP" << QString();
    }
    void picturesAreToldAsTheyShow()
    {
        QFETCH(QString, file);
        QFETCH(QString, description);
        QCOMPARE(OfShipped(file), description);
    }

    // Only what lies on the table: no name of the category, nothing grouped or counted.
    void aHandNeverGivesItsAnswerAway_data()
    {
        QTest::addColumn<int>("number");
        for (int n = FirstCategory; n <= LastCategory; ++n)
            QTest::newRow(FindHandCategory(n)->answer.ToUtf8().c_str()) << n;
    }
    void aHandNeverGivesItsAnswerAway()
    {
        QFETCH(int, number);
        const QString heard = OfShipped(QString::fromStdString(FindHandCategory(number)->handFile));
        const QStringList cards = heard.split(", ");
        QCOMPARE(cards.size(), 5);
        // Anchored at both ends, so a part holding anything besides one suit and one value fails,
        // such as a count or a remark put before a card.
        static const QRegularExpression card(
            "^(Pik|Herz|Karo|Kreuz) (Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun|Zehn|Bube|Dame|"
            "König|Ass)$");
        for (const QString& named : cards)
            QVERIFY2(card.match(named).hasMatch(), qPrintable(named));
        // Looks for the names of all categories, not just the hand's own, because a hint at a
        // wrong one would also say something about the hand. Case is ignored, so "Flush" is caught
        // as well as "flush".
        for (int n = FirstCategory; n <= LastCategory; ++n) {
            const HandCategory* any = FindHandCategory(n);
            QVERIFY(
                !heard.contains(QString::fromStdString(any->answer.ToUtf8()), Qt::CaseInsensitive));
            QVERIFY(!heard.contains(QString::fromStdString(any->germanName), Qt::CaseInsensitive));
        }
    }

    // The explanation names first the cards that make the category, as the evaluator finds
    // them, then the others; with all five making it, all five alike.
    void theExampleCountsTheCardsThatMakeTheCategory_data() { aHandNeverGivesItsAnswerAway_data(); }
    // Rebuilds the closing sentence of the explanation from the hand's card list and the
    // evaluator's flags, then expects the shipped text to end with it. The flags are matched to
    // the cards by position, so the description has to name the cards in the order in which the
    // category's example holds them.
    void theExampleCountsTheCardsThatMakeTheCategory()
    {
        QFETCH(int, number);
        const HandCategory* category = FindHandCategory(number);
        const QStringList cards = OfShipped(QString::fromStdString(category->handFile)).split(", ");
        const std::array<bool, 5> making = CardsThatMakeIt(category->example);
        // Both lists keep the order of the hand. For two pair, four cards go to counted and Pik
        // Vier alone to others, which gives "zählen Pik Dame, Karo Dame, Herz Acht und Kreuz Acht;
        // Pik Vier zählt nicht".
        QStringList counted, others;
        for (std::size_t i = 0; i < making.size(); ++i)
            (making[i] ? counted : others) << cards[qsizetype(i)];
        // "a", "a und b", "a, b und c"; one card "zählt", more "zählen".
        const auto said = [](QStringList names) {
            // takeLast needs a list that isn't empty. The names come in by value, so removing the
            // last one leaves the caller's list whole.
            const QString last = names.takeLast();
            return (names.isEmpty() ? QString() : names.join(", ") + " und ") + last;
        };
        const auto verb = [](const QStringList& names) {
            return names.size() == 1 ? QString("zählt") : QString("zählen");
        };
        // With no card left over the sentence has another form, without a verb; choosing it here
        // also keeps said from being called with an empty list of others.
        const QString example =
            others.isEmpty() ? "Im Beispiel: " + cards.join(", ") + "."
                             : QString("Im Beispiel %1 %2; %3 %4 nicht.")
                                   .arg(verb(counted), said(counted), said(others), verb(others));
        const QString explained = OfShipped(QString::fromStdString(category->explanationFile));
        // The leading ". " makes sure that the example starts a new sentence after the category's
        // definition instead of merely ending the text.
        QVERIFY2(explained.endsWith(". " + example), qPrintable(explained));
    }

    void theChartIsToldFromTheBestHandDown()
    {
        const QString chart = OfShipped("AllCards.bmp");
        QVERIFY(chart.startsWith(
            "Pokerhände nach Wertigkeit, von der besten (1) zur schwächsten (10). 1: royal "
            "flush, Royal Flush: Zehn bis Ass in derselben Farbe: die beste Hand. 2: straight "
            "flush, "));
        // Each search starts where the previous row was found, so a row standing too early is
        // missed. A miss gives -1, which fails the comparison with at just as a wrong order does.
        qsizetype at = 0;
        for (int place = 1; place <= 10; ++place) {
            // Places run opposite to category numbers: place 1 is category 10, royal flush, and
            // place 10 is category 1, high card.
            const QString row =
                QStringLiteral("%1: %2, ")
                    .arg(place)
                    .arg(QString::fromStdString(FindHandCategory(11 - place)->answer.ToUtf8()));
            const qsizetype found = chart.indexOf(row, at);
            QVERIFY2(found > at, qPrintable(row));
            at = found;
        }
        QVERIFY(chart.endsWith("10: high card, Höchste Karte: Keine Kombination: es zählt die "
                               "höchste Karte."));
    }

    // A picture put in a shipped one's place is never described as that one.
    void anyOtherPictureHasNoDescription_data()
    {
        QTest::addColumn<QString>("path");
        // A hand and the chart stand for the two sorts of picture tried here; each goes through
        // the same changes.
        QTest::newRow("hand") << QString::fromStdString(FindHandCategory(3)->handPicture.ToUtf8());
        QTest::newRow("chart") << QString::fromStdString(ChartPicture().ToUtf8());
    }
    void anyOtherPictureHasNoDescription()
    {
        QFETCH(QString, path);
        QImage picture = Shipped(path);
        const QRgb corner = picture.pixel(picture.width() - 1, picture.height() - 1);
        // Flips the lowest bit of blue in the bottom right pixel, a change no eye would notice, to
        // show that a near match is not enough.
        picture.setPixel(picture.width() - 1, picture.height() - 1, corner ^ 0x000001);
        QCOMPARE(Describe(picture), QString::fromUtf8(PictureDescriptions::Undescribed));
        // The copy drops the last column and with it the altered pixel, so what differs from the
        // shipped picture here is the missing column alone.
        QCOMPARE(Describe(picture.copy(0, 0, picture.width() - 1, picture.height())),
                 QString::fromUtf8(PictureDescriptions::Undescribed));
        // A null image gives an empty text, not the Undescribed one: no picture is told apart from
        // an unknown picture.
        QCOMPARE(Describe(QImage()), QString());
    }
};

QTEST_GUILESS_MAIN(DescriptionsTest)
#include "tst_descriptions.moc"
