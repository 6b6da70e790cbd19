#pragma once

#include "platform/Grid.h"

#include <QString>

// Plain text on the system clipboard. The screens never report a clipboard failure: reading
// gives "" and writing does nothing when the clipboard cannot be had.
namespace platform {

QString clipboardText();
void setClipboardText(const QString &text);

// The paste command of every grid: a block of clipboard text written from the grid's selection
// (Grid::setClip). A block that does not fit changes no cell and is refused with a message that
// gives its size and the room there is. Returns what the paste met; nothing was written unless
// the block has a row and fits.
Grid::ClipFit pasteBlock(Grid &grid, const QString &text);

} // namespace platform
