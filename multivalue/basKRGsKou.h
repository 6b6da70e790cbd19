#pragma once

namespace platform {
class Grid;
}

// The multi-value path's part of the evaluation screen's next while a parent level is stepped:
// the level's estimate and half-width of every class group go back into that level's rows of
// the level-mean grid (the cumulative class columns and their limit columns), so that the next
// level and "Total" see the parent level as the nested factors made it. The rows are found by
// their labels. Each does nothing off the multi-value path.
namespace basKRGsKou {

// Without an outer factor: from flxGridKs (new levels) or flxGridKr (old levels), with the
// degrees of freedom of the estimate's terms into the level-mark grid.
void StoreEstimateInLevelRow(platform::Grid &estimateGrid);
// With an outer factor: every outer level's new-level estimate into its own row of the level.
void StoreNewEstimateInLevelRowsWithOuter();
// With an outer factor: the old-level estimate into the level's row of the chosen outer level.
void StoreOldEstimateInLevelRowsWithOuter();

} // namespace basKRGsKou
