#include "Contrast.h"
#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"

#include <QApplication>
#include <QHash>
#include <memory>

using namespace MainWindowDriver;

// What a learner with low vision sees of both windows, measured in their pixels, on the palettes
// of a light, a dark and a black-and-white desktop, and on one that changes while they are shown.
class ContrastTest : public QObject
{
    Q_OBJECT

    QPalette light;

    // The verdicts' colours as the form gives them.
    static QColor Green() { return QColor(0, 128, 0); }
    static QColor Red() { return QColor(255, 0, 0); }

    static QPalette Scheme(QColor window, QColor face, QColor text, QColor base, QColor highlight)
    {
        QPalette palette(text, face, face.lighter(130), face.darker(200), face.darker(150), text,
                         text, base, window);
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::HighlightedText, base);
        return palette;
    }

    // The darkest or lightest pixel of a box against the colour around it.
    static QColor Ink(const QImage& image, const QRect& box, const QColor& around)
    {
        QColor ink = around;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (Contrast::Ratio(pixel, around) > Contrast::Ratio(ink, around))
                    ink = pixel;
            }
        return ink;
    }

    // The colour most of a text's pixels have: its strokes, without the edges that blend into
    // the window.
    static QColor Strokes(const QImage& image, const QRect& box, const QColor& around)
    {
        QHash<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y) != around)
                    ++counts[image.pixel(x, y)];
        QRgb most = around.rgb();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most))
                most = it.key();
        return QColor(most);
    }

    // Where a control's left edge is drawn, half way down, and what lies left of it.
    static QColor Edge(const QImage& image, const QWidget* control, int inset = 0)
    {
        const QRect place = control->geometry();
        return image.pixelColor(place.left() + inset, place.center().y());
    }

    static QImage Drawn(QWidget* form) { return Pixels::Grab(form); }

    static void ShowVerdicts()
    {
        Form1->Label1->show();
        Form1->Label2->show();
        Form1->Edit1->setText(QStringLiteral("royal flush"));
    }

    // The window's colour where no control stands.
    static QColor Around(const QImage& image) { return image.pixelColor(2, 2); }

