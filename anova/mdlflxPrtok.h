#pragma once

#include "platform/PrintTarget.h"

#include <array>

class frm6BS;

namespace platform {
class Grid;
}

// The printed analysis-of-variance table: the grid drawn as ruled cells with their texts, the
// screen's title and legend above it and a dot shading over the label columns and the header
// row, centred across the page width and at the height the grid has on its screen.
namespace mdlflxPrtok {

// Column edges and row edges of the last print, in twips as the grid stands on its screen:
// PrintColX[0] is the table's left edge and PrintColX[i] the right edge of column i - 1;
// PrintRowY[0] is its top edge and PrintRowY[i] the bottom edge of row i - 1.
extern std::array<double, 51> PrintColX;
extern std::array<double, 201> PrintRowY;

// The width the table is centred across: 212 mm in portrait, 297 mm in landscape.
double PageWidthTwips(platform::Orientation orientation);

// Draws columns 0 to n - 1 of the grid down to the "St" row on the target, in twips, and ends
// the document; the target's scale is put back afterwards. Returns what became of the document.
platform::PrintResult PrintAnovaGrid(platform::Grid &grid, int n, frm6BS &screen,
                                     platform::PrintTarget &target);

} // namespace mdlflxPrtok
