// The multi-value pickers: the same rules as the single-value class layout, on the class values
// of the level-mean grid (column 5, the third class column, is empty on rows without values).

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"

namespace basKRBnRui {

namespace {

constexpr int ValueColumn = 5;

int currentRow() {
    return frm7KandS::instance().flxGrid->Row();
}

} // namespace

void PickNewLevelFactor() {
    PickNewLevelFactorFromGraph(currentRow());
}

void PickOldLevelFactor() {
    PickOldLevelFactorFromGraph(currentRow());
}

void PickNewLevelFactorFromGraph(int row) {
    mdlF7GtoGsGr_Add::PickNewLevelRow(row, ValueColumn);
}

void PickOldLevelFactorFromGraph(int row) {
    mdlF7GtoGsGr_Add::PickOldLevelRow(row, ValueColumn);
}

} // namespace basKRBnRui
