#pragma once

#include "platform/PrintTarget.h"

#include <array>

namespace platform {
class Form;
class Grid;
} // namespace platform

// The printed level-value grid: a ruled table centred on one sheet in twips, the experiment name
// on its top rule, long texts wrapped, and the two name columns and the header row dot-shaded.
namespace basSuj {

// Vertical and horizontal edges of the table as last printed (grid twips, before the offsets).
extern std::array<double, 51> ColumnEdges;
extern std::array<double, 201> RowEdges;

// Prints the grid onto the target's current page in twips and ends the target's document.
platform::PrintResult PrintLevelGrid(platform::Grid &grid, platform::Form &screen, double topOffset,
                                     platform::PrintTarget &target);
// The table's left and top edges on the paper that centre it.
double PageLeftOffset(const platform::Grid &grid, const platform::PrintTarget &target);
double PageTopOffset(const platform::Grid &grid, const platform::PrintTarget &target);
void PrintLevelGridCells(platform::Grid &grid, double xOffset, double yOffset,
                         platform::PrintTarget &target);
// The lines a text of this printed width takes in a column of this width: the whole-number
// division of the two (each rounded, halves to even) plus one.
int WrappedLineCount(double textWidth, double columnWidth);
// How many leading characters of the cell's text are narrower than its column on the target.
int FittingCharCount(int row, int col, platform::PrintTarget &target);
void PrintLevelGridTitle(platform::Form &screen, double yOffset, platform::PrintTarget &target);
void ShadeLevelGridHeaders(double xOffset, platform::Grid &grid, double yOffset,
                           platform::PrintTarget &target);

} // namespace basSuj
