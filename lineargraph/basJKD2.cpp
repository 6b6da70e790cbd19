#include "lineargraph/basJKD2.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"

namespace basJKD2 {

std::array<int, 9> ColumnLevels{};

void ClassifyMultiLevelColumns(LinearGraphForm &screen) {
    // The record follows the graph as decided: a column whose multi-level entry was replaced
    // since the last decide must not keep its old level count.
    ColumnLevels.fill(0);
    for (int c = 0; c < NodeBoxes::NodeCount; ++c) {
        const QString t = NodeBoxes::text(screen, c);
        if (t.startsWith(u'4'))
            ColumnLevels[c] = 4;
        else if (t.startsWith(u'8'))
            ColumnLevels[c] = 8;
    }
}

} // namespace basJKD2
