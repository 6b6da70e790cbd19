#pragma once

class LinearGraphForm;

// Input guards shared by several steps.
namespace mdlProTect {

// -1 while a file, a plan or an undo snapshot is written back into the screens, so that the
// handlers that must not react to restored texts stay quiet; 0 otherwise.
extern int LoadingFlag;
// 1 when the last confirm of a linear graph found a visible node box left blank, else 0.
extern int BlankSymbolError;

// Reports the visible blank node boxes of the screen by column number and sets
// BlankSymbolError; never stops the caller.
void CheckBlankFactorSymbols(LinearGraphForm &screen);

} // namespace mdlProTect
