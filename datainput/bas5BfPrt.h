#pragma once

#include "platform/PrintTarget.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class frm5DBf;

namespace platform {
class PreviewTarget;
}

// The pages of the data input grid, drawn as a table of their own onto the printer or the
// preview picture: title, dot shading behind the headers, the cell texts and the rules. A grid too
// wide for one page is drawn as a first page and following pages; every following page repeats
// the run numbers and takes the column positions of the last first page drawn.
//
// Positions are twips of the printed page, whatever the target; the ratio scales font sizes only.
namespace bas5BfPrt {

// Where the next drawing goes: the printer or the preview picture. It decides the orientation
// and preview bookkeeping; the drawing always goes to the target handed over.
enum : std::int16_t { ToPrinter = 1, ToPreview = 2 };
extern std::int16_t PrintTarget;

// Left edges of the first page's columns (without the offset), the offset added to them, and the
// row edges of the page last drawn (entry 10 is the bottom of the last run).
extern std::array<double, 101> GridColumnX;
extern float GridOffsetX;
extern std::array<double, 11> GridRowY;
// The centred left edge of the last first page drawn; the preview's left-right list turns a
// chosen left edge into a shift with it.
extern double PrintLeftOffset;

// Runs the screen's print with the target and ratio; the result is that of the print's own end of
// the printer document.
platform::PrintResult PrintFormVia(frm5DBf &screen, platform::PrintTarget &target, double ratio);

// Columns 0 to n - 1, centred on the paper.
void PrintDataGridFirstPage(int n, platform::PrintTarget &target, double ratio);
// Column 0 and columns a to b - 1, at the first page's positions.
void PrintDataGridColumnRange(int a, int b, platform::PrintTarget &target, double ratio);
// The same two with outer-factor blocks: the block captions take the first header row.
void PrintDataGridFirstPageGrouped(int n, platform::PrintTarget &target, double ratio);
void PrintDataGridColumnRangeGrouped(int a, int b, platform::PrintTarget &target, double ratio);

// The columns of a group (first to last) that stand on a page showing columns from to to, as the
// first and last of them; nothing when the group is not on the page. A group caption is centred
// over these, so it stands on every page its group reaches, as the screen keeps it over the part
// of its group in view.
std::optional<std::pair<int, int>> GroupColumnsOnPage(int first, int last, int from, int to);

// Makes the picture the image of one printer page in the screen's orientation, with coordinates
// in page twips; returns the picture's ratio to the page.
double SetupPreviewTwips(platform::PreviewTarget &picture, frm5DBf &screen);

// The left edge that centres the first n columns on the paper width of the screen's orientation.
double DataGridCentredLeft(int n);

} // namespace bas5BfPrt
