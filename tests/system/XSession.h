#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>

// A private Xvfb server and the few things a learner does on it: find a window by its title,
// click, look, close. Everything it starts is stopped when it goes.
class XSession
{
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Started() const { return display != nullptr; }
    QString DisplayName() const { return displayName; }
    // The environment in which a program shows its windows on this server and nowhere else.
    QProcessEnvironment ProgramEnvironment() const;

    struct Window
    {
        unsigned long id = 0;
        QRect geometry; // on the screen
        QString title;
    };
    // The mapped top-level windows, bottom to top.
    QList<Window> Windows() const;
    // Waits for a mapped window with this title that matches the size, if one is given.
    Window WaitFor(const QString& title, const QSize& size = {}, int timeoutMs = 15000) const;
    bool WaitUntilGone(const Window& window, int timeoutMs = 10000) const;

    void Click(const Window& window, const QPoint& at) const;
    // The window's contents as they are on the screen, all of them or a part.
    QImage Grab(const Window& window, const QRect& part = {}) const;
    // What the window manager's close box does.
    void Close(const Window& window) const;
    unsigned long TransientFor(const Window& window) const;
    // The class of the window's WM_CLASS, which docks pair with a desktop entry; Qt writes it
    // in UTF-8.
    QString WindowClass(const Window& window) const;
    bool HasIcon(const Window& window) const;

    // The keyboard, as the focused window gets it: one key (an X keysym), with Shift or Alt held
    // if asked, or a text of lower-case letters and spaces.
    enum Modifier
    {
        NoModifier,
        Shift,
        Control,
        Alt
    };
    void Key(unsigned long keysym, Modifier modifier = NoModifier) const;
    // One key held down until what it brings about has come, as a person holds a key while the
    // screen reader answers, for at most timeoutMs; true if it came. Orca 51 runs a command a
    // moment after the press, and a release it has seen before then ends its flat review.
    bool Hold(unsigned long keysym, const std::function<bool()>& until, int timeoutMs) const;
    void Type(const QString& text) const;
    // What the window gives for Ctrl+C, as a learner copies a message box's text to pass it on;
    // empty if nothing comes in time.
    QString CopiedText(const Window& window, int timeoutMs = 10000) const;
    // Whether a window manager has announced itself on the root window (EWMH).
    bool HasWindowManager() const;
    // Waits until the window manager gives the keyboard to a window with this title; its
    // geometry is that of its contents, on the screen, without the frame.
    Window WaitForActive(const QString& title, int timeoutMs = 15000) const;

private:
    QString Property(unsigned long window, const char* name) const;
    unsigned long WindowProperty(unsigned long window, const char* name) const;

    QProcess server;
    QString displayName;
    struct _XDisplay* display = nullptr;
};
