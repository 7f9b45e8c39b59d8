/*
 * Checks that Qt's own menu texts come in the language named by BLATTKUNDE_EXPECTED_LANGUAGE,
 * while the trainer's texts read the same German in either run. The variable is read when the test
 * object is built, and a value other than "de" or "en" fails initTestCase, so no test runs. Each
 * test builds fresh windows.
 */
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"

#include <QMenu>

using namespace MainWindowDriver;

// Run once in a German and once in an English locale: the controls' standard parts follow the
// system's language, the trainer's own texts stay German.
class LanguageTest : public QObject
{
    Q_OBJECT

    const QString expected = qEnvironmentVariable("BLATTKUNDE_EXPECTED_LANGUAGE");

private slots:
    void initTestCase() { QVERIFY2(expected == "de" || expected == "en", "no language given"); }
    void cleanup() { DestroyWindows(); }

    void answerBoxMenuSpeaksTheSystemLanguage()
    {
        FixtureCards cards;
        StartWindows();
        std::unique_ptr<QMenu> menu(Form1->Edit1->createStandardContextMenu());
        QStringList entries;
        // Texts may hold a mnemonic's ampersand and a shortcut after a tab: "Cu&t\tCtrl+X" becomes
        // "Cut".
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text().remove('&').section('\t', 0, 0);
        const QStringList words =
            expected == "de" ? QStringList{"Rückgängig", "Ausschneiden", "Kopieren",
                                           "Einfügen",   "Löschen",      "Alles auswählen"}
                             : QStringList{"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        // Starting at -1 lets the first word stand at position 0; a missing word also gives -1 and
        // fails.
        qsizetype at = -1;
        for (const QString& word : words) {
            const qsizetype found = entries.indexOf(word);
            QVERIFY2(found > at, qPrintable(word + " not in order in " + entries.join(", ")));
            at = found;
        }
    }

    void trainerTextsStayGerman()
    {
        FixtureCards cards;
        StartWindows();
        QCOMPARE(Form1->Button1->text(), QString("Nächste"));
        QCOMPARE(Form1->Button4->text(), QString("Lösung anzeigen"));
        QCOMPARE(Form1->Label3->text(), QString("Zum starten auf nächste klicken "));
        QCOMPARE(Form2->windowTitle(), QString("Alle Karten"));
    }
};

BLATTKUNDE_GUI_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
