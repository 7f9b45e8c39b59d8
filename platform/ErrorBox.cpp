#include "ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

ErrorBox::Presenter& CurrentPresenter()
{
    static ErrorBox::Presenter presenter;
    return presenter;
}

// Ctrl+C copies the box whole, caption, text and button between rules, as Windows' message boxes
// do, so that a learner can pass on what the box said; Qt does so itself only on Windows.
void CopyOnCtrlC(QMessageBox& box)
{
#ifndef Q_OS_WIN
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QString buttons;
        for (QAbstractButton* button : box.buttons())
            buttons += button->text() + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(rule + box.windowTitle() + '\n' + rule + box.text() +
                                              '\n' + rule + buttons + '\n' + rule);
    });
#else
    Q_UNUSED(box);
#endif
}

void ShowModal(const QString& caption, const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    // A file name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    CopyOnCtrlC(box);
    box.exec();
}

} // namespace

namespace ErrorBox {

QString Text(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > '.')
        return message + QLatin1Char('.');
    return message;
}

void SetPresenter(Presenter presenter)
{
    CurrentPresenter() = std::move(presenter);
}

void Show(const QString& caption, const QString& text)
{
    if (CurrentPresenter())
        CurrentPresenter()(caption, text);
    else
        ShowModal(caption, text, QApplication::activeWindow());
}

} // namespace ErrorBox
