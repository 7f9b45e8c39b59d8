/*
 * Starts a private X server, connects to it as an ordinary X client, and uses that one connection
 * both to look at other programs' windows and to send them fake input. Looking is done by polling:
 * the waiting methods repeat a query through QTest::qWaitFor until it holds or the time runs out,
 * so Qt's events go on being handled meanwhile. Input goes through the XTest extension, and XSync
 * pushes it out before anything is awaited. A Window is a snapshot, and its geometry is not
 * updated when the real window moves. Everything that talks to the server needs a connection, so
 * Started() has to be true first.
 */
#include "XSession.h"

#include "PrivateX.h"
#include "StopProcess.h"

#include <QTest>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Windows come and go while we look; a vanished one is not an error.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores this value; returning at all is what matters, since its default handler ends
    // the process.
    return 0;
}

} // namespace

XSession::XSession()
{
    displayName = StartPrivateX(server, {"-screen", "0", "1280x1024x24", "-br"});
    // The connection stays null here, which is how Started() reports the failure.
    if (displayName.isEmpty())
        return;
    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(IgnoreErrors);
    display = XOpenDisplay(displayName.toLatin1().constData());
    // A key held while its effect is awaited is one press, however long that takes.
    if (display)
        XAutoRepeatOff(display);
}

XSession::~XSession()
{
    // The connection goes before the server: closing it still exchanges data with the server, and
    // Xlib ends the process when a connection breaks.
    if (display)
        XCloseDisplay(display);
    StopProcess(server);
}

// Gives the text of a property of 8-bit items, or the number of items read for wider ones; empty
// if the window or the property is missing.
QString XSession::Property(unsigned long window, const char* name) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, rest = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    QString value;
    // The length counts 32-bit units, so at most 4096 bytes are read and a longer text is cut
    // there.
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, AnyPropertyType, &type, &format,
                           &items, &rest, &data) == Success &&
        data) {
        // An icon of 48x48 has 2 + 48 * 48 = 2306 items of 32 bits; the read stops at 1024 of
        // them, and "1024" is returned.
        if (format == 8)
            value = QString::fromUtf8(reinterpret_cast<char*>(data), int(items));
        else
            value = QString::number(items);
        XFree(data);
    }
    return value;
}

QList<XSession::Window> XSession::Windows() const
{
    QList<Window> windows;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are listed, in stacking order. A window that a window
    // manager has put inside a frame is not among them; WaitForActive() finds such a one.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // The query fails for a window that went after the tree was read. Override-redirect
        // windows are those such as menus and tooltips, which no window manager handles.
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.override_redirect)
            continue;
        Window w;
        w.id = children[i];
        w.geometry = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
        w.title = Property(children[i], "_NET_WM_NAME");
        windows << w;
    }
    if (children)
        XFree(children);
    return windows;
}

QProcessEnvironment XSession::ProgramEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName);
    // Both settings are needed on a Wayland desktop, where a program could otherwise open its
    // windows there instead of on this server.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

XSession::Window XSession::WaitFor(const QString& title, const QSize& size, int timeoutMs) const
{
    Window found;
    const bool seen = QTest::qWaitFor(
        [&] {
            // No break: if several windows match, the last one, and so the topmost, is taken. A
            // default QSize is invalid and matches every size.
            for (const Window& w : Windows())
                if (w.title == title && (!size.isValid() || w.geometry.size() == size))
                    found = w;
            return found.id != 0;
        },
        timeoutMs);
    return seen ? found : Window{};
}

bool XSession::WaitUntilGone(const Window& window, int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            // A window that is merely unmapped counts as gone too, as Windows() lists viewable
            // ones only.
            const QList<Window> all = Windows();
            return std::none_of(all.cbegin(), all.cend(),
                                [&](const Window& w) { return w.id == window.id; });
        },
        timeoutMs);
}

