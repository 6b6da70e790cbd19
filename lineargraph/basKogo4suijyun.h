#pragma once

#include <optional>

class LinearGraphForm;

// The clean-up of the level table when the linear graph is decided: the columns that carry no
// factor of their own (absorbed, interaction and error columns) are emptied, and the array
// screen shows the result.
namespace basKogo4suijyun {

// Columns whose node box is hidden (taken by a four-level, three-level or nested entry).
void ClearHiddenNodeColumns(LinearGraphForm &screen);
// Columns whose node holds exactly two half-width capitals (an interaction).
void ClearInteractionColumns(LinearGraphForm &screen);
// Columns whose node holds exactly "e" (an error column).
void ClearErrorColumns(LinearGraphForm &screen);

// The array column (0 to 6) of an analysis-of-variance row: its symbol, less one leading "R",
// against the array screen's headings; the last equal heading wins. 0 when the symbol is empty
// or equals no heading.
int ArrayColumnOfAnovaRow(int row);
// The same lookup for readers of level data: nothing when the symbol is empty or equals no
// heading, so that such a row is passed over instead of being read through column 0.
std::optional<int> FindArrayColumnOfAnovaRow(int row);
// The last analysis-of-variance row whose symbol is the heading of the array column; 0 when the
// heading is empty or no row has it.
int AnovaRowOfArrayColumn(int column);

} // namespace basKogo4suijyun
