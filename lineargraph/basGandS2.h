#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class LinearGraphForm;

namespace platform {
class Grid;
}

// Secondary factors on the linear graph: a three-level factor by the dummy-level method ("3A",
// with the idle column "0", which becomes "ア") and nested factors under the two levels of a
// parent factor ("aB2C2" and its three-level and one-sided forms). An entry is applied to the
// level table each time its node's text changes; the node's own column has been put back to the
// standard array just before, so every application starts from pristine levels.
namespace basGandS2 {

// (a, b): the column that carries the interaction of columns a and b of the two-level arrays,
// a XOR b for 1 <= a, b <= 15 with a != b; 0 on the diagonal and in row and column 0. All 0 until
// LoadInteractionTable has run.
extern std::array<std::array<int, 16>, 16> InteractionTable;
// True once nested factors have been split for the analysis; saved and restored with the plan.
extern bool CompositeFactorFlag;

void LoadInteractionTable();

// The runs, as run indices 0 to 7 in ascending order in elements 1 to n, in which both array
// columns of the interaction being computed carry a level. The interaction sums fill it and
// pass n to every sum that reads it.
extern std::array<int, 9> SelectedRuns;
// Over the outer levels and the runs whose cell of the array column is filled (all runs, or the
// selected runs 1 to n): the total of class c of the class data, and the number of samples
// behind those cells (samples per outer level times the filled (outer level, run) pairs).
double FilledCellClassTotal(int c, int column);
double FilledCellClassTotalSelected(int c, int column, int n);
std::int64_t CountFilledCells(int column);
// The outer factor's sum of squares over the runs in which the column has a level, against the
// correction term of those runs; no value without an outer factor. Defined with the outer-factor
// sums of the data input screen.
std::optional<double> OuterLevelTotalsSquared(int column);
std::int64_t CountSelectedCells(int column, int n);

// The idle column: the last node whose text begins with "0", else the last beginning with "ア";
// NoIdleColumn when there is neither.
constexpr int NoIdleColumn = 99;
int FindIdleColumn(LinearGraphForm &screen);
// The parent column of the nested entry in `column`: the last node whose whole text is the
// capital of the entry's leading small letter. Nothing when no node holds that capital or the
// entry does not begin with a small letter; such an entry has no column to nest in.
std::optional<int> FindParentFactorColumn(LinearGraphForm &screen, int column);
// The small letter whose capital is the whole text of that node of the screen in use; empty when
// the text is not one capital letter.
QString ParentSmallLetter(int column);

// Applies the secondary-factor entry of a node to the level table (nothing for other entries).
// While entries are on trial it only judges them (JudgeSecondaryFactorEntry).
void ApplySecondaryFactorEntry(LinearGraphForm &screen, int column);
// Notes in the running trial the refusal the entry would meet when applied: a three-level entry
// without an idle column, or longer than two characters; two three-level halves in one column;
// a nested entry without its parent.
void JudgeSecondaryFactorEntry(LinearGraphForm &screen, int column);
void ApplyThreeLevelEntry(LinearGraphForm &screen, int column);
// The nested patterns, named by the level counts in the parent's two levels.
void ApplyNestedEntry22(LinearGraphForm &screen, int column);
void ApplyNestedEntry20(LinearGraphForm &screen, int column);
void ApplyNestedEntry02(LinearGraphForm &screen, int column);
void ApplyNestedEntry23(LinearGraphForm &screen, int column);
void ApplyNestedEntry32(LinearGraphForm &screen, int column);

// The two nested factors of a five-character entry on the array screen (one heading, "BC"),
// in the screen's factor table and in a level-values grid (the entry's column and the column
// that carries its interaction with the parent). A missing parent leaves the partner row alone.
void CopyCompositeToArrayHeading(LinearGraphForm &screen, int column);
void CopyCompositeToGraphGrid(LinearGraphForm &screen, int column);
void CopyCompositeToLevelGrid(LinearGraphForm &screen, int column, platform::Grid &levelGrid);

// --- The split at the hand-over to the analysis ----------------------------------------------
// The sums of squares need every effect in a column of its own, holding bare level codes in the
// runs where it applies and nothing elsewhere. The split takes the array as the entries above
// left it (three-level codes 1 to 3, nested symbol-and-level cells such as "B1") and moves each
// effect into its own column: a three-level factor A into the contrast columns A12 and A13,
// nested factors into the entry's column and its interaction column with the parent, a nested
// three-level factor into two contrast columns. The symbols move from the cells to the array
// headings. It expects the unsplit array: applied to a split one it would empty what it moved.

// Every node of the screen in turn, 0 to 6.
void ApplyAllSecondaryEntriesToArray(LinearGraphForm &screen);
// The split of one node's entry; the level table is captured from the array first and always
// shown again afterwards. A five-character entry raises CompositeFactorFlag, whatever its form.
void SplitSecondaryEntry(LinearGraphForm &screen, int column);
void SplitThreeLevelEntry(LinearGraphForm &screen, int column);
void SplitNestedEntry22(LinearGraphForm &screen, int column);
void SplitNestedEntry20(LinearGraphForm &screen, int column);
void SplitNestedEntry02(LinearGraphForm &screen, int column);
void SplitNestedEntry23(LinearGraphForm &screen, int column);
void SplitNestedEntry32(LinearGraphForm &screen, int column);
// The heading "ア1" over every column whose node holds exactly "1", a second idle column.
void MarkOneEntriesOnArray(LinearGraphForm &screen);

} // namespace basGandS2
