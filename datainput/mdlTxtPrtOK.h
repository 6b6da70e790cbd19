#pragma once

#include "platform/ControlArray.h"
#include "platform/PrintTarget.h"

#include <QLabel>

#include <array>

class frm3Ck;
class QWidget;

// The printed array: the array screen's table redrawn in centimetres from the screen's own
// controls, centred on the paper and moved by the screen's print offsets.
namespace mdlTxtPrtOK {

// Column edges X0..X8 and row edges Y0..Y12 of the last drawing, in centimetres of the page.
extern std::array<double, 21> ColumnEdgesCm;
extern std::array<double, 30> RowEdgesCm;

// Draws the whole array sheet onto the target's current page; the target's scale is
// centimetres of the page and `scale` multiplies every font size. Starts and ends no document.
void PrintArrayTable(frm3Ck &form, const QWidget &cornerCell, const QWidget &headingCell,
                     int lastColumnEdge, int lastRowEdge, platform::PrintTarget &target,
                     double scale);
// The level code of run `run` (0 to 7) centred in its cell of array column `column` (1 to 7).
void PrintArrayCell(platform::ControlArray<QLabel> &labels, int run, int column,
                    platform::PrintTarget &target, double scale);
// The corner cell's captions at the screen's places, moved by xShift and the top offset.
void PrintArrayCorner(frm3Ck &form, platform::PrintTarget &target, const QLabel &stackedCaption,
                      double xShift, double scale);

} // namespace mdlTxtPrtOK
