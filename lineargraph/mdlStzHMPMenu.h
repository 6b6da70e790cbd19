#pragma once

#include "platform/PrintTarget.h"

class LinearGraphForm;

// The file commands of both linear-graph screens and their page print.
namespace mdlStzHMPMenu {

// Command 1 open, 2 overwrite, 3 save as, 4 print, 5 to the top screen, 7 exit; others nothing.
void DispatchGraphFileMenu(int command, LinearGraphForm &screen);
// Prints the screen as one page fitted to the printer's paper, without its bars and next
// button, and puts the screen back as it was.
platform::PrintResult PrintFormFittedToPage(LinearGraphForm &screen);

} // namespace mdlStzHMPMenu
