#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Form;
struct ItemName;
} // namespace platform

// The level-value grid of the level-values screen: the screen's layout, the build of the grid
// from the confirmed array and the linear graph's factor table, the grid's snapshot that the
// plan carries, and the step on to data input.
namespace basSuj {

// Row and column counts set by the last build (rows before the blank rows were added: 11, or
// 12 with an outer factor; columns: the largest level count + 3).
extern int LevelGridRows;
extern int LevelGridCols;
// The grid's texts for the plan: rows 0..LevelGridRows - 1, columns 2..LevelGridCols - 1.
using LevelGridTable = std::array<std::array<QString, 51>, 51>;
extern LevelGridTable LevelGridSnapshot;
// Rows of array columns without a factor symbol, hidden by the last build.
extern int HiddenRowCount;

void LayoutLevelScreen();
// Builds the grid from the array as it stands; level values and remarks already typed stay in
// the rows and columns that still exist.
void BuildLevelGrid();
// The highest level code in array column index + 1 (leading digits; texts that begin with a
// letter and empty cells count 0), or 1 when the column holds none.
int ColumnLevelCount(int index);
void FillLevelGridFactors();
void HideEmptyLevelRows(int lastRow);
void ExtendLevelGridRows();

void SaveLevelGridSnapshot();
void RestoreLevelGridSnapshot();

// What the user calls a cell of the level-values grid that the level-values file and the plan
// hold: its factor and its level as the screen shows them ("因子 A の 2水準", "因子 C（ロット）の
// 適用"), a row without a factor by its number, the heading row as the heading.
platform::ItemName LevelValueName(int row, int col);

// The level-values screen's confirm: no test of the values.
void ConfirmLevelValues(platform::Form &screen);
// The plan path's move from the level values to data input.
void AdvanceToDataInput(platform::Form &current, platform::Form &next);

// Before the data go to the analysis: the array as it was confirmed is put back on the array
// screen, its captions and headings are kept for the ways back, and the linear graph's
// three-level and nested entries are split into columns of their own (headings and level
// codes); the level table is captured again from the split array. Every hand-over splits from
// the confirmed array, so handing over again after coming back from the analysis gives the same
// table.
void RefreshSecondaryAssignment();

} // namespace basSuj
