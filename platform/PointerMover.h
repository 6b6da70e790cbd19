#pragma once

#include <QPoint>

class QWidget;

// The pointer of the guided demonstration. It moves the system pointer where the platform lets
// a program do so and always remembers where it was put, so the demonstration works the same
// under a compositor that refuses pointer warps and on the offscreen display of the tests.
//
// Button presses and releases are delivered inside the process, to this program's own window
// under the pointer, through the same path as the window system's mouse input: the widget
// under the point receives them, takes the focus by its focus policy (so the control that had
// the focus loses it first), a screen behind a modal one receives nothing, and a release goes
// to the window that received the press. Nothing ever reaches another program; a press where
// no window of the program is falls on nothing.
namespace platform {

// Puts the pointer at a point of the screen, in pixels. `over`, when given, is the window the
// caller aims into; a click at that point goes to it unless a popup or a modal window of the
// program lies over the point.
void movePointer(const QPoint &globalPixels, const QWidget *over = nullptr);
// Where the pointer is: the system's pointer where the platform reports it as moved, else the
// point last moved to.
QPoint pointerPosition();

// The left button goes down, or up, at the pointer's position at the time of the call. The
// event is handled once control returns to the event loop, after the caller (a timer tick) has
// finished.
void pressLeftButton();
void releaseLeftButton();

} // namespace platform
