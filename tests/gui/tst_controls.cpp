/*
 * Tries out the platform's picture box, label, edit box and button one at a time, without the
 * program's own windows. The picture box and label sit on a plainly coloured window and are judged
 * by grabbed pixels or by measured sizes. The edit box is fed by typing, by the clipboard and by
 * drop events, then read back as Qt text or as Windows-1252 bytes. The button is clicked with the
 * mouse while a handler records the call or throws. The clipboard outlives a single test, so a
 * test that pastes fills it immediately before.
 */
#include "BitmapFixture.h"
#include "ErrorBoxCapture.h"
#include "Exception.h"
#include "GuiTestMain.h"
#include "Pixels.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "Typing.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>

#include <stdexcept>

class ControlsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Must differ from the colours of the test pictures, or a pixel of bare window could pass for
    // a picture pixel. The pictures use 220,20,30 and a gradient whose blue is 255, while blue
    // here is 90.
    const QColor windowColour{10, 200, 90};

    // The caller owns the window. A control put on it from the stack must be declared after it, so
    // that it is destroyed first; otherwise the window would delete a child that was never on the
    // heap.
    std::unique_ptr<QWidget> Window()
    {
        auto window = std::make_unique<QWidget>();
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, windowColour);
        window->setPalette(palette);
        window->resize(200, 100);
        return window;
    }

