#pragma once

#include "Announcement.h"

#include <QAccessible>
#include <QStringList>

// What a screen reader is told unasked, in order: every announcement as the accessibility
// events carry it to the platform, and apart from them what gets the keyboard, by its name and
// description. Each event goes on to the handler it would have reached.
class HeardAnnouncements
{
public:
    HeardAnnouncements()
    {
        heard = &messages;
        focus = &focused;
        replaced = QAccessible::installUpdateHandler(&Listen);
    }
    ~HeardAnnouncements()
    {
        QAccessible::installUpdateHandler(replaced);
        heard = nullptr;
    }
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    const QStringList& Heard() const { return messages; }
    // What was heard since the last time this was asked.
    QStringList Take() { return std::exchange(messages, {}); }
    // "name: description" of every control that got the keyboard since the last time asked.
    QStringList TakeFocused() { return std::exchange(focused, {}); }
    const QStringList& Focused() const { return focused; }

private:
    static void Listen(QAccessibleEvent* event)
    {
        if (heard && event->type() == QAccessible::Focus) {
            if (QAccessibleInterface* target = event->accessibleInterface())
                *focus << target->text(QAccessible::Name) + ": " +
                              target->text(QAccessible::Description);
        }
        if (heard) {
#if BLATTKUNDE_QT_ANNOUNCES
            if (event->type() == QAccessible::Announcement)
                *heard << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
            // A notification that appears is spoken.
            QAccessibleInterface* source = event->accessibleInterface();
            if (event->type() == QAccessible::ObjectShow && source &&
                source->role() == QAccessible::Notification)
                *heard << source->text(QAccessible::Name);
#endif
        }
        // Passed on as if this handler were not there.
        QAccessible::installUpdateHandler(replaced);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&Listen);
    }

    QStringList messages, focused;
    static inline QStringList* heard = nullptr;
    static inline QStringList* focus = nullptr;
    static inline QAccessible::UpdateHandler replaced = nullptr;
};
