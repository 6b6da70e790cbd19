#pragma once

class QWidget;

namespace platform {
class Form;
}

// The standard frame of a step screen.
namespace basFrameAll {

// Gives the screen the standard step size (10000 x 6250 twips) centred on the display, fills
// the room between the toolbar and the screen's StatusBar1 with the frame, and places the title
// label inside it at `labelTop`: mode 1 centred in the frame, mode 2 at left 100, any other
// mode where it is. `overlap` lets the frame reach that far up over the toolbar.
void LayoutStepFrame(platform::Form &screen, QWidget &frame, QWidget &label, QWidget &toolbar,
                     double labelTop, float overlap, int mode);

} // namespace basFrameAll
