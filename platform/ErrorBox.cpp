#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

ErrorBox::Presenter& CurrentPresenter()
{
    static ErrorBox::Presenter presenter;
    return presenter;
}

void ShowModal(const QString& caption, const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    // A file name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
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
