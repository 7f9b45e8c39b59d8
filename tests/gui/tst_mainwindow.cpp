/*
 * Drives the trainer's two windows by clicks, keys and typed answers, and compares what they hold
 * and show with design figures and generated pictures. Each test first puts fixture pictures in
 * place, then calls StartWindows, and only then touches Form1 or Form2. Label visibility, geometry
 * and grabbed pixels are read back as the result. The forms are shared by the tests, so cleanup
 * destroys them after each one and the next starts from fresh windows.
 */
#include "ErrorBoxCapture.h"
#include "FixtureCards.h"
#include "FormScaling.h"
#include "GuiTestMain.h"
#include "Layout.h"
#include "MainWindowDriver.h"
#include "Unit2.h"
#include "Wine.h"

#include <QStyleOptionButton>

using namespace MainWindowDriver;

class MainWindowTest : public QObject
{
    Q_OBJECT

    static QString Text(QWidget* w)
    {
        // Each of these Qt classes has its own text(), so the cast picks the right one. Any other
        // widget gives an empty string, which is what the picture boxes' rows expect.
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QPushButton*>(w))
            return button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        return {};
    }

private slots:
    // Runs after every data row, also after a failed one. A failed QCOMPARE returns from its test
    // at once, so tidying at the end of a test would be skipped. Clearing the override keeps
    // scaledLayout's metrics from reaching the tests that expect unscaled sizes.
    void cleanup()
    {
        DestroyWindows();
        ScreenMetrics::ClearOverride();
    }

    void windowProperties_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main window") << false << "Blattkunde" << Layout::MainWindow;
        QTest::newRow("chart window") << true << "Alle Karten" << Layout::ChartWindow;
    }
    void windowProperties()
    {
        QFETCH(bool, chart);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        FixtureCards cards;
        StartWindows();
        // The cast gives both branches a common type; Form1 then converts to TForm* by itself.
        TForm* form = chart ? static_cast<TForm*>(Form2) : Form1;
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->size(), size);
        QCOMPARE(form->pos(), QPoint(0, 0));
        QCOMPARE(form->font().family(), QString("Tahoma"));
        QCOMPARE(form->font().pixelSize(), 11);
        // This height of 13 is the divisor that scaledLayout uses, so a font with another height
        // would upset the scaled figures too.
        QCOMPARE(QFontMetrics(form->font()).height(), 13); // the stand-in keeps the design
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
        QVERIFY(form->isWindow());
        QCOMPARE(form->layout(), nullptr); // nothing moves when the window is resized
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // One row per control, with the state it must have right after the start. Label1 and Label2
    // are the only ones expected hidden, as no answer has been checked yet.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // labels: the size is that of their text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("visible");
        // Rows without a colour of their own use the application's text colour, so they hold under
        // any system palette.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        const auto row = [](const char* name, QRect r, const char* t, const char* family, int px,
                            bool bold, QColor c, bool visible) {
            QTest::newRow(name) << name << r << QString(t) << family << px << bold << c << visible;
        };
        row("Image1", Layout::HandBox, "", "Tahoma", 11, false, text, true);
        row("Label1", {388, 149, 94, 32}, "Richtig", "Arial", 27, true, QColor(0, 128, 0), false);
        row("Label2", {388, 187, 87, 32}, "Falsch", "Arial", 27, true, QColor(255, 0, 0), false);
        row("Image2", Layout::BackgroundBox, "", "Tahoma", 11, false, text, true);
        row("Label3", {512, 149, 428, 32}, "Zum starten auf nächste klicken ", "Arial", 27, true,
            text, true);
        row("Label4", {512, 201, 496, 14},
            "Lösungen müssen auf Englisch und in Kleinbuchstaben eingeben werden z.b.:  royal "
            "flush",
            "Arial", 11, true, text, true);
        row("Label5", {512, 221, 311, 14}, "An Wortende und Wortanfang darf keine Leerstelle sein.",
            "Arial", 11, true, text, true);
        row("Button1", Layout::NextButton, "Nächste", "Tahoma", 11, false, text, true);
        row("Button2", {56, 200, 113, 25}, "Eingabe überprüfen", "Tahoma", 11, false, text, true);
        row("Edit1", {56, 160, 281, 21}, "", "Tahoma", 11, false, text, true);
        row("Button3", Layout::ChartButton, "Alle Karten mit Wertigkeit anzeigen", "Tahoma", 11,
            false, text, true);
        row("Button4", {56, 257, 113, 25}, "Lösung anzeigen", "Tahoma", 11, false, text, true);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(bool, visible);
        // No hand is drawn in this test, so the chart is the only picture written.
        FixtureCards cards(FixtureCards::Chart);
        StartWindows();
        auto* control = Form1->findChild<QWidget*>(name);
        // Stops the row here if the name is not found; the lines below use the pointer unchecked.
        QVERIFY(control);
        QCOMPARE(Text(control), text);
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        // isVisibleTo asks whether the control would show if Form1 did, so the result does not
        // hang on the form itself being on screen.
        QCOMPARE(control->isVisibleTo(Form1), visible);
        QCOMPARE(control->pos(), place.topLeft());
        // A label is measured twice: its width must equal the advance of its text exactly, and
        // must also lie within one pixel of the design. For Label3, designed 428 wide, 427 to 429
        // pass. Only labels have their colour compared.
        if (auto* label = qobject_cast<TLabel*>(control)) {
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            // The stand-in face, hinted as Windows hints, gives the designed sizes.
            QVERIFY2(qAbs(label->width() - place.width()) <= 1,
                     qPrintable(QString::number(label->width())));
            QCOMPARE(label->height(), place.height());
        } else {
            QCOMPARE(control->size(), place.size());
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QVERIFY(!button->isDefault() && !button->autoDefault());
            // initFrom copies the general widget state, such as the rectangle, palette and font
            // metrics, but knows nothing of a button's text, so that is set by hand. The style
            // then tells how much room its frame leaves inside the button, and the text must fit
            // into that room rather than into the full width.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The mark applies to the next check, so it must stay directly before the width check.
            // Continue lets the row go on after the expected failure, and if the text did fit, the
            // unexpected pass would itself count as a failure.
            if (UnderWine() && text == "Alle Karten mit Wertigkeit anzeigen")
                QEXPECT_FAIL("", "Wine's own Tahoma is wider than Windows' Tahoma", Continue);
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) <= room.width(),
                     qPrintable(QString("%1 > %2")
                                    .arg(button->fontMetrics().horizontalAdvance(text))
                                    .arg(room.width())));
        }
    }

    void controlsAreCreatedInOrderAndNeverOverlap()
    {
        FixtureCards cards(FixtureCards::Chart);
        StartWindows();
        QStringList order;
        QList<QWidget*> widgets;
        // children() lists objects in the order they were added, though raising or lowering a
        // widget would change it. Child windows are passed over, since they do not take up room in
        // the form.
        for (QObject* child : Form1->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
                order << w->objectName();
                widgets << w;
            }
        QCOMPARE(order,
                 QStringList({"Image1", "Label1", "Label2", "Image2", "Label3", "Label4", "Label5",
                              "Button1", "Button2", "Edit1", "Button3", "Button4"}));
        // Looks at each pair once, 66 pairs for the 12 controls. Hidden labels count as well, so
        // they cannot cover anything when they appear. Both lists were filled together, so an
        // index names the same control in each.
        for (int i = 0; i < widgets.size(); ++i)
            for (int j = i + 1; j < widgets.size(); ++j)
                QVERIFY2(!widgets[i]->geometry().intersects(widgets[j]->geometry()),
                         qPrintable(order[i] + " overlaps " + order[j]));
        // The right edge counts: the background box starts at 370 and is 647 wide, so its last
        // column is 1016, inside a form whose last column is 1024.
        for (QWidget* w : widgets)
            QVERIFY2(QRect(QPoint(), Form1->size()).contains(w->geometry()),
                     qPrintable(w->objectName()));
    }

    void tabOrder()
    {
        FixtureCards cards(FixtureCards::Chart);
        StartWindows();
        QStringList chain;
        // The focus chain is a ring that also holds widgets Tab does not stop at, so these are
        // filtered out and the walk ends on reaching Button1 again. The limit of 20 names ends it
        // if Button1 were never met.
        QWidget* w = Form1->Button1;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != Form1->Button1 && chain.size() < 20);
        QCOMPARE(chain, QStringList({"Button1", "Button2", "Edit1", "Button3", "Button4"}));
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FixtureCards cards;
        StartWindows();
        // QApplication::focusWidget() is null while no window of the application has the focus,
        // and the loop below uses its result directly.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QStringList pressed;
        // Replaces the buttons' own handlers, so a press only records a name and no hand is drawn
        // or window opened in between.
        for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4})
            button->OnClick = [&pressed](TObject* sender) { pressed << sender->objectName(); };
        // Starting on the last tab stop makes the first Tab wrap round to Button1, so five steps
        // visit all five stops once.
        Form1->Button4->setFocus(Qt::OtherFocusReason);
        QStringList focused;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            focused << focus->objectName();
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(focused, QStringList({"Button1", "Button2", "Edit1", "Button3", "Button4"}));
        // In the answer box the key does nothing: no button is a default button.
        QCOMPARE(pressed, QStringList({"Button1", "Button2", "Button3", "Button4"}));
    }

    void scaledLayout_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("forcedTextHeight"); // 0: measure the scaled font
        QTest::addColumn<int>("windowFontPixels");
        // The font size follows the dpi: 11 * 144 / 96 is 16.5, expected as 17, and 11 * 120 / 96
        // is 13.75, expected as 14. The layout follows the text height instead, so the first row
        // scales positions by 16/13 with the font unchanged, and the last, at 13/13, changes the
        // font alone.
        QTest::newRow("96 dpi, 16 px text") << 96 << 16 << 11;
        QTest::newRow("144 dpi") << 144 << 0 << 17;
        QTest::newRow("120 dpi, 13 px text: font only") << 120 << 13 << 14;
    }
    void scaledLayout()
    {
        QFETCH(int, dpi);
        QFETCH(int, forcedTextHeight);
        QFETCH(int, windowFontPixels);
        ScreenMetrics metrics;
        metrics.pixelsPerInch = dpi;
        metrics.textHeight = [forcedTextHeight](const QFont& font) {
            return forcedTextHeight ? forcedTextHeight : QFontMetrics(font).height();
        };
        // Set before StartWindows, so that the windows are built under these metrics.
        ScreenMetrics::Override(metrics);
        FixtureCards cards(FixtureCards::Chart);
        StartWindows();
        QCOMPARE(Form1->font().pixelSize(), windowFontPixels);
        const int height = metrics.textHeight(Form1->font());
        // The expected values use the program's own Scale, so this test shows that each part is
        // scaled by the right ratio, not that Scale rounds correctly.
        const auto s = [height](int v) { return FormScaling::Scale(v, height, 13); };
        // Width and height are scaled by themselves, not taken as the distance between two scaled
        // edges; with rounding the two ways can differ by a pixel.
        const auto scaled = [s](const QRect& r) {
            return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
        };
        QCOMPARE(Form1->size(), scaled(QRect({}, Layout::MainWindow)).size());
        QCOMPARE(Form1->Image1->geometry(), scaled(Layout::HandBox));
        QCOMPARE(Form1->Image2->geometry(), scaled(Layout::BackgroundBox));
        QCOMPARE(Form1->Button3->geometry(), scaled(Layout::ChartButton));
        QCOMPARE(Form1->Edit1->geometry(), QRect(s(56), s(160), s(281), s(21)));
        QCOMPARE(Form1->Label4->pos(), QPoint(s(512), s(201)));
        // Label3 has a font of its own, which grows with the text height like the layout. Button1
        // is expected to keep the window's font, which grows with the dpi. In the 96 dpi row the
        // two therefore differ: the label's font is scaled while the button's stays at 11.
        QCOMPARE(Form1->Label3->font().pixelSize(), s(27));
        QCOMPARE(Form1->Label3->width(),
                 QFontMetrics(Form1->Label3->font()).horizontalAdvance(Form1->Label3->text()));
        QCOMPARE(Form1->Button1->font().pixelSize(), windowFontPixels);
        QCOMPARE(Form2->size(), scaled(QRect({}, Layout::ChartWindow)).size());
        QCOMPARE(Form2->Image1->geometry(), scaled(Layout::ChartBox));
    }

    void startShowsEmptyBoxesAndTheHints()
    {
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();
        QCOMPARE(VisibleLabels(Form1), QStringList({"Label3", "Label4", "Label5"}));
        QVERIFY(Form1->Image1->Picture.Empty() && Form1->Image2->Picture.Empty());
        QVERIFY(Form1->Edit1->text().isEmpty());
        const QColor face = Form1->palette().color(QPalette::Window);
        // The point is the middle of the 281 by 73 hand box, where the window's colour must show
        // through an empty picture.
        QCOMPARE(Shown(Form1->Image1).pixelColor(140, 36), face);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!Form2->isVisible());
        // Before the first draw, checking and the solution change nothing that can be seen.
        Answer(Form1, "high card");
        Click(Form1->Button2);
        Click(Form1->Button4);
        QCOMPARE(VisibleLabels(Form1), QStringList({"Label3", "Label4", "Label5"}));
        QVERIFY(Form1->Image1->Picture.Empty() && Form1->Image2->Picture.Empty());
        // 0 lies outside the 1 to 10 that a drawn hand has, so it shows that neither click drew
        // one.
        QCOMPARE(Form1->CurrentExercise().CurrentCategory(), 0);
    }

    void wholeExercise()
    {
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();
        // The drawn category is not known beforehand, so each round looks up its pictures and
        // answer from the number the form reports. Later rounds also show that a new draw hides
        // "Richtig" and puts the background back over the explanation.
        for (int round = 0; round < 3; ++round) {
            Click(Form1->Button1);
            const int category = Form1->CurrentExercise().CurrentCategory();
            // Must come before the lookup, whose result is dereferenced without a null check.
            QVERIFY(category >= 1 && category <= 10);
            const HandCategory& row = *FindHandCategory(category);
            QVERIFY(VisibleLabels(Form1).isEmpty());
            QCOMPARE(Shown(Form1->Image1), Expected(cards.Image(row.handPicture), Form1->Image1));
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));

            // The right answer with one space added must count as wrong, which is the rule Label5
            // tells the user. The explanation must stay covered after it.
            Answer(Form1, QString::fromStdString(row.answer.ToUtf8()) + " ");
            Click(Form1->Button2);
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label2"});
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(BackgroundPicture()), Form1->Image2));

            Click(Form1->Button4);
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label2"}); // "Falsch" stays
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(row.explanationPicture), Form1->Image2));
            QCOMPARE(Shown(Form1->Image1), Expected(cards.Image(row.handPicture), Form1->Image1));

            Answer(Form1, QString::fromStdString(row.answer.ToUtf8()));
            Click(Form1->Button2);
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label1"});
            QCOMPARE(Shown(Form1->Image2),
                     Expected(cards.Image(row.explanationPicture), Form1->Image2));
            // Checking the same right answer again must leave "Richtig" in place, not toggle it.
            Click(Form1->Button2);
            QCOMPARE(VisibleLabels(Form1), QStringList{"Label1"});
        }
        Click(Form1->Button1); // the typed text stays for the next hand
        QVERIFY(!Form1->Edit1->text().isEmpty());
        QVERIFY(VisibleLabels(Form1).isEmpty());
        QVERIFY(boxes.texts.isEmpty());
    }

    void onlyTheButtonsAct()
    {
        FixtureCards cards;
        ErrorBoxCapture boxes;
        StartWindows();
        Click(Form1->Button1);
        const HandCategory* row = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
        // With the right answer already typed, a stray check would show at once: "Richtig" would
        // appear and the explanation would replace the background.
        Answer(Form1, QString::fromStdString(row->answer.ToUtf8()));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return); // no default button
        QTest::keyClick(Form1->Edit1, Qt::Key_Enter);
        // The list's type is spelled out because the pointers are of different classes, from which
        // no common type would be deduced.
        for (QWidget* passive :
             std::initializer_list<QWidget*>{Form1->Image1, Form1->Image2, Form1->Label3})
            QTest::mouseClick(passive, Qt::LeftButton);
        QVERIFY(VisibleLabels(Form1).isEmpty());
        QCOMPARE(Shown(Form1->Image2), Expected(cards.Image(BackgroundPicture()), Form1->Image2));
        QCOMPARE(Form1->CurrentExercise().CurrentCategory(), row->number);
        QVERIFY(boxes.texts.isEmpty());
    }
};

// Q_OBJECT is used in a source file here, so the .moc file has to be included after the class it
// describes.
BLATTKUNDE_GUI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
