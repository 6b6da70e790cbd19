#pragma once

#include "platform/ItemLineText.h"

#include <array>

namespace platform {
class Form;
}

// The plan snapshots: the state of the plan screens (specification, linear-graph choice and
// graph, orthogonal array) held as flat one-based item arrays, which the plan file writes item
// by item and reads back before they are written into the screens. Each item is the value of
// one control property at the moment of the snapshot, never a reference to the control.
namespace basAll {

// Item 0 of every array is never used. An item keeps the type of the value stored; after a plan
// file is read, the type the file's encoding gives back.
using SnapshotItem = platform::ItemValue;

// Items 1..24 (room for 30): the specification screen's answers and the composite-factor flag.
extern std::array<SnapshotItem, 31> SpecSnapshot;
// Items 1..n (room for 20): the selection screen's graph options.
extern std::array<SnapshotItem, 21> GraphChoiceSnapshot;
// Items 1..17 (room for 28): the node boxes, the factor names and the outer-factor row.
extern std::array<SnapshotItem, 29> GraphTableSnapshot;
// Items 1..12 (room for 17): the array headings, the split-plot flag and the pattern button.
extern std::array<SnapshotItem, 18> ArraySnapshot;
// Items 1..7: the array headings alone, as the array was last confirmed.
extern std::array<SnapshotItem, 8> ArrayTextSnapshot;

void SnapshotSpecState();
void SnapshotGraphState(int optionCount);
void SnapshotArrayState();

// The restores write the items back in item order, each converted to the control's type; a
// change raises the screen's own reaction as the user's change would. They return false at the
// first item that cannot be converted (a damaged plan file); the items after it are not
// restored. A plan reader therefore checks its items first with the Unrestorable... functions
// below, so that no restore stops half way.
bool RestoreSpecState();
bool RestoreGraphState(int optionCount);
bool RestoreArrayState();

// The first item (from 1) of the given items that its restore would refuse, or hold beyond what
// its control takes: a check box state other than 0 or 1, a colour beyond red, green and blue, a
// split pattern other than 0 to 3. 0 when every item can be restored. They read no screen.
int UnrestorableSpecItem(const std::array<SnapshotItem, 31> &items);
int UnrestorableGraphChoiceItem(const std::array<SnapshotItem, 21> &items, int optionCount);
int UnrestorableArrayItem(const std::array<SnapshotItem, 18> &items);

void SnapshotArrayTexts();
void RestoreArrayTexts();

// Re-selects the linear-graph screen in use from the selection screen's choice.
void CopyGraphStateToTable();

// Places the screen's lblHelp (a grid screen's hint about resizable columns) and captions it.
void PlaceGridHelpLabel(platform::Form &screen);

} // namespace basAll
