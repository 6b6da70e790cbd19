#pragma once

// The multi-value path's part of the confirmation screen's "計算".
namespace basKREight {

// Copies the new process average of the outer level named by the limit grid's header (or the
// single new-level row) from flxGrid8 into the average columns of flxGridShinRai, one per class
// group. Does nothing off the multi-value path.
void CopyProcessAverageToLimitGrid();

} // namespace basKREight
