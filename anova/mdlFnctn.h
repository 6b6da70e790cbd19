#pragma once

// Run counts of the L8 array behind a level or a pair of levels, for the level-mean tables and
// their confidence half-widths.
namespace mdlFnctn {

// The runs (0 to 8) whose cell in the array column of the analysis-of-variance row holds the
// level. The level table is turned into numbers first (an empty cell reads 0 and matches no
// level) and stays so. A row whose symbol names no array column has no runs.
int RunsAtLevel(int row, int level);
// The runs whose cell in rowA's column holds levelA and whose cell in rowB's column holds
// levelB.
int RunsAtLevelPair(int rowA, int rowB, int levelA, int levelB);

} // namespace mdlFnctn
