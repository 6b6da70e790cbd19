/*
 * Works out degrees of freedom for rows of the analysis-of-variance grid from how often a level
 * occurs in the matching array column, and records which nodes hold a four- or eight-level entry.
 * AnovaRowDegreesOfFreedom is the outer step: it reads the row's nesting mark and symbol and calls
 * FactorDegreesOfFreedom once, or twice for a nested row with a parent. Results besides the return
 * value go through namespace variables that the next call overwrites, so they must be read
 * straight after the call.
 */
#include "lineargraph/basJKD2.h"

#include "anova/frm6BS.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

namespace basJKD2 {

std::array<int, 9> ColumnLevels{};
int ClassDfMultiplier = 0;
int NestingParentRow = 0;
int NestingParentLevel = 0;

namespace {

platform::Grid &anovaGrid() {
    return *frm6BS::instance().flxGrid;
}

QString anovaCell(int row, int col) {
    platform::Grid &grid = anovaGrid();
    if (row < 0 || row >= grid.Rows())
        return {};
    return grid.TextMatrix(row, col);
}

// Three or more simple classes give one less than their number (4 classes give 3), fewer give 1.
// In multi-value mode with none of the three sub-modes set, the multiplier keeps its last value.
void setClassDfMultiplier() {
    if (!basKRBnRui::MultiValueMode) {
        const int classes = mdlDeclare::SimpleClassCount;
        ClassDfMultiplier = classes >= 3 ? classes - 1 : 1;
    } else if (basKRBnRui::MeasuredClassMode) {
        ClassDfMultiplier = basKRBnRui::ClassifiedClassCount - 1;
    } else if (basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode) {
        ClassDfMultiplier = basKRBnRui::ClassifiedClassCount;
    }
}

} // namespace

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

// Worked values: 8 filled runs in a two-level column give e = 2 and m = 4, so a level in 4 runs
// yields 2 / (4 / 4) - 1 = 1. With three levels e = 4 and m = 2: a level in 2 runs yields 3, one
// repeated in 4 runs yields 1.
float FactorDegreesOfFreedom(int row, int level) {
    const int levels = basCyk8::LevelCountOfAnovaRow(row); // captures the level table
    const int column = basKogo4suijyun::ArrayColumnOfAnovaRow(row);
    int filled = 0;
    for (int run = 0; run < 8; ++run)
        if (!basCyk8::CellText(basCyk8::LevelMatrix[run][column]).isEmpty())
            ++filled;
    const int e = levels > 2 ? 4 : 2;
    // Half to even matters for partly filled columns: 5 filled runs over 2 give 2, not 3.
    const auto m = static_cast<double>(platform::roundHalfEven(static_cast<double>(filled) / e));

    double result = 0;
    if (levels >= 2 && levels <= 9) {
        int atLevel = 0;
        for (int run = 0; run < 8; ++run)
            if (basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][column], level))
                ++atLevel;
        // m is at least 1 whenever a level is present (two filled runs give m = 1).
        if (atLevel > 0 && m > 0)
            result = e / (atLevel / m) - 1;
    }
    setClassDfMultiplier();
    return platform::toSingle(result);
}

// The mark "A1" selects the row whose symbol is exactly "A" and level 1. The search starts at row
// 2, and the last match wins.
void FindNestingParent(int row) {
    const QString mark = anovaCell(row, 9);
    // A mark that names no row leaves no parent: an earlier call's row must not stand in.
    NestingParentRow = 0;
    if (!mark.isEmpty()) {
        const QString parent = mark.left(1);
        for (int i = 2; i < anovaGrid().Rows(); ++i)
            if (anovaGrid().TextMatrix(i, 1) == parent)
                NestingParentRow = i;
    }
    NestingParentLevel = static_cast<int>(platform::parseLeadingNumber(mark.mid(1, 1)));
}

float AnovaRowDegreesOfFreedom(int row, int level) {
    if (anovaCell(row, 9).size() == 2) {
        FindNestingParent(row);
        const float own = FactorDegreesOfFreedom(row, level);
        if (NestingParentRow == 0)
            return own;
        // The parent is taken at the level named in the mark. This branch returns early, so a
        // nested row does not get the extra 1 for its symbol's ending.
        return own + FactorDegreesOfFreedom(NestingParentRow, NestingParentLevel);
    }
    float result = FactorDegreesOfFreedom(row, level);
    const QString symbol = anovaCell(row, 1);
    if (symbol.endsWith(u'2') || symbol.endsWith(u'3') || symbol.endsWith(u'4') ||
        symbol.endsWith(u'7'))
        result += 1;
    return result;
}

} // namespace basJKD2
