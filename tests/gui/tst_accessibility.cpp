#include "AccessibleDescription.h"
#include "AccessibleImage.h"
#include "Announcement.h"
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "HeardAnnouncements.h"
#include "MainWindowDriver.h"
#include "PictureDescriptions.h"
#include "WorkingFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QHash>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace MainWindowDriver;

namespace {

// What the shipped picture of this path is described as.
QString Shipped(const CodePageText& path)
{
    return PictureDescriptions::OfShipped(
        QFileInfo(QString::fromStdString(path.ToUtf8())).fileName());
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

// What a client of the window does each time it asks for the window's objects: on Windows a
// request for its tree, upon which Qt tells the window once more that assistive technology is
// active; elsewhere that telling itself, as Qt gives it on each change the accessibility bus
// announces.
void TreeAskedFor(QWidget* window)
{
#ifdef Q_OS_WIN
    constexpr LPARAM UiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_GETOBJECT, 0, UiaRootObjectId);
#else
    Q_UNUSED(window);
    QAccessible::setActive(true);
#endif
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

    // What carries a picture's words.
    static QList<const QWidget*> Described()
    {
        return {Form1->Image1, Form1->Image2, Form1->Edit1, Form2->Image1};
    }

    // What a picture box's words are told in beside the box, in its window's order.
    static QList<QAccessibleInterface*> LinesOf(QWidget* image)
    {
        QList<QAccessibleInterface*> lines;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(image)->parent();
        for (int i = 0; i < window->childCount(); ++i)
            if (QAccessibleInterface* line = window->child(i);
                line && line->object() &&
                line->object()->property("descriptionLineOf").value<QObject*>() == image)
                lines << line;
        return lines;
    }

    // The lines of text a picture box's words are told in, top to bottom, beside the box in its
    // window (a screen reader reviews no image's children); "misplaced" if one does not lie
    // below the one before it, within the box.
    static QStringList Lines(QWidget* image)
    {
        QStringList lines;
        const QRect box = QAccessible::queryAccessibleInterface(image)->rect();
        int top = box.top() - 1;
        for (QAccessibleInterface* line : LinesOf(image)) {
            if (line->role() != QAccessible::StaticText)
                continue;
            if (line->rect().top() <= top || !box.contains(line->rect()))
                return {"misplaced"};
            top = line->rect().top();
            lines << line->text(QAccessible::Name);
        }
        return lines;
    }

    // A picture's lines as a client holds them: each by the id it reaches it by (the one Qt's
    // UI Automation elements carry) and its words.
    using HeldLines = QList<std::pair<QAccessible::Id, QString>>;
    static HeldLines Held(QWidget* image)
    {
        HeldLines held;
        for (QAccessibleInterface* line : LinesOf(image))
            held.append({QAccessible::uniqueId(line), line->text(QAccessible::Name)});
        return held;
    }
    static QStringList Words(const HeldLines& held)
    {
        QStringList words;
        for (const auto& line : held)
            words << line.second;
        return words;
    }

    // The messages a review of the window finds among its controls.
    static QStringList Notices(QWidget* window)
    {
        QStringList found;
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i)
            if (QAccessibleInterface* child = root->child(i);
                child && child->role() == QAccessible::Notification)
                found << child->text(QAccessible::Name);
        return found;
    }

private slots:
    void initTestCase()
    {
        AccessibleImage::Install();
        InstallAnnouncements();
    }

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
            // And as their help text where a screen reader of the platform reads that instead.
            const QString help = DescriptionIsHelpText ? cards : QString();
            for (QWidget* described :
                 {static_cast<QWidget*>(Form1->Image1), static_cast<QWidget*>(Form1->Edit1)})
                QCOMPARE(QAccessible::queryAccessibleInterface(described)->text(QAccessible::Help),
                         help);
            auto* image = static_cast<QAccessibleImageInterface*>(
                QAccessible::queryAccessibleInterface(Form1->Image1)
                    ->interface_cast(QAccessible::ImageInterface));
            QVERIFY(image);
            QCOMPARE(image->imageDescription(), cards);
        }
    }

    // Where the picture is drawn and how large, in the logical screen coordinates of every
    // other extent: one picture pixel to one screen pixel, so half as large at 200 %.
    void aPictureIsWhereAndAsLargeAsItIsDrawn()
    {
        Press(Form1->Button1);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Form1->Image1);
        auto* image = static_cast<QAccessibleImageInterface*>(
            accessible->interface_cast(QAccessible::ImageInterface));
        QVERIFY(image);
        const qreal ratio = Form1->Image1->devicePixelRatioF();
        const QRect drawn(image->imagePosition(), image->imageSize());
        QCOMPARE(drawn.topLeft(), Form1->Image1->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(drawn.topLeft(), accessible->rect().topLeft());
        QVERIFY(qAbs(drawn.width() - 281 / ratio) < 1);
        QVERIFY(qAbs(drawn.height() - 73 / ratio) < 1);
        // The screen shows the picture's last column inside what is told, and nothing after it.
        const QImage shown = Form1->Image1->grab().toImage();
        const QImage& picture = Form1->Image1->Picture.Image();
        const QRgb window = Form1->Image1->palette().window().color().rgb();
        const int told = int(drawn.width() * ratio);
        QVERIFY(told >= picture.width());
        for (int y = 0; y < picture.height(); ++y) {
            QCOMPARE(shown.pixel(picture.width() - 1, y) & 0xFFFFFF,
                     picture.pixel(picture.width() - 1, y) & 0xFFFFFF);
            for (int x = told; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y) & 0xFFFFFF, window & 0xFFFFFF);
        }
    }

    void everyVerdictIsHeardOnce()
    {
        HeardAnnouncements heard;
        Press(Form1->Button1);
        heard.Take();
        const QString explanation = Shipped(Drawn().explanationPicture);
        Answer(Form1, QString::fromStdString(Drawn().answer.ToUtf8()));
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
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Image2)->text(QAccessible::Help),
                 DescriptionIsHelpText ? explanation : QString());
    }

    void nothingIsHeardBeforeTheFirstHand()
    {
        HeardAnnouncements heard;
        Press(Form1->Button2);
        Press(Form1->Button4);
        QCOMPARE(heard.Take(), QStringList());
        QCOMPARE(Form1->Edit1->accessibleDescription(), QString());
    }

    // The chart has the keyboard in its window, with its words: a screen reader presents it
    // after the window's title each time the window becomes active, opened by key or by mouse.
    void theChartIsHeardEachTimeItOpens_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Space") << false;
        QTest::newRow("click") << true;
    }
    void theChartIsHeardEachTimeItOpens()
    {
        QFETCH(bool, byMouse);
        HeardAnnouncements heard;
        const QString chart = "Alle Karten mit Wertigkeit: " + Shipped(ChartPicture());
        for (int thrice = 0; thrice < 3; ++thrice) {
            Form1->Button3->setFocus(Qt::TabFocusReason);
            heard.TakeFocused();
            if (byMouse)
                QTest::mouseClick(Form1->Button3, Qt::LeftButton);
            else
                QTest::keyClick(Form1->Button3, Qt::Key_Space);
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            QTRY_VERIFY(!heard.Focused().isEmpty());
            QCOMPARE(heard.TakeFocused(), QStringList{chart});
            QCOMPARE(QApplication::focusWidget(), Form2->Image1);
            // Nothing else is said over it.
            QCOMPARE(heard.Take(), QStringList());
            Form2->close();
            QTRY_VERIFY(!Form2->isVisible());
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        }
    }

    // Qt tells the program when a screen reader begins to listen and when it ends, as it does
    // for one started after the program: the pictures on screen get their words then, and lose
    // them when it ends.
    void picturesAreDescribedWhileAScreenReaderListens()
    {
        Press(Form1->Button1);
        Press(Form1->Button4);
        Form2->Show();
        QTRY_VERIFY(Form2->isActiveWindow());
        QAccessible::setActive(false);
        for (const QWidget* unsaid : Described())
            QCOMPARE(unsaid->accessibleDescription(), QString());

        QAccessible::setActive(true);
        const QString cards = Shipped(Drawn().handPicture);
        QCOMPARE(Form1->Image1->accessibleDescription(), cards);
        QCOMPARE(Form1->Edit1->accessibleDescription(), cards);
        QCOMPARE(Form1->Image2->accessibleDescription(), Shipped(Drawn().explanationPicture));
        QCOMPARE(Form2->Image1->accessibleDescription(), Shipped(ChartPicture()));
    }

    // The same words as lines of their own, for a review of the window that moves line by line
    // as a braille display shows it: the chart one row a line, from its top down; none while no
    // screen reader listens.
    void picturesAreLinesWhileAScreenReaderListens()
    {
        Press(Form1->Button1);
        Press(Form1->Button4);
        Form2->Show();
        QTRY_VERIFY(Form2->isActiveWindow());
        const QStringList ranking = PictureDescriptions::Lines(Form2->Image1->Picture.Image());
        QCOMPARE(ranking.size(), LastCategory + 1);
        QCOMPARE(ranking.join(' '), Shipped(ChartPicture()));
        QCOMPARE(Lines(Form2->Image1), ranking);
        QCOMPARE(Lines(Form1->Image1), QStringList{Shipped(Drawn().handPicture)});
        QCOMPARE(Lines(Form1->Image2), QStringList{Shipped(Drawn().explanationPicture)});
        // Over the pictures, the lines paint nothing: the windows look the same without them.
        const QImage main = Form1->grab().toImage(), chart = Form2->grab().toImage();
        QAccessible::setActive(false);
        for (QWidget* image : {Form1->Image1, Form1->Image2, Form2->Image1})
            QCOMPARE(Lines(image), QStringList());
        QCOMPARE(Form1->grab().toImage(), main);
        QCOMPARE(Form2->grab().toImage(), chart);
        QAccessible::setActive(true);
        QCOMPARE(Lines(Form2->Image1), ranking);
    }

    // A screen reader asks for the window's objects again and again and keeps those it found:
    // however often asked, between the steps of an exercise each picture's lines are the same
    // objects with the same words; new words replace them, once, as many lines as words.
    void theLinesStayWhatAReaderFound()
    {
        const auto answer = [](const QString& text) {
            Answer(Form1, text);
            Press(Form1->Button2);
        };
        const auto chart = [] {
            Press(Form1->Button3);
            QVERIFY(QTest::qWaitForWindowActive(Form2));
        };
        const std::pair<std::function<void()>, QWidget*> steps[] = {
            {[] { Press(Form1->Button1); }, Form1},
            {[&] { answer(QString::fromStdString(Drawn().answer.ToUtf8())); }, Form1},
            {[&] { answer("no answer"); }, Form1},
            {[] { Press(Form1->Button4); }, Form1},
            {chart, Form2},
        };
        QHash<TImage*, HeldLines> before;
        for (int round = 0; round < 4; ++round) {
            for (const auto& [move, window] : steps) {
                move();
                QVERIFY(!QTest::currentTestFailed());
                const bool chartShown = window == Form2;
                for (TImage* image : chartShown ? QList<TImage*>{Form2->Image1}
                                                : QList<TImage*>{Form1->Image1, Form1->Image2}) {
                    const HeldLines held = Held(image);
                    const QStringList words =
                        image->Picture.Empty() ? QStringList()
                                               : PictureDescriptions::Lines(image->Picture.Image());
                    QCOMPARE(Words(held), words);
                    if (Words(before[image]) == words)
                        QCOMPARE(held, before[image]);
                    for (int again = 0; again < 5; ++again) {
                        TreeAskedFor(window);
                        QCOMPARE(Held(image), held);
                    }
                    before[image] = held;
                }
            }
            Form2->close();
            QTRY_VERIFY(!Form2->isVisible());
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        }
    }

    // Once the learner takes the next step, no message that no longer holds is left for a
    // review of the window to find.
    void noAnnouncementOutlivesTheNextStep()
    {
        HeardAnnouncements heard;
        Press(Form1->Button1);
        Answer(Form1, "no answer");
        heard.Take();
        Press(Form1->Button2);
        QCOMPARE(heard.Take(), QStringList{"Falsch"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Qt's own announcement leaves nothing in the tree; a notification stays until then.
        QCOMPARE(Notices(Form1), BLATTKUNDE_QT_ANNOUNCES ? QStringList() : QStringList{"Falsch"});
        QTest::keyClick(Form1->Button2, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Notices(Form1), QStringList());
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
