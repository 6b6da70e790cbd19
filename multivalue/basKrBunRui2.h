#pragma once

namespace platform {
class Grid;
}

// Completing the new-level selection of the multi-value path ("新水準選択完了"): the
// compensating columns for the effects inside picked cells (the inner two-factor cell of an
// outer cell, the outer cells of one inner factor, the main effects), from the level-mean grid
// for significant effects and from the back data for the others, then the mean columns of the
// multi-value term grids. The assembly is the evaluation subsystem's, shared with the old levels
// and the single-value path.
namespace basKrBunRui2 {

// flxGridS. False when a value a column needs is missing: said, and the grid is as it was.
bool CompleteNewLevelSelection(platform::Grid &termGrid);

} // namespace basKrBunRui2
