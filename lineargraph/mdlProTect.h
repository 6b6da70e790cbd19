#pragma once

#include <QStringList>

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

// The evaluation screen's stars of a picked level-mean row: column 1 (new levels) or 2 (old
// levels) of the level-mark grid gets "*" on every row whose label is one of the row's first
// three components (R1A1B2: R1, A1, B2) or a combination of them in order (R1A1, R1B2, A1B2,
// R1A1B2).
void MarkInteractionComponents(int column, int row);
// The labels MarkInteractionComponents stars for a label.
QStringList InteractionComponentLabels(const QString &label);

} // namespace mdlProTect
