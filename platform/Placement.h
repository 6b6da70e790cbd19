#pragma once

class QWidget;

// Every screen places its controls in twips relative to the control's container (the screen's
// client area, a frame, a toolbar, a picture box). These helpers are the one place where twips
// become pixels, so every screen rounds the same way: half to even, 15 twips per pixel. A size
// read back is the pixel size in twips, as the screens' layouts expect ("as the control
// reports it").
namespace platform {

double leftTwips(const QWidget *w);
double topTwips(const QWidget *w);
double widthTwips(const QWidget *w);
double heightTwips(const QWidget *w);

// The setters return false and change nothing when the value cannot be applied (a negative
// size, a value beyond the pixel range); the screens skip such a statement and go on.
bool setLeftTwips(QWidget *w, double left);
bool setTopTwips(QWidget *w, double top);
bool setWidthTwips(QWidget *w, double width);
bool setHeightTwips(QWidget *w, double height);
bool moveTwips(QWidget *w, double left, double top);
bool setGeometryTwips(QWidget *w, double left, double top, double width, double height);

// A control aligned to the top or bottom of its container (a toolbar, a status bar) takes the
// container's full width and stacks at that edge in the order it was aligned; a hidden one
// takes no room. The container re-places them whenever its size changes, also while the screen
// is hidden, so a load handler reads the final geometry.
enum class Align { None, Top, Bottom };
void setAlign(QWidget *w, Align align);
Align align(const QWidget *w);
// Re-place the aligned children of a container now; the setters above call it.
void placeAlignedChildren(QWidget *container);

} // namespace platform