private slots:
    void pictureBoxDrawsAtOwnSizeFromTheCorner_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        // In the 40 by 20 box this leaves ten columns on the right and twelve rows below for the
        // window colour.
        QTest::newRow("smaller: the rest shows the window") << QSize(30, 8);
        QTest::newRow("larger: cut at the edges") << QSize(70, 45);
        QTest::newRow("exact") << QSize(40, 20);
    }
    void pictureBoxDrawsAtOwnSizeFromTheCorner()
    {
        QFETCH(QSize, pictureSize);
        QImage source = BitmapFixture::Picture(pictureSize, QColor(220, 20, 30));
        // Red is three times the column, 207 at most in the 70 pixel picture; a picture wider than
        // 86 would exceed 255. In the 45 pixel high picture this row lies below the box and
        // appears only if the picture is squeezed to fit.
        for (int x = 0; x < pictureSize.width(); ++x) // a gradient, so that stretching shows
            source.setPixelColor(x, pictureSize.height() - 1, QColor(x * 3, 0, 255));
        BitmapFixture::WriteBitmap(dir.filePath("box.bmp"), source);

        auto window = Window();
        TImage box(window.get());
        box.setGeometry(5, 5, 40, 20);
        {
            // Named as the program names its pictures, relative to the working folder.
            const WorkingFolder folder(dir.path());
            // The bare name box.bmp is found only from this folder, so a failed switch should stop
            // the test here and not look like a loading error.
            QVERIFY(folder.Switched());
            box.Picture.LoadFromFile(CodePageText::FromUtf8("box.bmp"));
        }
        // Compared in screen pixels: a scaled-up screen makes the box larger, not the picture.
        const QImage shown = Pixels::Grab(&box);
        // At a ratio of 2 the grab is 80 by 40 pixels, of which a 30 by 8 picture still covers
        // only 30 by 8.
        const int ratio = qRound(box.devicePixelRatioF());
        QCOMPARE(shown.size(), QSize(40, 20) * ratio);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // For the 30 by 8 picture, pixel 29,7 must come from the source and pixel 30,7
                // from the window.
                const QColor expected = (x < pictureSize.width() && y < pictureSize.height())
                                            ? source.pixelColor(x, y)
                                            : windowColour;
                if (shown.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void emptyPictureBoxShowsTheWindowColour()
    {
        auto window = Window();
        TImage box(window.get());
        box.resize(12, 7);
        const QImage shown = Pixels::Grab(&box);
        QCOMPARE(shown.pixelColor(0, 0), windowColour);
        QCOMPARE(shown.pixelColor(11, 6), windowColour);
    }

    void labelSizesItselfToItsText_data()
    {
        // Arial's metric twin, whose line is 1854 + 434 of 2048 units per em: the label is that
        // line at the pixel size rounded up, and a blank row beneath it.
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("height");
        // 27 * 2288 / 2048 is 30.16, rounded up to 31, and the blank row makes 32.
        QTest::newRow("27 px: 30.16 px line") << 27 << 32;
        QTest::newRow("11 px: 12.29 px line") << 11 << 14;
        QTest::newRow("16 px: 17.88 px line") << 16 << 19;
        QTest::newRow("34 px: 37.98 px line") << 34 << 39;
    }
    void labelSizesItselfToItsText()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, height);
        auto window = Window();
        TLabel label(window.get());
        QFont font("Arial");
        font.setPixelSize(pixelSize);
        font.setBold(true);
        label.setFont(font);
        // The blank at the end is deliberate: a width measured on trimmed text would come out too
        // small.
        const QString text = "Zum starten auf nächste klicken ";
        label.SetCaption(text);
        const QFontMetrics metrics(label.font());
        QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(text), height));
        QVERIFY(label.height() > metrics.height());
        QVERIFY(label.width() > metrics.horizontalAdvance(text.trimmed())); // the blank counts
        // Only the font changes here, not the caption, so the label has to measure itself again
        // without being given its text a second time.
        font.setPixelSize(pixelSize + 1);
        label.setFont(font);
        QVERIFY(label.height() >= height); // a new font is measured at once
        QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance(text));
        // Read as rich text, the tags would vanish and the two blanks would shrink to one, making
        // the label narrower than the literal characters.
        label.SetCaption("a  <b>b</b>");
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance("a  <b>b</b>"));
    }

    void editBoxGivesTheTypedTextAsWindows1252()
    {
        TEdit edit;
        edit.show();
        // The ö has a place in Windows-1252, byte F6, but the check mark has none and becomes a
        // question mark. The blanks at both ends must survive.
        TypeText(&edit, " Lösung ✓ ");
        QCOMPARE(QByteArray::fromStdString(edit.Text().Bytes()), QByteArray(" L\xf6sung ? "));
    }

    void editBoxHasNoLengthLimit()
    {
        TEdit edit;
        // Qt's line edit cuts its text at 32767 characters by default; this is 1048576, far beyond
        // that.
        const QString pasted(1 << 20, QChar('x'));
        QApplication::clipboard()->setText(pasted);
        edit.paste();
        QCOMPARE(edit.Text().Size(), std::size_t(1 << 20));
    }

    void pastedTextKeepsItsFirstLine_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("drop"); // dropped instead of pasted with Ctrl+V
        QTest::addColumn<QString>("shown");
        // Both ways of inserting go through the same six texts, giving twelve rows with the same
        // expected results.
        for (const bool drop : {false, true}) {
            const char* how = drop ? "dropped" : "pasted";
            QTest::addRow("%s with a line end", how) << "full house\n" << drop << "full house";
            QTest::addRow("%s with a Windows line end", how) << "full house\r\n"
                                                             << drop << "full house";
            QTest::addRow("%s with a second line", how)
                << "full house\nmore" << drop << "full house";
            QTest::addRow("%s with blank lines after it", how) << "full house\r\n\r\n"
                                                               << drop << "full house";
            QTest::addRow("%s with blanks and capitals kept", how) << " Full  House \n"
                                                                   << drop << " Full  House ";
            // The first line counts even when it is empty: the text after the break is dropped,
            // not moved up.
            QTest::addRow("%s from a line break on", how) << "\nfull house" << drop << "";
        }
    }
    void pastedTextKeepsItsFirstLine()
    {
        QFETCH(QString, inserted);
        QFETCH(bool, drop);
        QFETCH(QString, shown);
        TEdit edit;
        edit.resize(300, 21);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        if (drop) {
            // The events keep only a pointer to this data, so it has to outlive both of them.
            QMimeData data;
            data.setText(inserted);
            const QPointF at(1, 10);
            // A drop follows an enter event, as in a real drag, where the widget first gets to
            // accept the data.
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&edit, &enter);
            // From here to the end of the block, this event hides the bool of the same name.
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&edit, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            QApplication::clipboard()->setText(inserted);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit.text(), shown);
        // The expected texts are plain ASCII, for which Latin-1 and Windows-1252 give the same
        // bytes.
        QCOMPARE(QByteArray::fromStdString(edit.Text().Bytes()), shown.toLatin1());
    }

    void pasteInsideTheTextKeepsWhatFollows()
    {
        TEdit edit;
        edit.show();
        TypeText(&edit, "full se");
        // Position 5 is just after the blank, so "hou" lands between "full " and "se", and the
        // cursor should end at 5 + 3 = 8.
        edit.setCursorPosition(5);
        QApplication::clipboard()->setText("hou\r\nignored");
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString("full house"));
        QCOMPARE(edit.cursorPosition(), 8);
        TypeText(&edit, " ");
        QCOMPARE(edit.text(), QString("full hou se")); // typing goes on where the paste ended
    }

    void buttonClickRunsItsHandler()
    {
        TButton button;
        // Starts as null, so a handler that never runs fails the comparison as surely as one given
        // the wrong object.
        QObject* sender = nullptr;
        button.OnClick = [&](TObject* s) { sender = s; };
        button.resize(60, 20);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(sender, &button);
    }

    void handlerErrorsEndUpInTheErrorBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The expected box text is the exception's message with a full stop added.
        QTest::newRow("platform error") << 0 << "Bitmap ist ungültig.";
        QTest::newRow("standard error") << 1 << "kaputt.";
        // A thrown int carries no message, yet a box is still expected, with empty text.
        QTest::newRow("anything else") << 2 << "";
    }
    void handlerErrorsEndUpInTheErrorBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        ErrorBoxCapture boxes;
        TButton button;
        int calls = 0;
        button.OnClick = [&](TObject*) {
            ++calls;
            if (kind == 0)
                throw EInvalidGraphic("Bitmap ist ungültig");
            if (kind == 1)
                throw std::runtime_error("kaputt");
            throw 42;
        };
        button.resize(60, 20);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // The second click shows that the first exception left the button usable; two calls must
        // give exactly two boxes.
        QTest::mouseClick(&button, Qt::LeftButton); // and the program goes on
        QCOMPARE(calls, 2);
        QCOMPARE(boxes.texts, QStringList({text, text}));
        QCOMPARE(boxes.captions.first(), Application->Title());
        // The exception leaves the handler in the middle of a click, so the button must not stay
        // pressed.
        QVERIFY(!button.isDown());
    }
};

BLATTKUNDE_GUI_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
