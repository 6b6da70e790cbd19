#pragma once

#include <QString>

#include <array>
#include <vector>

namespace platform {
struct ItemName;
}

// The linear-graph file and the undo history of the node boxes of the linear-graph screen in
// use (basL8Only::LinearGraphForm).
namespace basStzLandSave {

// -1 while a linear-graph file is being applied to the screen; the secondary-factor handling
// stays quiet then.
extern int FileLoadingFlag;

// Undo history of the seven node boxes: slot 0 is the empty graph of a reset.
constexpr int SnapshotSlots = 71;
extern int SnapshotIndex;
// One step on in the history (a key pressed in a node box, a fill of the blanks). A full history
// drops its oldest edit and stays on its last slot.
void AdvanceSnapshotIndex();

// What the user calls the parts of the linear-graph screen that its file and the plan hold: the
// node box of array column box + 1 ("線点図の列 3 の記号"), and a cell of the factor table by
// its row's column number and its column's heading ("因子表の列 3 の因子名").
platform::ItemName NodeBoxName(int box);
platform::ItemName FactorTableCellName(int row, int col);

// Writes the screen's node boxes (text, visibility) and its factor table to stzMyfile.
void SaveLinearGraphFile();
// Reads stzMyfile whole, checks it (a factor table of whole rows; while the assistant is on,
// entries that its checks accept as a whole), and only then writes it into the screen. A refused
// file shows why and changes nothing; false then.
bool LoadLinearGraphFile();
// Empties and shows all node boxes, restarts the history and puts back the standard L8 table.
void ResetLinearGraph();
// The seven boxes into, or back out of, history slot SnapshotIndex.
void SaveNodeSnapshot();
void RestoreNodeSnapshot();

} // namespace basStzLandSave
