#pragma once

#include <QString>

// Plain text on the system clipboard. The screens never report a clipboard failure: reading
// gives "" and writing does nothing when the clipboard cannot be had.
namespace platform {

QString clipboardText();
void setClipboardText(const QString &text);

} // namespace platform
