#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs `work` once, as soon as `window` has been painted for the first time and the paint has
// reached the screen: the way to build what a window does not show without making the user wait
// for it before seeing anything. Nothing runs when the window goes away unpainted; a caller that
// needs the work done by some later moment does it then itself (see the caller's own guard).
void runAfterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace platform
