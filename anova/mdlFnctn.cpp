/*
 * Counts how often levels occur in the eight runs of the array: each function turns the level
 * table into numbers, finds the array column behind a table row and then scans that column run by
 * run.
 */
#include "anova/mdlFnctn.h"

#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"

#include <optional>

namespace mdlFnctn {

int RunsAtLevel(int row, int level) {
    basCyk8::LevelMatrixToNumbers();
    const std::optional<int> column = basKogo4suijyun::FindArrayColumnOfAnovaRow(row);
    if (!column)
        return 0;
    int runs = 0;
    for (int run = 0; run < 8; ++run)
        if (basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][*column], level))
            ++runs;
    return runs;
}

int RunsAtLevelPair(int rowA, int rowB, int levelA, int levelB) {
    basCyk8::LevelMatrixToNumbers();
    const std::optional<int> a = basKogo4suijyun::FindArrayColumnOfAnovaRow(rowA);
    const std::optional<int> b = basKogo4suijyun::FindArrayColumnOfAnovaRow(rowB);
    if (!a || !b)
        return 0;
    int runs = 0;
    // Both levels must stand in the same run. With columns 1 1 1 1 2 2 2 2 and 1 1 2 2 1 1 2 2,
    // levels 1 and 2 meet in runs 2 and 3, so the result is 2.
    for (int run = 0; run < 8; ++run)
        if (basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][*a], levelA) &&
            basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][*b], levelB))
            ++runs;
    return runs;
}

} // namespace mdlFnctn
