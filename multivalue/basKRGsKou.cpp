/*
 * Lets three writers of the evaluation screen run only while MultiValueMode is set. The flag is
 * read at each call, so it must be set before the first.
 */
#include "multivalue/basKRGsKou.h"

#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"

namespace basKRGsKou {

void StoreEstimateInLevelRow(platform::Grid &estimateGrid) {
    if (basKRBnRui::MultiValueMode)
        frm7KandS::instance().WriteEstimateToLevelRow(estimateGrid);
}

void StoreNewEstimateInLevelRowsWithOuter() {
    if (basKRBnRui::MultiValueMode)
        frm7KandS::instance().WriteNewEstimateWithOuter();
}

void StoreOldEstimateInLevelRowsWithOuter() {
    if (basKRBnRui::MultiValueMode)
        frm7KandS::instance().WriteOldEstimateWithOuter();
}

} // namespace basKRGsKou