private slots:
    void initTestCase() { light = QApplication::palette(); }

    void cleanup()
    {
        DestroyWindows();
        QApplication::setPalette(light);
    }

    void readableOnEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changedWhileShown");
        QTest::addColumn<bool>("edges"); // whether the buttons are told from the window by them
        // The desktops' own colours: GTK's dark theme, qt6ct's darker scheme, a scheme of black
        // and white alone, and one whose button face (navy) is not its window (maroon).
        const QPalette gtkDark =
            Scheme(QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32), QColor(0xee, 0xee, 0xec),
                   QColor(0x2d, 0x2d, 0x2d), QColor(0x15, 0x53, 0x9e));
        const QPalette darker =
            Scheme(QColor(0x22, 0x20, 0x20), QColor(0x42, 0x42, 0x45), Qt::white,
                   QColor(0x3d, 0x3d, 0x3d), QColor(0x12, 0x60, 0x8a));
        const QPalette black =
            Scheme(Qt::black, Qt::black, Qt::white, Qt::black, QColor(0x1a, 0xeb, 0xff));
        const QPalette navy = Scheme(QColor(0x80, 0, 0), QColor(0, 0, 0x80), Qt::white,
                                     QColor(0x20, 0x20, 0x20), QColor(0xff, 0xa0, 0));
        QTest::newRow("light default") << QApplication::palette() << false << false;
        QTest::newRow("GTK dark") << gtkDark << false << true;
        QTest::newRow("qt6ct darker") << darker << false << true;
        QTest::newRow("black high contrast") << black << false << true;
        QTest::newRow("face and window apart") << navy << false << true;
        QTest::newRow("dark, changed while shown") << darker << true << true;
        QTest::newRow("black, changed while shown") << black << true << true;
    }
    void readableOnEveryPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changedWhileShown);
        QFETCH(bool, edges);
        FixtureCards cards;
        if (!changedWhileShown)
            QApplication::setPalette(palette);
        StartWindows();
        Form2->Show();
        ShowVerdicts();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        if (changedWhileShown)
            QApplication::setPalette(palette);

        // Both windows take the button face, also when it changes under them (the windows hear
        // of it through the event loop).
        for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)})
            QTRY_COMPARE(form->palette().color(QPalette::Window), palette.color(QPalette::Button));

        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->setFocus(); // no control has the keyboard
        const QImage image = Drawn(Form1);
        const QColor around = Around(image);
        QCOMPARE(around, palette.color(QPalette::Button));

        // The verdicts: their own colour where it stands out as large text does, otherwise the
        // same hue as far as ordinary text needs.
        const std::pair<TLabel*, QColor> verdicts[] = {{Form1->Label1, Green()},
                                                       {Form1->Label2, Red()}};
        for (const auto& [label, designed] : verdicts) {
            const QColor ink = Strokes(image, label->geometry(), around);
            const double ratio = Contrast::Ratio(ink, around);
            QVERIFY2(ratio >= Contrast::ForLargeText,
                     qPrintable(QString("%1 %2:1").arg(label->text()).arg(ratio)));
            if (Contrast::Ratio(designed, around) >= Contrast::ForLargeText)
                QCOMPARE(ink, designed);
            else
                QVERIFY2(
                    ratio >= Contrast::ForText && ink.hslHue() == designed.hslHue(),
                    qPrintable(QString("%1 %2 %3:1").arg(label->text(), ink.name()).arg(ratio)));
        }
        for (TLabel* label : {Form1->Label3, Form1->Label4, Form1->Label5}) {
            const double ratio = Contrast::Ratio(Ink(image, label->geometry(), around), around);
            QVERIFY2(ratio >= Contrast::ForText, qPrintable(QString("%1:1").arg(ratio)));
        }

        // Every control found by its edge, its caption read on its face.
        QWidget* const edit = Form1->Edit1;
        QVERIFY(Contrast::Ratio(Edge(image, edit), around) >= Contrast::ForEdges);
        for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
            const QColor face = Edge(image, button, 4);
            const QRect inside = button->geometry().adjusted(4, 4, -4, -4);
            QVERIFY2(Contrast::Ratio(Ink(image, inside, face), face) >= Contrast::ForText,
                     qPrintable(button->text()));
            if (edges)
                QVERIFY2(Contrast::Ratio(Edge(image, button), around) >= Contrast::ForEdges,
                         qPrintable(button->text()));
        }
        const QRect answer = edit->geometry().adjusted(3, 3, -3, -3);
        const QColor base = image.pixelColor(answer.topLeft());
        QVERIFY(Contrast::Ratio(Ink(image, answer, base), base) >= Contrast::ForText);

        // The keyboard's place: a mark two pixels wide that stands out from the window.
        for (QWidget* control : {static_cast<QWidget*>(Form1->Button2), edit}) {
            if (!edges && control != edit)
                continue;
            control->setFocus();
            QTRY_VERIFY(control->hasFocus());
            const QImage focused = Drawn(Form1);
            for (int inset : {0, 1}) {
                const QColor mark = Edge(focused, control, inset);
                QVERIFY2(Contrast::Ratio(mark, around) >= Contrast::ForEdges,
                         qPrintable(QString("%1, pixel %2: %3 on %4")
                                        .arg(control->objectName())
                                        .arg(inset)
                                        .arg(mark.name(), around.name())));
            }
        }
    }

    // On the light default the windows look as Qt draws the plain controls, the answer box's
    // frame alone excepted.
    void lightDefaultAsDesigned()
    {
        FixtureCards cards;
        StartWindows();
        ShowVerdicts();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->setFocus();
        const QImage image = Drawn(Form1);

        // The same window with Qt's own controls in place of the platform's.
        std::vector<std::unique_ptr<QWidget>> plain;
        const auto stand = [&](QWidget* original, std::unique_ptr<QWidget> stand) {
            stand->setGeometry(original->geometry());
            stand->setFont(original->font());
            original->hide();
            stand->show();
            plain.push_back(std::move(stand));
        };
        for (TLabel* label : Form1->findChildren<TLabel*>()) {
            auto copy = std::make_unique<QLabel>(label->text(), Form1);
            copy->setTextFormat(Qt::PlainText);
            copy->setAlignment(label->alignment());
            QPalette colours = copy->palette();
            if (label == Form1->Label1 || label == Form1->Label2)
                colours.setColor(QPalette::WindowText, label == Form1->Label1 ? Green() : Red());
            copy->setPalette(colours);
            stand(label, std::move(copy));
        }
        for (TButton* button : Form1->findChildren<TButton*>())
            stand(button, std::make_unique<QPushButton>(button->text(), Form1));
        stand(Form1->Edit1, std::make_unique<QLineEdit>(Form1->Edit1->text(), Form1));
        const QImage expected = Drawn(Form1);
        plain.clear();

        QCOMPARE(image.size(), expected.size());
        // The frame: the ring a style draws it in, two pixels wide, and the rounded corners
        // inside it.
        const QRect frame = Form1->Edit1->geometry();
        const QRect inside = frame.adjusted(2, 2, -2, -2);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPoint at(x, y);
                if (frame.contains(at) && !inside.contains(at))
                    continue;
                if (image.pixel(at) != expected.pixel(at))
                    ++differing;
            }
        QCOMPARE(differing, 0);
        QVERIFY(image.pixel(frame.left(), frame.center().y()) !=
                expected.pixel(frame.left(), frame.center().y()));
    }

    // The colour a label is given stays what was asked for: it returns on a window that suits it,
    // and a new one replaces it.
    void labelKeepsTheColourAskedFor()
    {
        QWidget window;
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
        window.setPalette(colours);
        TLabel label(&window);
        QFont big = label.font();
        big.setPixelSize(27);
        big.setBold(true);
        label.setFont(big);
        QPalette own = label.palette();
        own.setColor(QPalette::WindowText, Green());
        label.setPalette(own);
        const QColor shown = label.palette().color(QPalette::WindowText);
        QVERIFY(shown != Green());
        QCOMPARE(shown.hslHue(), Green().hslHue());

        colours.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
        window.setPalette(colours);
        QCOMPARE(label.palette().color(QPalette::WindowText), Green());

        own.setColor(QPalette::WindowText, Red());
        label.setPalette(own);
        colours.setColor(QPalette::Window, Qt::black);
        window.setPalette(colours);
        QCOMPARE(label.palette().color(QPalette::WindowText), Red()); // 5.3:1 on black
        // Small text needs more than large text.
        big.setPixelSize(11);
        label.setFont(big);
        colours.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
        window.setPalette(colours);
        QVERIFY(Contrast::Ratio(label.palette().color(QPalette::WindowText),
                                colours.color(QPalette::Window)) >= Contrast::ForText);
    }

    void contrastOfKnownColours_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x42, 0x42, 0x45) << QColor(0x42, 0x42, 0x45) << 1.0;
        QTest::newRow("green on the light face") << Green() << QColor(0xef, 0xef, 0xef) << 4.47;
        QTest::newRow("red on the light face") << Red() << QColor(0xef, 0xef, 0xef) << 3.48;
        QTest::newRow("green on qt6ct's darker") << Green() << QColor(0x42, 0x42, 0x45) << 1.95;
    }
    void contrastOfKnownColours()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QCOMPARE(qRound(Contrast::Ratio(one, other) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(Contrast::Ratio(other, one) * 100), qRound(ratio * 100));
    }

    // Where neither way reaches the ratio, the colour goes as far as it can.
    void reachingGoesAsFarAsItCan()
    {
        const QColor grey(0x76, 0x76, 0x76); // 4.5:1 from white and 4.7:1 from black at most
        const QColor reached = Contrast::Reaching(Green(), grey, 7.0);
        QVERIFY(Contrast::Ratio(reached, grey) > 4.5);
        QCOMPARE(Contrast::Reaching(Green(), Qt::black, 3.0), Green());
    }
};

BLATTKUNDE_GUI_TEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
