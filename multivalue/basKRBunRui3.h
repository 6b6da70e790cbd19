#pragma once

namespace platform {
class Grid;
}

// Completing the old-level selection of the multi-value path ("旧水準選択完了"): the twin of
// basKrBunRui2 on flxGridR, one block of class groups at the outer level chosen with "Ｒ選択".
namespace basKRBunRui3 {

bool CompleteOldLevelSelection(platform::Grid &termGrid);

} // namespace basKRBunRui3
