#pragma once

// The look of the screens' controls where it differs from the desktop's own style.
namespace platform {

// Frames with a caption (the group boxes) draw their border through the middle of the caption,
// with the caption set a little in from the left edge, so that the controls placed inside a
// frame by their distance from its top edge lie inside the border, as the screens were laid out.
// Called once at start-up, after the application object exists.
void installScreenStyle();

} // namespace platform
