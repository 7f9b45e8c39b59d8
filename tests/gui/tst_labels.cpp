#include "FixtureCards.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"

#include <QPainter>

using namespace MainWindowDriver;

// Run at every common screen scale: each label shows all the ink of its text, with a blank row
// of pixels under it.
class LabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DestroyWindows(); }

    void labelsShowAllTheirInk_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
            QTest::newRow(name) << QString(name);
    }
    void labelsShowAllTheirInk()
    {
        QFETCH(QString, name);
        FixtureCards cards;
        StartWindows();
        auto* label = Form1->findChild<TLabel*>(name);
        label->show();
        const qreal ratio = label->devicePixelRatioF();
        const QColor face = Form1->palette().color(QPalette::Window);
        const QImage shown = Pixels::Grab(label);

        // The same text, drawn with room to spare all round.
        const int margin = 4; // whole screen pixels at every ratio tested
        const QSize room = label->size() + QSize(0, 2 * margin);
        QImage free(room * ratio, QImage::Format_RGB32);
        free.setDevicePixelRatio(ratio);
        free.fill(face);
        {
            QPainter painter(&free);
            painter.setFont(label->font());
            painter.setPen(label->palette().color(QPalette::WindowText));
            painter.drawText(QRect(QPoint(0, margin), label->size()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label->text());
        }
        const int top = qRound(margin * ratio);
        const auto blank = [&](const QImage& image, int y) {
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != face)
                    return false;
            return true;
        };
        for (int y = 0; y < free.height(); ++y) {
            const int row = y - top;
            if (row < 0 || row >= shown.height())
                QVERIFY2(blank(free, y), qPrintable(QString("ink cut off at row %1").arg(row)));
            else
                for (int x = 0; x < shown.width(); ++x)
                    QVERIFY2(shown.pixel(x, row) == free.pixel(x, y),
                             qPrintable(QString("pixel %1,%2").arg(x).arg(row)));
        }
        QVERIFY2(blank(shown, shown.height() - 1), "no blank row under the text");
        QVERIFY(!blank(shown, shown.height() / 2)); // and there is text to see
    }
};

BLATTKUNDE_GUI_TEST_MAIN(LabelsTest)
#include "tst_labels.moc"