void XSession::Click(const Window& window, const QPoint& at) const
{
    const QPoint screen = window.geometry.topLeft() + at;
    // The pointer arrives first and rests a moment, so that the program can take in the move
    // before the press.
    XTestFakeMotionEvent(display, -1, screen.x(), screen.y(), CurrentTime);
    XSync(display, False);
    QTest::qWait(100);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

QImage XSession::Grab(const Window& window, const QRect& part) const
{
    // With the window at (100, 50), a part at (10, 20) is read from (110, 70) of the root. Since
    // the root is read, whatever covers the window is in the picture as well.
    const QRect area =
        part.isValid() ? part.translated(window.geometry.topLeft()) : window.geometry;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                             unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    // An area reaching off the screen is an X error, which the handler swallows; the caller then
    // gets a null image.
    if (!shot)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    // The server's pixels carry 24 bits of colour, so the top byte is filled in as opaque.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | quint32(XGetPixel(shot, x, y)));
    XDestroyImage(shot);
    return image;
}

void XSession::Close(const Window& window) const
{
    // This only asks: the program decides whether the window closes, so a caller that needs it
    // gone has to wait for that.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.id, False, NoEventMask, &event);
    XSync(display, False);
}

unsigned long XSession::TransientFor(const Window& window) const
{
    ::Window owner = 0;
    return XGetTransientForHint(display, window.id, &owner) ? owner : 0;
}

bool XSession::HasIcon(const Window& window) const
{
    // Icons are not 8-bit data, so Property() gives a count here, and any count is a non-empty
    // string.
    return !Property(window.id, "_NET_WM_ICON").isEmpty();
}

void XSession::Key(unsigned long keysym, Modifier modifier) const
{
    const unsigned int held = modifier == Shift     ? XKeysymToKeycode(display, XK_Shift_L)
                              : modifier == Control ? XKeysymToKeycode(display, XK_Control_L)
                              : modifier == Alt     ? XKeysymToKeycode(display, XK_Alt_L)
                                                    : 0;
    const unsigned int key = XKeysymToKeycode(display, keysym);
    // The modifier goes down before the key and up after it, so that both key events carry it. The
    // keysym only picks a key: XK_A without Shift types a small a.
    if (held)
        XTestFakeKeyEvent(display, held, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (held)
        XTestFakeKeyEvent(display, held, False, CurrentTime);
    XSync(display, False);
}

bool XSession::Hold(unsigned long keysym, const std::function<bool()>& until, int timeoutMs) const
{
    const unsigned int key = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XSync(display, False);
    // The key is released below whether or not the wait succeeded, so it never stays down for the
    // next step.
    const bool came = QTest::qWaitFor(until, timeoutMs);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XSync(display, False);
    return came;
}

void XSession::Type(const QString& text) const
{
    for (const QChar c : text) {
        // XStringToKeysym looks up names: a letter is its own name, but the blank is called
        // "space".
        Key(c == ' ' ? XK_space : XStringToKeysym(QString(c).toLatin1().constData()));
        // A person's pace, so that no listener merges or drops keys.
        QTest::qWait(30);
    }
}

unsigned long XSession::WindowProperty(unsigned long window, const char* name) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, rest = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False,
                           XA_WINDOW, &type, &format, &items, &rest, &data) == Success &&
        data) {
        // Xlib hands over 32-bit items as longs, which are 64 bits wide on most 64-bit systems,
        // hence the cast to unsigned long.
        if (format == 32 && items == 1)
            value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

QString XSession::WindowClass(const Window& window) const
{
    XClassHint hint{};
    if (!XGetClassHint(display, window.id, &hint))
        return {};
    const QString resourceClass = QString::fromUtf8(hint.res_class);
    // Both strings are allocated by Xlib and have to be freed, including the name that is not
    // used.
    XFree(hint.res_name);
    XFree(hint.res_class);
    return resourceClass;
}

QString XSession::CopiedText(const Window& window, int timeoutMs) const
{
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom into = XInternAtom(display, "BLATTKUNDE_COPIED", False);
    // Whatever the clipboard held before is no answer.
    const ::Window reader =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Our own window takes the clipboard first, so a change of owner shows that the copy has
    // happened.
    XSetSelectionOwner(display, clipboard, reader, CurrentTime);
    QString text;
    const bool copied = QTest::qWaitFor(
        [&] {
            // Asked again until the box has the keyboard.
            XSetInputFocus(display, window.id, RevertToParent, CurrentTime);
            Key(XK_c, Control);
            const ::Window owner = XGetSelectionOwner(display, clipboard);
            if (owner == None || owner == reader)
                return false;
            // The owner writes its text to a property of our window and then reports with
            // SelectionNotify; a property of None means that it refused.
            XConvertSelection(display, clipboard, utf8, into, reader, CurrentTime);
            XSync(display, False);
            XEvent event{};
            if (!QTest::qWaitFor(
                    [&] {
                        return XCheckTypedWindowEvent(display, reader, SelectionNotify, &event);
                    },
                    1000) ||
                event.xselection.property == None)
                return false;
            text = Property(reader, "BLATTKUNDE_COPIED");
            return !text.isEmpty();
        },
        timeoutMs);
    // Had nothing been copied, this also gives up the clipboard, which a destroyed window cannot
    // own.
    XDestroyWindow(display, reader);
    XSync(display, False);
    return copied ? text : QString();
}

bool XSession::HasWindowManager() const
{
    return WindowProperty(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK") != 0;
}

XSession::Window XSession::WaitForActive(const QString& title, int timeoutMs) const
{
    Window found;
    const bool seen = QTest::qWaitFor(
        [&] {
            const unsigned long active =
                WindowProperty(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
            XWindowAttributes attributes{};
            // The window may vanish between these queries; each then fails and the next round asks
            // afresh.
            if (!active || Property(active, "_NET_WM_NAME") != title ||
                !XGetWindowAttributes(display, active, &attributes) ||
                attributes.map_state != IsViewable)
                return false;
            int x = 0, y = 0;
            ::Window child = 0;
            // Inside a frame, the attributes' position is relative to that frame. With the frame
            // at (200, 100) and the contents at (4, 24) in it, this gives (204, 124), which
            // Click() and Grab() need.
            XTranslateCoordinates(display, active, DefaultRootWindow(display), 0, 0, &x, &y,
                                  &child);
            found = {active, QRect(x, y, attributes.width, attributes.height), title};
            return true;
        },
        timeoutMs);
    return seen ? found : Window{};
}
