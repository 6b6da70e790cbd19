#pragma once

#include <QString>

#include <optional>

namespace platform {
class Grid;
}

// Completing a selection of the evaluation screen. A picked cell mean contains the effects of
// every factor its label names (A1B2 holds A1 and B2 besides A×B; R1A1B2 holds A1B2, R1A1, R1B2,
// A1 and B2). Completion appends the columns that leave each effect in the estimate once when
// it is significant and not at all when it is not, then the mean columns:
//   1. a picked outer two-factor cell loses its two-factor cell when that interaction is not
//      significant;
//   2. its outer cells are subtracted wholly where their interaction with the outer factor is
//      not significant, and as often as they repeat where it is;
//   3. every main-effect level in the cells is brought to a net coefficient of 1 (significant)
//      or 0 (not significant).
// Effects of factors without a significance mark are read from the back data, the others from
// the level-mean grid.
namespace mdlKTHKoGoChoSe {

// flxGridS. Returns false when a value the columns need is missing: the message has been shown
// and the grid is as it was.
bool CompleteNewLevelSelection(platform::Grid &termGrid);

// The completion of either term grid (flxGridS for the new levels, flxGridR for the old), closed
// by the given writer of the mean columns; the multi-value path closes with its own. A value a
// column needs and cannot find is said, and the grid is left as it was (false).
bool CompleteSelection(platform::Grid &termGrid, bool newLevels, void (*appendMeanColumns)());

// Whether the completion would write a compensating column (passes 1 to 3, the mean columns
// aside) to the terms as they stand. Nothing is written and no back data is added.
bool CompensatingColumnsDue(platform::Grid &termGrid, bool newLevels);

// 1 when the last analysis-of-variance row with the symbol carries an evaluation mark, 0 when
// its mark is empty, no value when no row has the symbol (which counts as not significant).
std::optional<int> IsFactorSignificant(const QString &symbol);
// The last analysis-of-variance row with the symbol and an empty mark; 0 when none.
int FindUnmarkedFactorRow(const QString &symbol);
// The number shown for a label in a level grid (the last row with it): column 1 for one or two
// classes, else the cumulative column of the class group. No value when no row carries it.
std::optional<double> LookupLevelValue(const QString &label, const platform::Grid &grid,
                                       int classGroup);

} // namespace mdlKTHKoGoChoSe

namespace mdlKTHKoGoChoSe_K {

// flxGridR, at the outer level chosen with "Ｒ選択".
bool CompleteOldLevelSelection(platform::Grid &termGrid);

} // namespace mdlKTHKoGoChoSe_K
