#pragma once

namespace platform {
class Grid;
}

// The back data of the multi-value path: the class-mean tables of factors without a significance
// mark, which the term assembly needs for its compensating terms. They go to the back-data
// table in the class layout of the path (class means and cumulative classes, no half-widths),
// each appended below the last; the back data's own block writers build them where the layout
// allows.
namespace basKR6to7Back {

// Inner rows: the table of a main effect, a two-factor interaction, or a three- or seven-level
// factor (one table for its contrast pair). Nothing for a row past the inner part or of the
// outer part.
void FillBackDataForRow(int row);
// Rows of the outer part: a factor at every outer level, or a three- or seven-level factor at
// every outer level. Nothing for other rows (an interaction at every outer level included).
void FillBackDataForOuterRow(int row);
void FillInteractionBackTable(platform::Grid &grid, int rowA, int rowB);

} // namespace basKR6to7Back
