// The yardstick for the trainer's start-up: a bare Qt Widgets window with one label, of the
// trainer's size, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(1025, 342);
    window.move(0, 0);
    QLabel label(QStringLiteral("Zum starten auf nächste klicken "), &window);
    label.move(512, 149);
    window.show();
    return application.exec();
}
