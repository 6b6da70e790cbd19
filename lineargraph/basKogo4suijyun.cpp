#include "lineargraph/basKogo4suijyun.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"

#include <functional>

namespace basKogo4suijyun {

namespace {

// The captions are the authoritative table: capture, empty, and show again even when no column
// qualified.
void clearColumnsWhere(const std::function<bool(int)> &qualifies) {
    basCyk8::CaptureLevelMatrix();
    for (int box = 0; box < NodeBoxes::NodeCount; ++box)
        if (qualifies(box))
            for (int r = 0; r < 8; ++r)
                basCyk8::LevelMatrix[r][box] = QString();
    basCyk8::ShowLevelMatrix();
}

} // namespace

void ClearHiddenNodeColumns(LinearGraphForm &screen) {
    clearColumnsWhere([&](int box) { return !NodeBoxes::visible(screen, box); });
}

void ClearInteractionColumns(LinearGraphForm &screen) {
    clearColumnsWhere([&](int box) {
        const QString t = NodeBoxes::text(screen, box);
        return t.size() == 2 && NodeBoxes::isCapital(t[0]) && NodeBoxes::isCapital(t[1]);
    });
}

void ClearErrorColumns(LinearGraphForm &screen) {
    clearColumnsWhere([&](int box) { return NodeBoxes::text(screen, box) == u"e"; });
}

} // namespace basKogo4suijyun
