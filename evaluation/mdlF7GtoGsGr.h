#pragma once

#include <QString>

namespace platform {
class Grid;
}

// Small helpers of the evaluation screen's term grids and level-mean rows.
namespace mdlF7GtoGsGr {

// start + the number of filled headers (row 0) of the grid from column `start` to its last
// column. Terms stand without gaps from the first term column, so with that column as start
// this is where the next term goes. A start beyond the last column gives the start itself.
int CountFilledHeaders(int start, const platform::Grid &grid);
// The same for the new-level (flxGridS) and old-level (flxGridR) term grids.
int CountFilledHeadersS(int start);
int CountFilledHeadersR(int start);

// Whether a text lies from "a" to "z" in code-point order (a lower-case letter).
bool IsLowerCaseLetter(const QString &text);

// The factor letters of an outer-factor row of the level-mean grid with its two inner factors
// swapped (R1A1B2 → RBA, letters RAbC → RCAb), so an R × B × A listing is recognised as
// R × A × B; empty for an empty label or one that does not begin with "R".
QString ReorderedOuterRowLetters(int row);
// The same rule on a label.
QString ReorderedOuterLetters(const QString &label);

} // namespace mdlF7GtoGsGr
