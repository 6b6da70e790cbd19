// The effective degrees of freedom beside each level row of a level table: what picking the row
// adds to the effective number of replications. Column 0 of the level-mark grid, row for row
// with the level-mean grid; nothing on the "平均" rows.

#include "anova/basBSto7.h"

#include "leveltables/LevelTableCells.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basJKD2.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

namespace basBSto7 {

namespace {

// One level's value times the class multiplier, which the df call has just set.
double levelDf(int row, int level) {
    const double df = basJKD2::AnovaRowDegreesOfFreedom(row, level);
    return df * basJKD2::ClassDfMultiplier;
}

void put(platform::Grid &grid, int row, double value) {
    LevelTableCells::setCell(grid, row, 0, platform::generalSingleText(value));
}

int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

// The same value on `levels` rows at every outer level, times the outer factor's df.
void putContrastRows(int row, platform::Grid &grid, int start, int levels, bool outer) {
    const double value = levelDf(row, 1) * (outer ? mdlDeclare::OuterFactorDf : 1);
    const int groups = outer ? outerLevels() : 1;
    for (int i = 0; i < levels * groups; ++i)
        put(grid, start + i, value);
}

} // namespace

void AddPickRowsMainEffect(int row, platform::Grid &grid, int start) {
    const int levels = basCyk8::LevelCountOfAnovaRow(row);
    for (int k = 1; k <= levels; ++k)
        put(grid, start + k - 1, levelDf(row, k));
}

void AddPickRowsContrast12(int row, platform::Grid &grid, int start) {
    putContrastRows(row, grid, start, 3, false);
}

void AddPickRowsContrast14(int row, platform::Grid &grid, int start) {
    putContrastRows(row, grid, start, 7, false);
}

void AddOuterPickRowsMainEffect(int innerRow, platform::Grid &grid, int start) {
    const int levels = basCyk8::LevelCountOfAnovaRow(innerRow);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int k = 1; k <= levels; ++k)
            put(grid, start + levels * (r - 1) + (k - 1),
                mdlDeclare::OuterFactorDf * levelDf(innerRow, k));
}

void AddOuterPickRowsContrast12(int row, platform::Grid &grid, int start) {
    putContrastRows(row, grid, start, 3, true);
}

void AddOuterPickRowsContrast14(int row, platform::Grid &grid, int start) {
    putContrastRows(row, grid, start, 7, true);
}

void AddPickRowsOuterLevels(platform::Grid &grid, int start) {
    const int classes = mdlDeclare::SimpleClassCount;
    const int multiplier = classes >= 3 ? classes - 1 : 1;
    for (int r = 1; r <= outerLevels(); ++r)
        put(grid, start + r - 1, mdlDeclare::OuterFactorDf * multiplier);
}

void AddPickRowsInteraction(int start, platform::Grid &grid, int rowA, int rowB) {
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    for (int a = 1; a <= nA; ++a)
        for (int b = 1; b <= nB; ++b) {
            const double dfA = basJKD2::AnovaRowDegreesOfFreedom(rowA, a);
            const double dfB = basJKD2::AnovaRowDegreesOfFreedom(rowB, b);
            put(grid, start + nB * (a - 1) + (b - 1), basJKD2::ClassDfMultiplier * dfA * dfB);
        }
}

void AddOuterPickRowsInteraction(int start, platform::Grid &grid, int rowA, int rowB) {
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int a = 1; a <= nA; ++a)
            for (int b = 1; b <= nB; ++b) {
                const double dfA = basJKD2::AnovaRowDegreesOfFreedom(rowA, a);
                const double dfB = basJKD2::AnovaRowDegreesOfFreedom(rowB, b);
                put(grid, start + nA * nB * (r - 1) + nB * (a - 1) + (b - 1),
                    mdlDeclare::OuterFactorDf * basJKD2::ClassDfMultiplier * dfA * dfB);
            }
}

} // namespace basBSto7
