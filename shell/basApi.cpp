/*
 * Plays the pointer's part in the demonstration. Positions are worked out in twips, turned into
 * whole pixels of a window and then into screen coordinates for the platform's pointer mover; the
 * overloads for a screen pass on its client area. Points on a drawn element go through the picture
 * box's scale instead. The shared script at the end keeps no state of its own: the caller owns the
 * step and the timer, and each tick advances them.
 */
#include "shell/basApi.h"

#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "platform/PointerMover.h"
#include "platform/Timer.h"

#include <QRectF>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace basApi {

int AutoRunCase = 0;

namespace {

// Twips to pixels, rounded to the nearest with halves to even, as 32-bit integers.
std::optional<int> toPixels(double twips) {
    const double pixels = std::nearbyint(twips / platform::TwipsPerPixel);
    // A zero divisor in a caller can make the position infinite or not a number. The finite test
    // is needed because a comparison with a non-number is false and would let it through to the
    // cast.
    if (!std::isfinite(pixels) || pixels < std::numeric_limits<int32_t>::min() ||
        pixels > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(pixels);
}

} // namespace

void MoveCursorToPoint(QWidget *window, double x, double y) {
    const auto px = toPixels(x);
    const auto py = toPixels(y);
    // One unusable coordinate cancels the whole move; the pointer is not moved along the other
    // axis alone.
    if (!window || !px || !py)
        return;
    platform::movePointer(window->mapToGlobal(QPoint(*px, *py)), window);
}

void MoveCursorToPoint(platform::Form &window, double x, double y) {
    MoveCursorToPoint(window.client(), x, y);
}

void MoveCursorToControlPart(QWidget *window, const QWidget *control, double dx, double dy,
                             double xdiv, double ydiv) {
    // For a control at Left 600 and 1200 wide, xdiv = 2 and dx = 0 give x = 600 + 600 = 1200, its
    // middle.
    MoveCursorToPoint(window,
                      platform::leftTwips(control) + platform::widthTwips(control) / xdiv + dx,
                      platform::topTwips(control) + platform::heightTwips(control) / ydiv + dy);
}

void MoveCursorToControlPart(platform::Form &window, const QWidget *control, double dx, double dy,
                             double xdiv, double ydiv) {
    MoveCursorToControlPart(window.client(), control, dx, dy, xdiv, ydiv);
}

void MoveCursorToControlOffset(QWidget *window, const QWidget *control, double dx, double dy) {
    MoveCursorToPoint(window, platform::leftTwips(control) + dx, platform::topTwips(control) + dy);
}

void MoveCursorToControlOffset(platform::Form &window, const QWidget *control, double dx,
                               double dy) {
    MoveCursorToControlOffset(window.client(), control, dx, dy);
}

void MoveCursorToElementPart(platform::PictureBox *box, const QRectF &element, double dx, double dy,
                             double xdiv, double ydiv) {
    if (!box)
        return;
    const double x = element.left() + element.width() / xdiv + dx;
    const double y = element.top() + element.height() / ydiv + dy;
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const QPointF pixels = box->toWidget(x, y);
    // The limit keeps the values well within what the integer point below can hold.
    if (!std::isfinite(pixels.x()) || !std::isfinite(pixels.y()) || std::abs(pixels.x()) > 1e6 ||
        std::abs(pixels.y()) > 1e6)
        return;
    platform::movePointer(box->mapToGlobal(pixels.toPoint()), box);
}

void LeftButtonDown() {
    platform::pressLeftButton();
}

void LeftButtonUp() {
    platform::releaseLeftButton();
}

void PlayOpenConfirmNext(platform::Form &screen, const QWidget *toolbar, const QWidget *confirm,
                         const QWidget *next, platform::Timer &timer, int &step) {
    // Checked on every tick, so ending the demonstration also ends a script under way, and the
    // step returns to 0 for the next one.
    if (AutoRunCase < 1 || AutoRunCase > 4) {
        timer.setEnabled(false);
        step = 0;
        return;
    }
    // A script that starts at step 0 spends its first tick idle in the default branch. Press and
    // release fall in separate ticks, after the one that moves the pointer.
    switch (step) {
    case 1: // onto "OPEN"
        MoveCursorToControlOffset(screen, toolbar, 175, 165);
        break;
    case 2:
    case 5:
    case 8:
        LeftButtonDown();
        break;
    case 3:
        LeftButtonUp();
        // The step is still raised to 4 below, so the script goes on with the confirm button once
        // the timer is switched on again.
        timer.setEnabled(false);
        break;
    case 4:
        if (confirm)
            MoveCursorToControlPart(screen, confirm, 0, 0, 2, 2);
        break;
    case 6:
    case 9:
        LeftButtonUp();
        break;
    case 7:
        MoveCursorToControlPart(screen, next, 0, 0, 2, 2);
        break;
    default:
        break;
    }
    // Steps 10 to 13 do nothing; the tick that raises 13 to 14 ends the script.
    if (++step > 13) {
        timer.setEnabled(false);
        step = 0;
    }
}

} // namespace basApi
