#pragma once

#include "platform/PrintTarget.h"

#include <array>

// The pages of the multi-value data grid, drawn as a table of their own onto the printer or the
// data input screen's preview picture: the experiment name centred above it, a band of outer-level
// captions (with an outer factor), a band of sample captions, the heading row and the eight runs,
// the heading cells shaded with light-cyan dots. A grid too wide for one page is drawn as a first
// page and continuation pages; every continuation page repeats the run numbers and takes the
// column positions of the last first page drawn.
//
// Positions are twips of the printed page, whatever the target; the ratio scales font sizes only.
namespace basKR5DBfPrint {

// Horizontal shift of the printed data grid from its centred place, in centimetres; 0 centres it.
// The preview's left-right list sets it; both grids' page drawers read it.
extern double PrintLeftShiftCm;

// Left edges of the first page's columns before the page offset (entry 0 is the grid's left),
// the top of every band of the page last drawn (entry 11 is the table's bottom), and the offset
// added to every column position.
extern std::array<double, 101> PrintColumnX;
extern std::array<double, 201> PrintBandY;
extern float PrintOriginX;

// Grid columns (column 0 included) that the first page of a print too wide for one landscape page
// takes: whole samples of the first outer level, or, when one sample alone is too wide, as many
// columns as fit.
int ColumnsPerPage();

// Columns 0 to count − 1, centred on the paper of the screen's orientation and shifted as chosen.
void PrintClassifiedDataFirstPage(int count, platform::PrintTarget &target, double ratio);
// Column 0 and columns from to to − 1, at the first page's column positions; `page` is not read.
void PrintClassifiedDataNextPage(int from, int to, int page, platform::PrintTarget &target,
                                 double ratio);

} // namespace basKR5DBfPrint
