/*
 * Works out where a window goes from three rectangles: the screen's work area, the window's size
 * and the frame around it. The centring functions move the window first and leave the limits to
 * keepInsideScreen(), which may shrink it or move it again. placeClearOf() touches no window and
 * just computes a position for the caller to use.
 */
#include "platform/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

QRect availableScreenArea(const QWidget *window) {
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The fixed size serves when there is no screen at all.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

QMargins windowFrame(const QWidget *window, const QMargins &nominal) {
    // Until a window manager has framed the window, a frame of the usual size stands in.
    const QMargins usual(4, 26, 4, 4);
    const QMargins assumed = nominal.isNull() ? usual : nominal;
    if (!window)
        return assumed;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins reported(inner.left() - outer.left(), inner.top() - outer.top(),
                            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // No margins at all means either not framed yet or frameless by choice, and the flag tells
    // them apart. With an empty nominal, an unframed window is given 4, 26, 4, 4, a frameless one
    // gets zeros, and a reported 1, 30, 1, 1 is used as it is.
    const bool framed = reported != QMargins() || window->windowFlags() & Qt::FramelessWindowHint;
    const QMargins floor = framed ? nominal : assumed;
    return {std::max(floor.left(), reported.left()), std::max(floor.top(), reported.top()),
            std::max(floor.right(), reported.right()), std::max(floor.bottom(), reported.bottom())};
}

void centreOnScreen(QWidget *window, const QMargins &nominalFrame) {
    if (!window)
        return;
    const QRect area = availableScreenArea(window);
    const QMargins frame = windowFrame(window, nominalFrame);
    // An 800 x 600 window with the usual frame counts as 808 x 630, so on a 1920 x 1040 area at 0,
    // 0 it goes to 556, 205.
    const QSize outer = window->size().grownBy(frame);
    // A window's position is that of its frame's top-left corner.
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
    keepInsideScreen(window, nominalFrame);
}

void centreOver(QWidget *window, const QWidget *over, const QMargins &nominalFrame) {
    if (!window)
        return;
    if (!over || !over->isVisible()) {
        centreOnScreen(window, nominalFrame);
        return;
    }
    const QRect target = over->frameGeometry();
    const QMargins frame = windowFrame(window, nominalFrame);
    const QSize outer = window->size().grownBy(frame);
    window->move(target.left() + (target.width() - outer.width()) / 2,
                 target.top() + (target.height() - outer.height()) / 2);
    keepInsideScreen(window, nominalFrame);
}

std::optional<QPoint> placeClearOf(const QSize &outer, const QRect &avoid, const QRect &area,
                                   int gap) {
    // Also guarantees that the last left and top edges are not before the first, which std::clamp
    // requires.
    if (outer.width() > area.width() || outer.height() > area.height())
        return std::nullopt;
    // The range of left (top) edges that keep the window inside the area.
    const int lastLeft = area.right() + 1 - outer.width();
    const int lastTop = area.bottom() + 1 - outer.height();
    const int level = std::clamp(avoid.top(), area.top(), lastTop);
    const int inLine = std::clamp(avoid.left(), area.left(), lastLeft);
    // In order of preference. With a gap of 8, a window 300 wide beside one spanning 1400 to 1799
    // on a 1920 wide area would start at 1808, past the last left edge of 1620, so it goes left to
    // 1092.
    const QPoint candidates[] = {
        {avoid.right() + 1 + gap, level},
        {avoid.left() - gap - outer.width(), level},
        {inLine, avoid.bottom() + 1 + gap},
        {inLine, avoid.top() - gap - outer.height()},
    };
    for (const QPoint &place : candidates)
        if (place.x() >= area.left() && place.x() <= lastLeft && place.y() >= area.top() &&
            place.y() <= lastTop)
            return place;
    return std::nullopt;
}

void keepInsideScreen(QWidget *window, const QMargins &nominalFrame) {
    if (!window)
        return;
    const QRect area = availableScreenArea(window);
    const QMargins frame = windowFrame(window, nominalFrame);

    // Too large: a window that may be resized gives up the excess.
    QSize size = window->size();
    const QSize room = area.size().shrunkBy(frame);
    const bool resizable = window->minimumSize() != window->maximumSize();
    if (resizable && (size.width() > room.width() || size.height() > room.height())) {
        // The minimum size is applied last and wins, so the window can still be larger than the
        // room.
        size = size.boundedTo(room).expandedTo(window->minimumSize());
        window->resize(size);
    }

    const QSize outer = size.grownBy(frame);
    int left = window->x();
    int top = window->y();
    // Right and bottom limits come first so that left and top have the last word: a frame 2000
    // wide on a 1920 wide area is pulled to -80, then back to 0.
    left = std::min(left, area.right() + 1 - outer.width());
    top = std::min(top, area.bottom() + 1 - outer.height());
    left = std::max(left, area.left());
    top = std::max(top, area.top());
    if (QPoint(left, top) != window->pos())
        window->move(left, top);
}

} // namespace platform
