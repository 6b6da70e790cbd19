/*
 * Hands the old-level term grid to the shared selection routine, with WriteOldMeanColumns passed
 * as its callback.
 */
#include "multivalue/basKRBunRui3.h"

#include "evaluation/mdlKTHKoGoChoSe.h"
#include "multivalue/basKRKoteiHei.h"

namespace basKRBunRui3 {

bool CompleteOldLevelSelection(platform::Grid &termGrid) {
    return mdlKTHKoGoChoSe::CompleteSelection(termGrid, false, basKRKoteiHei::WriteOldMeanColumns);
}

} // namespace basKRBunRui3
