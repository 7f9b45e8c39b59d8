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
#include <QRect>

namespace {

// Orca 43 flashes on the braille display the text of the labels inside a notification that
// appears, leaving out those its name already holds. So the message is there twice: as the
// notification's name, which is spoken, and as the text of a line inside it without a name of
// its own, which is not spoken but shown; its text ends in the blank that ends a line, so that
// it is not the name. Nothing of it paints.
class NoticeLine : public QWidget
{
public:
    NoticeLine(QWidget* notice, const QString& message)
        : QWidget(notice), line(message + QLatin1Char(' '))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }

    static QAccessibleInterface* Accessible(QObject* object)
    {
        if (auto* noticeLine = dynamic_cast<NoticeLine*>(object))
            return new Shown(noticeLine);
        return nullptr;
    }

private:
    // A label with a text and no name: read, never spoken.
    class Shown : public QAccessibleWidget, public QAccessibleTextInterface
    {
    public:
        explicit Shown(NoticeLine* noticeLine)
            : QAccessibleWidget(noticeLine, QAccessible::StaticText)
        {
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
        }
        QString text(int startOffset, int endOffset) const override
        {
            return Line().mid(startOffset, endOffset - startOffset);
        }
        int characterCount() const override { return int(Line().size()); }
        void selection(int, int* startOffset, int* endOffset) const override
        {
            *startOffset = *endOffset = 0;
        }
        int selectionCount() const override { return 0; }
        void addSelection(int, int) override {}
        void removeSelection(int) override {}
        void setSelection(int, int, int) override {}
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override {}
        QRect characterRect(int) const override { return {}; }
        int offsetAtPoint(const QPoint&) const override { return -1; }
        void scrollToSubstring(int, int) override {}
        QString attributes(int offset, int* startOffset, int* endOffset) const override
        {
            *startOffset = *endOffset = offset;
            return {};
        }

    private:
        const QString& Line() const { return static_cast<NoticeLine*>(widget())->line; }
    };

    const QString line;
};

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
        new NoticeLine(this, message);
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
        return NoticeLine::Accessible(object);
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
