#pragma once

#include <array>

// The row labels of the analysis-of-variance table: the symbols that identify its rows and
// the factor names, written first at every hand-over so that every later writer finds its row.
namespace mdlITensha {

// Row of "R", the first row of the outer-factor part (11 without split plot).
extern int OuterPartStartRow;
// Split plot: element i (from 1) is the row of the error row of series i; with an outer factor
// the element after the last series holds the outer part's error row. Element 0 is a working
// value that the steps of the screen set before use.
extern std::array<int, 11> StageErrorRows;
// Split plot: element i (from 1) is the number of array columns of series 1 to i together.
extern std::array<int, 7> SeriesColumnEnds;

// Row 1 "(m)"; rows 2 to 8 the factor names of the linear graph in use and the array screen's
// column headings; with an outer factor the "R" row and a column x R row for every column that
// has a heading.
void FillAnovaRowLabels();

// The last row whose symbol begins with "e"; 0 when there is none.
int FindErrorRow();

} // namespace mdlITensha
