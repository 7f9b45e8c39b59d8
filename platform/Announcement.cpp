#include "Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget* source, const QString& message)
{
    if (message.isEmpty())
        return;
    QAccessibleAnnouncementEvent announcement(source, message);
    QAccessible::updateAccessibility(&announcement);
}

#else

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// Before Qt could announce, what screen readers spoke unasked was a notification appearing: so
// each message is a notification that appears, a widget that paints nothing and takes neither
// the focus nor the mouse.
class Notice : public QWidget
{
public:
    static constexpr const char* Name = "announcement";

    explicit Notice(QWidget* window) : QWidget(window)
    {
        setObjectName(QLatin1String(Name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        window->installEventFilter(this);
    }

    // A window shown again shows its children again: the last message would be heard anew.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide)
            hide();
        return false;
    }

    static QAccessibleInterface* Accessible(const QString&, QObject* object)
    {
        if (auto* notice = dynamic_cast<Notice*>(object))
            return new QAccessibleWidget(notice, QAccessible::Notification);
        return nullptr;
    }
};

} // namespace

void Announce(QWidget* source, const QString& message)
{
    if (message.isEmpty())
        return;
    static const bool accessible = (QAccessible::installFactory(Notice::Accessible), true);
    Q_UNUSED(accessible);
    QWidget* window = source->window();
    auto* notice = dynamic_cast<Notice*>(
        window->findChild<QWidget*>(QLatin1String(Notice::Name), Qt::FindDirectChildrenOnly));
    if (!notice)
        notice = new Notice(window);
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
    notice->lower();
}

#endif
