#include "platform/PointerMover.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Qt GUI's entry for mouse input coming from outside the window system; Qt's own test library
// feeds its mouse clicks through it. Events given to it take the whole path of real input
// inside this process and nowhere else.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace platform {

namespace {

QPoint g_position;
bool g_moved = false;
bool g_platformMoves = false;
QPointer<QWidget> g_aimedWindow;
QPointer<QWindow> g_pressWindow;
Qt::MouseButtons g_buttons;

int timestamp() {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return static_cast<int>(clock.elapsed());
}

bool takesClickAt(const QWidget *w, const QPoint &global) {
    return w && w->isVisible() && w->windowHandle() && w->geometry().contains(global);
}

// The program's window that lies on top at a point: an open popup, then a modal window, then
// the window the demonstration aimed into, then the active window, then any other.
QWidget *windowAt(const QPoint &global) {
    const QList<QWidget *> preferred = {QApplication::activePopupWidget(),
                                        QApplication::activeModalWidget(), g_aimedWindow.data(),
                                        QApplication::activeWindow()};
    for (QWidget *w : preferred)
        if (takesClickAt(w, global))
            return w;
    const QList<QWidget *> all = QApplication::topLevelWidgets();
    for (QWidget *w : all)
        if (takesClickAt(w, global))
            return w;
    return nullptr;
}

void deliver(QEvent::Type type, const QPoint &global) {
    QWindow *window = nullptr;
    if (type == QEvent::MouseButtonRelease && g_pressWindow) {
        // The window that took the press takes the release, wherever the pointer is now.
        window = g_pressWindow;
    } else if (QWidget *w = windowAt(global)) {
        window = w->windowHandle();
    }
    if (type == QEvent::MouseButtonPress) {
        g_buttons |= Qt::LeftButton;
        g_pressWindow = window;
    } else {
        g_buttons &= ~Qt::LeftButton;
        g_pressWindow = nullptr;
    }
    if (!window)
        return;
    qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(global)), QPointF(global), g_buttons,
                        Qt::LeftButton, type, QGuiApplication::keyboardModifiers(), timestamp());
}

void post(QEvent::Type type) {
    const QPoint at = pointerPosition();
    QTimer::singleShot(0, qApp, [type, at] { deliver(type, at); });
}

} // namespace

void movePointer(const QPoint &globalPixels, const QWidget *over) {
    g_position = globalPixels;
    g_moved = true;
    g_aimedWindow = over ? const_cast<QWidget *>(over->window()) : nullptr;
    QCursor::setPos(globalPixels);
    g_platformMoves = QCursor::pos() == globalPixels;
}

QPoint pointerPosition() {
    return g_moved && !g_platformMoves ? g_position : QCursor::pos();
}

void pressLeftButton() {
    post(QEvent::MouseButtonPress);
}

void releaseLeftButton() {
    post(QEvent::MouseButtonRelease);
}

} // namespace platform
