#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "HeardAnnouncements.h"
#include "MainWindowDriver.h"
#include "PictureDescriptions.h"
#include "WorkingFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace MainWindowDriver;

namespace {

// What the shipped picture of this path is described as.
QString Shipped(const std::string& path)
{
    return PictureDescriptions::OfShipped(QFileInfo(QString::fromStdString(path)).fileName());
}

// Qt starts telling assistive technology what happens once one asks: on Windows, when a client
// of UI Automation first asks a window for its tree; elsewhere when the accessibility bus says
// that a screen reader runs.
bool AssistiveTechnologyListens()
{
#ifdef Q_OS_WIN
    constexpr LPARAM UiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(Form1->winId()), WM_GETOBJECT, 0, UiaRootObjectId);
#endif
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

void Press(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    // The pictures the program ships, as a learner has them.
    const WorkingFolder repository{QStringLiteral(BLATTKUNDE_SOURCE_DIR)};

    static const HandCategory& Drawn()
    {
        return *FindHandCategory(Form1->CurrentExercise().CurrentCategory());
    }

private slots:
    void init()
    {
        QVERIFY(repository.Switched());
        StartWindows();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(AssistiveTechnologyListens());
    }
    void cleanup() { DestroyWindows(); }

    void everyControlHasTheNameALearnerReads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const QString& name) {
            QTest::addRow("%s %s", window, control) << window << control << int(role) << name;
        };
        row("TForm1", "TForm1", QAccessible::Client, "Blattkunde");
        row("TForm1", "Button1", QAccessible::Button, "Nächste");
        row("TForm1", "Button2", QAccessible::Button, "Eingabe überprüfen");
        row("TForm1", "Edit1", QAccessible::EditableText, "Antwort: Name der Hand auf Englisch");
        row("TForm1", "Button3", QAccessible::Button, "Alle Karten mit Wertigkeit anzeigen");
        row("TForm1", "Button4", QAccessible::Button, "Lösung anzeigen");
        row("TForm1", "Image1", QAccessible::Graphic, "Hand");
        row("TForm1", "Image2", QAccessible::Graphic, "Erklärung");
        row("TForm1", "Label1", QAccessible::StaticText, "Richtig");
        row("TForm1", "Label2", QAccessible::StaticText, "Falsch");
        row("TForm2", "TForm2", QAccessible::Client, "Alle Karten");
        row("TForm2", "Image1", QAccessible::Graphic, "Alle Karten mit Wertigkeit");
    }
    void everyControlHasTheNameALearnerReads()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget* form = window == "TForm1" ? static_cast<QWidget*>(Form1) : Form2;
        QObject* object = control == window ? form : form->findChild<QWidget*>(control);
        QVERIFY(object);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        QVERIFY(accessible);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void theHandIsHeardAsItsCards()
    {
        HeardAnnouncements heard;
        for (int round = 0; round < 8; ++round) {
            Press(Form1->Button1);
            const QString cards = Shipped(Drawn().handPicture);
            QCOMPARE(cards.split(", ").size(), 5);
            QCOMPARE(heard.Take(), QStringList{cards});
            // Again on demand: on the picture, and where the learner types the answer.
            QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Image1)
                         ->text(QAccessible::Description),
                     cards);
            QCOMPARE(
                QAccessible::queryAccessibleInterface(Form1->Edit1)->text(QAccessible::Description),
                cards);
            auto* image = static_cast<QAccessibleImageInterface*>(
                QAccessible::queryAccessibleInterface(Form1->Image1)
                    ->interface_cast(QAccessible::ImageInterface));
            QVERIFY(image);
            QCOMPARE(image->imageDescription(), cards);
            QCOMPARE(image->imageSize(), QSize(281, 73));
        }
    }

    void everyVerdictIsHeardOnce()
    {
        HeardAnnouncements heard;
        Press(Form1->Button1);
        heard.Take();
        const QString explanation = Shipped(Drawn().explanationPicture);
        Answer(Form1, QString::fromStdString(Drawn().answer));
        for (int twice = 0; twice < 2; ++twice) {
            Press(Form1->Button2);
            QCOMPARE(heard.Take(), QStringList{"Richtig. " + explanation});
        }
        Answer(Form1, "no answer");
        for (int twice = 0; twice < 2; ++twice) {
            Press(Form1->Button2);
            QCOMPARE(heard.Take(), QStringList{"Falsch"});
        }
        Press(Form1->Button4);
        QCOMPARE(heard.Take(), QStringList{explanation});
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Form1->Image2)->text(QAccessible::Description),
            explanation);
    }

    void nothingIsHeardBeforeTheFirstHand()
    {
        HeardAnnouncements heard;
        Press(Form1->Button2);
        Press(Form1->Button4);
        QCOMPARE(heard.Take(), QStringList());
        QCOMPARE(Form1->Edit1->accessibleDescription(), QString());
    }

    void theChartIsHeardEachTimeItOpens()
    {
        HeardAnnouncements heard;
        for (int twice = 0; twice < 2; ++twice) {
            Press(Form1->Button3);
            // Once the window has the keyboard, which the window system gives a moment later.
            QTRY_VERIFY(!heard.Heard().isEmpty());
            QTest::qWait(100);
            QCOMPARE(heard.Take(), QStringList{Shipped(ChartPicture)});
            Form2->close();
            QTRY_VERIFY(!Form2->isVisible());
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        }
    }

    // Plain pictures in the shipped ones' places are not described as what they replace.
    void otherPicturesAreHeardAsUndescribed()
    {
        DestroyWindows();
        FixtureCards cards;
        StartWindows();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        HeardAnnouncements heard;
        const QString undescribed = QString::fromUtf8(PictureDescriptions::Undescribed);
        Press(Form1->Button1);
        QCOMPARE(heard.Take(), QStringList{undescribed});
        Press(Form1->Button4);
        QCOMPARE(heard.Take(), QStringList{undescribed});
    }

    // Every step by the keyboard alone, each control showing that it has the focus.
    void theKeyboardReachesEveryControlAndShowsWhere_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Tab") << int(Qt::NoModifier)
                             << QStringList{"Button1", "Button2", "Edit1", "Button3", "Button4"};
        QTest::newRow("Shift+Tab")
            << int(Qt::ShiftModifier)
            << QStringList{"Button3", "Edit1", "Button2", "Button1", "Button4"};
    }
    void theKeyboardReachesEveryControlAndShowsWhere()
    {
        QFETCH(int, modifier);
        QFETCH(QStringList, order);
        Form1->Button4->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (const QString& name : order) {
            QWidget* next = Form1->findChild<QWidget*>(name);
            const QImage unfocused = Shown(next);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            Qt::KeyboardModifiers(modifier));
            QWidget* focus = QApplication::focusWidget();
            reached << focus->objectName();
            QVERIFY2(Shown(focus) != unfocused, qPrintable(focus->objectName()));
        }
        QCOMPARE(reached, order);
    }
};

BLATTKUNDE_GUI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
