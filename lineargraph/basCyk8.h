#pragma once

#include <QString>

#include <array>
#include <optional>
#include <variant>

class frm3Ck;

// The L8 level table. Its authoritative form is the 56 cell captions of the array screen
// (frm3Ck.lblSjnA to lblSjnG, run r in element r); LevelMatrix is the working copy that writers
// capture, change and show again, and that the analysis converts to numbers before it compares
// cells with level numbers. Touching a caption loads the array screen (hidden) when needed.
namespace basCyk8 {

// A cell holds the caption as captured, or a number after LevelMatrixToNumbers. The empty text
// is an emptied cell.
using LevelCell = std::variant<QString, double>;
// Indexed [run][column]: runs 0 to 7 and columns 0 to 6 are used; run 8 and column 7 stay empty.
using L8Table = std::array<std::array<LevelCell, 8>, 9>;

extern L8Table LevelMatrix;
// The captions as the array screen was designed (the standard L8(2^7) array), copied once at
// start-up; every restore goes back to it.
extern L8Table LevelMatrixBackup;

// The highest level code a cell of the L8 table can hold: the eight-level columns. Every grid
// laid out by level (the level-values grid, the level tallies of the analysis) is bounded by it.
inline constexpr int HighestLevelCode = 8;
// True when a cell's text may stand in the table as a file brings it: its leading number (0 for
// a text such as a nested entry) is at most HighestLevelCode.
bool IsLevelCodeText(const QString &text);

// The text a cell shows: a text as it is, a number in its general form.
QString CellText(const LevelCell &cell);
// True when the cell reads as the number `level`; a text that is not a number (the empty text
// included) equals no level.
bool CellEqualsLevel(const LevelCell &cell, double level);

void BackupArrayLabels();
void RestoreArrayLabels();
// Only the eight captions of table column 0 to 6; any other column: nothing.
void RestoreArrayColumn(int column);
void CaptureLevelMatrix();
void ShowLevelMatrix();
// Every used cell := the number its text begins with (0 when none); the captions stay.
void LevelMatrixToNumbers();

// What the level queries of an analysis row answer once the row's array column is known: the
// highest level number in the column (1 when there is none) and the number of distinct levels
// 1 to that maximum present in it (1 when none). Both refresh LevelMatrix from the captions
// first. A column outside 0 to 6 is read as column 0, as a row whose factor has no column.
int MaxLevelOfColumn(int column);
int LevelCountOfColumn(int column);
// The same for the array column of an analysis-of-variance row; a row above 2 (the header and
// the general mean) has no factor: no highest level, and a level count of 1.
std::optional<int> MaxLevelOfAnovaRow(int row);
int LevelCountOfAnovaRow(int row);

// The array screen's confirm: the split-plot question, the plan side, the caption snapshot for
// the way back, then confirm off and next on.
void DecideArrayScreen(frm3Ck &screen);
// The array screen's next: on to the level values.
void GoNextFromArrayScreen();

} // namespace basCyk8
