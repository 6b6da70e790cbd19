#pragma once

#include "platform/PrintTarget.h"

#include <QSizeF>

#include <functional>

class QWidget;

// Printing the image of a whole screen: what the user sees, as one page of the printer.
namespace platform {

class PrinterTarget;

// The screen's client area at its present size (which may exceed the display), one of its pixels
// to 15 twips of paper, from the paper's top-left corner, on a page of its own; then the document
// is ended. Hidden controls do not appear. Without a printer argument it goes to the current
// printer.
PrintResult printScreen(QWidget *screen);
PrintResult printScreen(QWidget *screen, PrinterTarget &printer);

// The same image, made smaller as a whole where it is wider or taller than the page so that it
// stays on the page whole; a screen that fits is printed at its size. The screen itself keeps
// its size and layout.
PrintResult printScreenWithinPage(QWidget *screen);
PrintResult printScreenWithinPage(QWidget *screen, PrinterTarget &printer);

// The size a screen takes to fill one page of the current printer: 213 × 297 mm
// (12077.1 × 16839.9 twips) in portrait, the two swapped in landscape.
QSizeF screenPageSizeTwips();

// Gives the screen the page's size, lets arrange() place its contents for the page (centre a
// frame, hide bars), prints it with printScreen() and gives the screen back its own size, on
// every path. Whatever arrange() changed besides the size is the caller's to put back. An
// arrange() that makes the screen larger than the page (contents that do not fit) has it printed
// with printScreenWithinPage(), smaller as a whole.
PrintResult printScreenFittedToPage(QWidget *screen, const std::function<void()> &arrange = {});

} // namespace platform
