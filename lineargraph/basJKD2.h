#pragma once

#include <array>

class LinearGraphForm;

// Which array columns carry a four-level or an eight-level factor, as the linear graph was last
// decided. The array screen relabels the level groups of those columns from this record.
namespace basJKD2 {

// Index c (0..6) belongs to array column c + 1: 4 or 8 for a multi-level column, else 0.
extern std::array<int, 9> ColumnLevels;

// At the decide: records 4 for every node whose entry begins with the digit 4 and 8 for one
// that begins with 8; every other column is recorded as carrying no multi-level factor.
void ClassifyMultiLevelColumns(LinearGraphForm &screen);

// Degrees of freedom of a factor as seen from one of its levels, for the level-mean tables and
// the effective number of replications. They read the analysis-of-variance table of frm6BS.

// The factor by which callers multiply each value for the class dimension of the data; set by
// every FactorDegreesOfFreedom, so read it right after the call.
extern int ClassDfMultiplier;
// The parent factor's row and level found by FindNestingParent; 0 when the mark names no row.
extern int NestingParentRow;
extern int NestingParentLevel;

// e / (g / m) - 1 of the row's array column: e 2 for two levels (4 for more), m the filled runs
// over e rounded half to even, g the runs at the level; 0 for an absent level or a column with
// fewer than 2 or more than 9 levels. A balanced column gives its level count minus one.
float FactorDegreesOfFreedom(int row, int level);
// The parent of a nested row, from its two-character nesting mark (column 9).
void FindNestingParent(int row);
// FactorDegreesOfFreedom of the row, plus its parent's at the parent's level for a factor
// nested in one level of its parent, plus 1 for a row whose symbol ends in "2", "3", "4" or
// "7" (the contrast rows of a three-level factor report the factor's 2).
float AnovaRowDegreesOfFreedom(int row, int level);

} // namespace basJKD2
