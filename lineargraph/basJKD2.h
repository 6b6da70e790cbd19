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

} // namespace basJKD2
