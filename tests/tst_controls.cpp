/*
 * Runs the GUI controls as a user would meet them: their pixels are grabbed, their text is
 * measured, and typing, pasting and mouse clicks are simulated. The picture and label tests place
 * the control in a window of one known background colour, which is how uncovered pixels are told
 * from picture pixels. The button tests put a lambda in OnClick and check from outside what it was
 * given, and what becomes of the exceptions it throws.
 */
#include "BitmapFixture.h"
#include "ErrorBoxCapture.h"
#include "GuiTestMain.h"
#include "Typing.h"
#include "platform/Exception.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include <stdexcept>

class ControlsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    const QColor windowColour{10, 200, 90};

    // The tests declare their control after this pointer, so the control on the stack is destroyed
    // first and leaves its parent. In the reverse order the window would try to delete a child
    // that lives on the stack.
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
        QTest::newRow("smaller: the rest shows the window") << QSize(30, 8);
        QTest::newRow("larger: cut at the edges") << QSize(70, 45);
        QTest::newRow("exact") << QSize(40, 20);
    }
    void pictureBoxDrawsAtOwnSizeFromTheCorner()
    {
        QFETCH(QSize, pictureSize);
        QImage source = BitmapFixture::Picture(pictureSize, QColor(220, 20, 30));
        // The widest picture has 70 columns, so x * 3 reaches 207 and stays inside the 0 to 255
        // range of a colour channel.
        for (int x = 0; x < pictureSize.width(); ++x) // a gradient, so that stretching shows
            source.setPixelColor(x, pictureSize.height() - 1, QColor(x * 3, 0, 255));
        const QString path = dir.filePath("box.bmp");
        BitmapFixture::WriteBitmap(path, source);

        auto window = Window();
        TImage box(window.get());
        box.setGeometry(5, 5, 40, 20);
        box.Picture.LoadFromFile(path.toStdString());
        // Compared in screen pixels: a scaled-up screen makes the box larger, not the picture.
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // At a ratio of 2 the grab is 80 x 40 pixels, while a 30 x 8 picture must still cover just
        // 30 x 8 of them.
        const int ratio = qRound(box.devicePixelRatioF());
        QCOMPARE(shown.size(), QSize(40, 20) * ratio);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // For the 30 x 8 picture, pixel (29, 7) is the last taken from the source; (30, 7)
                // and (29, 8) must already show the window.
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
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), windowColour);
        QCOMPARE(shown.pixelColor(11, 6), windowColour);
    }

    void labelSizesItselfToItsText()
    {
        auto window = Window();
        TLabel label(window.get());
        QFont font("Arial");
        font.setPixelSize(27);
        font.setBold(true);
        label.setFont(font);
        const QString text = "Zum starten auf nächste klicken ";
        label.SetCaption(text);
        const QFontMetrics metrics(font);
        QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        QVERIFY(label.width() > metrics.horizontalAdvance(text.trimmed())); // the blank counts
        // Changing the font alone must resize the label; the caption is not set again before the
        // height is checked.
        font.setPixelSize(11);
        label.setFont(font);
        QCOMPARE(label.height(), QFontMetrics(font).height());
        // Read as rich text, the tags would vanish and the two blanks would shrink to one, giving
        // another width.
        label.SetCaption("a  <b>b</b>");
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.width(), QFontMetrics(font).horizontalAdvance("a  <b>b</b>"));
    }

    void editBoxGivesTheTypedTextAsWindows1252()
    {
        TEdit edit;
        edit.show();
        // The ö becomes the single byte F6, the check mark has no place in Windows-1252 and
        // becomes a question mark, and the blanks at both ends stay.
        TypeText(&edit, " Lösung ✓ ");
        QCOMPARE(QByteArray::fromStdString(edit.Text()), QByteArray(" L\xf6sung ? "));
    }

    void editBoxHasNoLengthLimit()
    {
        TEdit edit;
        // 1 << 20 is 1,048,576 characters, far above the 32,767 that a QLineEdit accepts by
        // default.
        const QString pasted(1 << 20, QChar('x'));
        QApplication::clipboard()->setText(pasted);
        edit.paste();
        QCOMPARE(edit.Text().size(), std::size_t(1 << 20));
    }

    void buttonClickRunsItsHandler()
    {
        TButton button;
        QObject* sender = nullptr;
        button.OnClick = [&](TObject* s) { sender = s; };
        button.resize(60, 20);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(sender, &button);
    }

    void handlerErrorsEndUpInTheErrorBox_data()
    {
        // The number picks what the handler throws. The text is what the box must show: the
        // message with a closing dot added, or nothing for a thrown value that carries no message.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("platform error") << 0 << "Bitmap ist ungültig.";
        QTest::newRow("standard error") << 1 << "kaputt.";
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
        QTest::mouseClick(&button, Qt::LeftButton); // and the program goes on
        QCOMPARE(calls, 2);
        // Two clicks give two boxes, so an error is reported each time and not only at its first
        // occurrence.
        QCOMPARE(boxes.texts, QStringList({text, text}));
        QCOMPARE(boxes.captions.first(), Application->Title());
        // The exception is thrown while the mouse release is being handled, and the button must
        // still come back up.
        QVERIFY(!button.isDown());
    }
};

BLATTKUNDE_GUI_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
