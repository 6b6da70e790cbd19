/*
 * Hands the evaluation subsystem's selection completion the new-level flag and this path's own
 * writer of mean columns.
 */
#include "multivalue/basKrBunRui2.h"

#include "evaluation/mdlKTHKoGoChoSe.h"
#include "multivalue/basKRKoteiHei.h"

namespace basKrBunRui2 {

bool CompleteNewLevelSelection(platform::Grid &termGrid) {
    return mdlKTHKoGoChoSe::CompleteSelection(termGrid, true, basKRKoteiHei::WriteNewMeanColumns);
}

} // namespace basKrBunRui2
