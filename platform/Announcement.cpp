#include "Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#if BLATTKUNDE_QT_ANNOUNCES

void Announce(QWidget* source, const QString& message)
{
    if (message.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent announcement(source, message);
    QAccessible::updateAccessibility(&announcement);
}

// Qt's announcement leaves nothing behind in the tree.
void InstallAnnouncements() {}

#else

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Before Qt could announce, what screen readers spoke unasked was a notification appearing: so
// each message is a notification that appears, a widget that paints nothing and takes neither
// the focus nor the mouse. Once the screen reader has read it, it lasts until the learner's
// next step, so that a review of the window (Orca's flat review) finds no message that no longer
// holds; a screen reader that lags behind the keys (Orca reads the notification's name only when
// it comes to its event) still finds it there.
class Notice : public QWidget
{
public:
    static constexpr const char* Name = "announcement";

    Notice(QWidget* window, const QString& message) : QWidget(window)
    {
        setObjectName(QLatin1String(Name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        setAccessibleName(message);
        window->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The next key or click anywhere in the program is the next step; a window that hides
    // takes its message with it, or showing it again would say it anew.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((heard && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) ||
            (watched == parent() && type == QEvent::Hide))
            Withdraw();
        return false;
    }

    // Out of the tree: hidden and nameless at once, gone when the event that ended it is done.
    void Withdraw()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        parent()->removeEventFilter(this);
        setObjectName(QString());
        hide();
        setAccessibleName(QString());
        deleteLater();
    }

    static QAccessibleInterface* Accessible(const QString&, QObject* object)
    {
        if (auto* notice = dynamic_cast<Notice*>(object))
            return new Spoken(notice);
        return nullptr;
    }

private:
    // What the screen reader is given: the message as the notification's name, read once it
    // speaks it.
    class Spoken : public QAccessibleWidget
    {
    public:
        explicit Spoken(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

        QString text(QAccessible::Text t) const override
        {
            auto* notice = static_cast<Notice*>(widget());
            if (t == QAccessible::Name && notice->isVisible())
                notice->heard = true;
            return QAccessibleWidget::text(t);
        }
    };

    bool heard = false;
};

} // namespace

void Announce(QWidget* source, const QString& message)
{
    if (message.isEmpty() || !QAccessible::isActive())
        return;
    QWidget* window = source->window();
    if (auto* previous = dynamic_cast<Notice*>(
            window->findChild<QWidget*>(QLatin1String(Notice::Name), Qt::FindDirectChildrenOnly)))
        previous->Withdraw();
    auto* notice = new Notice(window, message);
    notice->show();
    notice->lower();
}

void InstallAnnouncements()
{
    QAccessible::installFactory(Notice::Accessible);
}

#endif
