#pragma once

#include <QString>

#include <array>

// Nesting marks of pseudo-factors in the analysis-of-variance table: a linear-graph entry such
// as "aB2C2" nests B under level 1 and C under level 2 of A. Column 9 of the table then shows
// "#" on the parent's row and "A1" / "A2" on the rows of the nested factors (with an outer
// factor "#", "RA1" and "RA2" on their R rows).
namespace basSecond8 {

void MarkSecondaryRowsInAnova();

// The significant parents of nested factors, whose levels the evaluation screen steps through
// one estimate each: entries 1 to CompositeRowCount (at most 7) hold the parent's symbol in the
// table and its level count (2 or 3).
extern int CompositeRowCount;
extern std::array<QString, 8> CompositeRowNames;
extern std::array<int, 8> CompositeRowLevels;
// Lists the marked rows with the parent mark "#", afresh at every call: with an outer factor a
// parent significant at the outer levels once, as its outer row, otherwise as its inner row.
void CollectCompositeRows();
// Whether a row above the second error row has the symbol "R" + symbol and a significance mark.
bool IsOuterVersionMarked(const QString &symbol);

// A copy of the level-mean grid (rows and columns from 1) and of the effective degrees of
// freedom beside it, as the hand-over wrote them; the compare step of the evaluation screen
// writes it back so that the old levels start from the first level means.
void SaveEstimateGrid();
void RestoreEstimateGrid();

} // namespace basSecond8
