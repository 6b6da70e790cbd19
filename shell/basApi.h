#pragma once

class QRectF;
class QWidget;

namespace platform {
class Form;
class PictureBox;
class Timer;
} // namespace platform

// The pointer mover of the guided demonstration: the demonstration timers move the pointer to a
// point of a control and press and release the left button there.
//
// The window argument is a window of the program: a screen (its client area, below the menu
// bar) or a container control such as a picture box or a toolbar; the point is in twips in
// that window's client area. A control's Left and Top are taken as the control reports them,
// relative to its own container: a caller whose control sits in another container adds that
// container's offset or passes the container as the window.
namespace basApi {

// The worked example the demonstration plays, 1 to 4; 0 when none runs. Demonstration timers
// act only while it is 1 to 4.
extern int AutoRunCase;

// x = Left + Width / xdiv + dx, y = Top + Height / ydiv + dy (xdiv = ydiv = 2: the middle).
void MoveCursorToControlPart(QWidget *window, const QWidget *control, double dx, double dy,
                             double xdiv, double ydiv);
void MoveCursorToControlPart(platform::Form &window, const QWidget *control, double dx, double dy,
                             double xdiv, double ydiv);
void MoveCursorToPoint(QWidget *window, double x, double y);
void MoveCursorToPoint(platform::Form &window, double x, double y);
// x = Left + dx, y = Top + dy.
void MoveCursorToControlOffset(QWidget *window, const QWidget *control, double dx, double dy);
void MoveCursorToControlOffset(platform::Form &window, const QWidget *control, double dx,
                               double dy);

// The same on an element drawn on a graph's picture box (a level name): the element's place is
// in the box's own scale, which the box maps to its pixels, so its scale origin needs no
// correction by the caller. x = left + width / xdiv + dx, y = top + height / ydiv + dy.
void MoveCursorToElementPart(platform::PictureBox *box, const QRectF &element, double dx, double dy,
                             double xdiv, double ydiv);

// The left button goes down, or up, where the pointer is; the program handles it once the
// calling tick has returned.
void LeftButtonDown();
void LeftButtonUp();

// One tick of the script the file-opening step screens share, a second a tick: the pointer to
// the toolbar's "OPEN" button (175, 165 twips into the toolbar), a click that opens the worked
// example's file and switches the timer off (the file's reader switches it on again), then a
// click on the confirm button and one on next, four idle ticks, and the timer off with the step
// back at 0. `confirm` may be null for a screen that goes next without confirming. While no
// worked example plays the timer goes off at once, so a later demonstration never resumes a
// script half run.
void PlayOpenConfirmNext(platform::Form &screen, const QWidget *toolbar, const QWidget *confirm,
                         const QWidget *next, platform::Timer &timer, int &step);

} // namespace basApi
