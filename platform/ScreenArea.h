#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

// The part of the display that windows may take (the work area, without the desktop's panels)
// and the placing of whole windows inside it. A window's frame (caption bar and borders) counts:
// a window is inside when its frame is.
namespace platform {

// The work area of the screen that shows `window` (the primary screen when it has none yet).
QRect availableScreenArea(const QWidget *window = nullptr);

// The frame around a top-level window: as the window system reports it once the window is framed,
// and never less than `nominal`. Before then `nominal` stands in, or when it is empty a frame of
// the usual size (a caption bar and thin borders), so that a window placed before it is shown is
// not pushed off the screen by its own frame.
QMargins windowFrame(const QWidget *window, const QMargins &nominal = {});

// Centres the window, frame included, on the work area.
void centreOnScreen(QWidget *window, const QMargins &nominalFrame = {});
// Centres the window on `over` (another window), then keeps it inside the work area.
void centreOver(QWidget *window, const QWidget *over, const QMargins &nominalFrame = {});
// Moves the window the least distance that brings it, frame included, inside the work area. A
// window larger than the area is made smaller when its size may change; otherwise its top-left
// corner stays in the area, so its caption bar can always be reached.
void keepInsideScreen(QWidget *window, const QMargins &nominalFrame = {});

// Where a window whose frame is `outer` big stands clear of another window's frame `avoid`,
// wholly inside `area`, `gap` pixels from it: beside it on the right, else on the left (level
// with its top), else below it, else above it (in line with its left), each moved along that
// side as far as the area needs. Nothing when no side has room.
std::optional<QPoint> placeClearOf(const QSize &outer, const QRect &avoid, const QRect &area,
                                   int gap);

} // namespace platform
