#pragma once

#include "platform/Grid.h"

#include <QString>

#include <functional>

// Plain text on the system clipboard. The screens never report a clipboard failure: reading
// gives "" and writing does nothing when the clipboard cannot be had.
namespace platform {

QString clipboardText();
void setClipboardText(const QString &text);

// The paste command of every grid: a block of clipboard text written from the grid's selection
// into the cells that take data (Grid::setClip). A block that does not fit changes no cell and
// is refused with a message that gives its size and the room there is. Returns what the paste
// met; nothing was written unless the block has a row and fits.
Grid::ClipFit pasteBlock(Grid &grid, const QString &text,
                         const std::function<bool(int col)> &takesData = {});

// The clipboard command a key pressed on a grid stands for, by the key code and shift state the
// grid's KeyDown gives: Ctrl+C and Ctrl+Insert copy, Ctrl+X and Shift+Delete cut, Ctrl+V and
// Shift+Insert paste, as every grid a user knows takes them.
enum class ClipboardKey { None, Copy, Cut, Paste };
ClipboardKey clipboardKeyOf(int keyCode, int shift);

} // namespace platform
