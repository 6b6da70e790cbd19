#pragma once

// Print settings of the data grid that the data input screen's preview and its page drawers share.
namespace basKR5DBfPrint {

// Horizontal shift of the printed data grid from its centred place, in centimetres; 0 centres it.
extern double PrintLeftShiftCm;

} // namespace basKR5DBfPrint
