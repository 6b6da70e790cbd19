// The hand-over from the analysis of variance to the evaluation screen: the drivers walk the
// rows marked significant ("*" or "**" in the evaluation column, by the F test or by hand) and
// hand each to the writer of its kind of table.

#include "anova/basBSto7.h"

#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/mdlKogo.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

namespace basBSto7 {

// Shared by the drivers here and the cell helpers in LevelTableCells. It is a snapshot of the
// input settings, so SetEvaluationClassPair has to run again before tables are written for changed
// data.
ClassPair EvaluationClassPair;

namespace {

enum class ClassCase { Measured, TwoClass, MultiClass };

// A class count of 1 or more fits exactly one case, so a driver called for another case leaves the
// grids untouched. A count of 0 or less fits none.
bool fits(ClassCase which) {
    const int c = mdlDeclare::SimpleClassCount;
    switch (which) {
    case ClassCase::Measured:
        return c == 1;
    case ClassCase::TwoClass:
        return c == 2;
    case ClassCase::MultiClass:
        return c >= 3;
    }
    return false;
}

platform::Grid &anovaTable() {
    return *frm6BS::instance().flxGrid;
}

// Any text in the evaluation column counts as a mark, not just the stars.
bool marked(int row) {
    return !anovaTable().TextMatrix(row, 6).isEmpty();
}

bool endsInContrast(const QString &symbol, char16_t a, char16_t b) {
    return symbol.endsWith(QChar(a)) || symbol.endsWith(QChar(b));
}

// A symbol led by this character, or carrying it right after the R in the outer part, gets no
// interaction table.
const QChar IdleColumnMark(u'ア');

// When the two factors cannot be traced to rows of the analysis table, the interaction is passed
// over without a message and no grid row is used.
void writeInteraction(ClassCase which, int row) {
    const std::optional<std::pair<int, int>> factors = InteractionFactorRows(row);
    if (!factors)
        return;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    switch (which) {
    case ClassCase::Measured:
        WriteInteractionTableMeasured(grid, factors->first, factors->second, row);
        break;
    case ClassCase::TwoClass:
        WriteInteractionTableTwoClass(grid, factors->first, factors->second, row);
        break;
    case ClassCase::MultiClass:
        WriteInteractionTableMultiClass(grid, factors->first, factors->second, row);
        break;
    }
}

// The length of the symbol selects the table: one character is a main effect, two an interaction,
// three a contrast, told apart by its last digit. The class pair is set before the loop because
// the table code reads it while writing.
void fillInner(ClassCase which) {
    if (!fits(which))
        return;
    SetEvaluationClassPair();
    for (int row = 2; row < InnerFactorRowEnd() && row < anovaTable().Rows(); ++row) {
        if (!marked(row))
            continue;
        const QString s = anovaTable().TextMatrix(row, 1);
        if (s.size() == 1) {
            WriteMainEffectTable(row);
        } else if (s.size() == 2 && s[0] != IdleColumnMark) {
            writeInteraction(which, row);
        } else if (s.size() == 3 && !s.startsWith(u'R')) {
            if (endsInContrast(s, u'2', u'3'))
                WriteThreeLevelContrastTable(row);
            else if (endsInContrast(s, u'4', u'7'))
                WriteContrast14Table(row);
        }
    }
}

// The outer factor's own table: its levels R1 … RL and the grand mean.
void writeOuterFactorTable(ClassCase which, int row) {
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    platform::Grid &marks = LevelTableCells::levelMarkGrid();
    const int levels = mdlDeclare::OuterFactorDf + 1;
    // Taken once, before the labels are written: the next free row is found by counting labels, so
    // asking again afterwards would point below this table.
    const int start = NextEvaluationRow();
    if (which == ClassCase::MultiClass) {
        WriteOuterLevelLabels(start, grid);
        WriteOuterLevelClassMeans(start, grid);
        AddPickRowsOuterLevels(marks, start);
        AccumulateClassColumns(start, grid);
        // Every run of the array is seen at every outer level.
        WriteOuterLevelClassLimits(start, grid, row, 8);
        FormatClassColumns(start, grid);
        return;
    }
    WriteOuterLevelLabels(start, grid);
    WriteOuterLevelMeans(start, grid);
    AddPickRowsOuterLevels(marks, start);
    // Limits come before formatting, which replaces the full-precision cell values with display
    // text.
    WriteOuterLevelLimits(levels, start, grid, row);
    if (which == ClassCase::Measured)
        FormatEvaluationColumns(levels, start, grid);
    else
        FormatEvaluationColumnsPercent(levels, start, grid);
}

// An interaction at every outer level.
void writeInteractionByOuter(ClassCase which, int row) {
    // The two factors are looked up through the matching inner row, since the outer row's symbol
    // has an R in front. A result of 0 means there is no such row, and nothing is written.
    const int inner = FindInnerRowOfOuterRow(row);
    if (inner == 0)
        return;
    const std::optional<std::pair<int, int>> factors = InteractionFactorRows(inner);
    if (!factors)
        return;
    const auto [rowA, rowB] = *factors;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    platform::Grid &marks = LevelTableCells::levelMarkGrid();
    const int start = NextEvaluationRow();
    WriteInteractionByOuterLabels(start, grid, rowA, rowB);
    if (which == ClassCase::MultiClass) {
        AddOuterPickRowsInteraction(start, marks, rowA, rowB);
        // This writer also adds the mean row, the limits and the formatting, so the multi-class
        // path ends here.
        WriteInteractionByOuterClassTable(start, grid, rowA, rowB, row);
        return;
    }
    WriteInteractionByOuterMeans(start, grid, rowA, rowB);
    AddOuterPickRowsInteraction(start, marks, rowA, rowB);
    WriteOuterInteractionCellLimits(start, grid, rowA, rowB, row);
    // One row per cell of the table: an outer factor with 1 degree of freedom, three levels of A
    // and two of B give 2 × 3 × 2 = 12 rows.
    const int count = (mdlDeclare::OuterFactorDf + 1) * basCyk8::LevelCountOfAnovaRow(rowA) *
                      basCyk8::LevelCountOfAnovaRow(rowB);
    if (which == ClassCase::Measured)
        FormatEvaluationColumns(count, start, grid);
    else
        FormatEvaluationColumnsPercent(count, start, grid);
}

// Works like fillInner on the outer part of the table, where the leading R makes each symbol one
// character longer than its inner counterpart: two characters are a factor by outer level, three
// an interaction, four a contrast. R alone is the outer factor itself. Unlike the inner loop, the
// upper bound here is inclusive.
void fillOuter(ClassCase which) {
    if (!fits(which) || mdlDeclare::OuterFactorDf < 1)
        return;
    SetEvaluationClassPair();
    for (int row = mdlITensha::OuterPartStartRow;
         row <= basBnksDeclare::OuterPartBound - 4 && row < anovaTable().Rows(); ++row) {
        if (!marked(row))
            continue;
        const QString s = anovaTable().TextMatrix(row, 1);
        if (!s.startsWith(u'R'))
            continue;
        if (s.size() == 1)
            writeOuterFactorTable(which, row);
        else if (s.size() == 2)
            WriteFactorByOuterTable(row);
        else if (s.size() == 3 && s[1] != IdleColumnMark)
            writeInteractionByOuter(which, row);
        else if (s.size() == 4 && endsInContrast(s, u'2', u'3'))
            WriteOuterThreeLevelContrastTable(row);
        else if (s.size() == 4 && endsInContrast(s, u'4', u'7'))
            WriteOuterContrast14Table(row);
    }
}

} // namespace

// The six entry points differ only in class case and in the part of the analysis table they walk.
// Tables are appended below the labels already in the grid, so the order of the calls is the order
// of the tables on the screen.
void FillInnerEffectsMeasured() {
    fillInner(ClassCase::Measured);
}

void FillOuterEffectsMeasured() {
    fillOuter(ClassCase::Measured);
}

void FillInnerEffectsTwoClass() {
    fillInner(ClassCase::TwoClass);
}

void FillOuterEffectsTwoClass() {
    fillOuter(ClassCase::TwoClass);
}

void FillInnerEffectsMultiClass() {
    fillInner(ClassCase::MultiClass);
}

void FillOuterEffectsMultiClass() {
    fillOuter(ClassCase::MultiClass);
}

// Counts labels rather than looking for the last one, so labels must run without gaps from row 1:
// five labels in rows 1 to 5 give 6, and a grid with none gives 1.
int FirstFreeRow(const platform::Grid &grid) {
    int labelled = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 0).isEmpty())
            ++labelled;
    return labelled + 1;
}

int NextEvaluationRow() {
    return FirstFreeRow(LevelTableCells::levelMeanGrid());
}

// For ordered classes the offset of 1 drops the last cumulative class, which would add up all the
// classes: three ordered classes leave two cumulative ones.
void SetEvaluationClassPair() {
    const bool ordered = basDateInput::AccumulationOffset == 1;
    if (basKRBnRui::MultiValueMode)
        EvaluationClassPair = {basKRBnRui::ClassifiedClassCount, basKRBnRui::ClassOffset(),
                               ordered};
    else
        EvaluationClassPair = {mdlDeclare::SimpleClassCount, basDateInput::AccumulationOffset,
                               ordered};
}

// The search leaves its result in the shared InteractionColA and InteractionColB, so both are read
// straight after the call, before another search can replace them. Either column missing, or a
// column without a row in the analysis table (0), gives no value. The first of the pair belongs to
// column A.
std::optional<std::pair<int, int>> InteractionFactorRows(int row) {
    mdlKogo::FindInteractionColumns(row);
    if (mdlKogo::InteractionColA == mdlKogo::NoColumn ||
        mdlKogo::InteractionColB == mdlKogo::NoColumn)
        return std::nullopt;
    const int rowA = basKogo4suijyun::AnovaRowOfArrayColumn(mdlKogo::InteractionColA);
    const int rowB = basKogo4suijyun::AnovaRowOfArrayColumn(mdlKogo::InteractionColB);
    if (rowA == 0 || rowB == 0)
        return std::nullopt;
    return std::pair{rowA, rowB};
}

// Rows run by outer level, then A, then B fastest, and must agree with the labels the caller has
// already written. With nA = 2 and nB = 3, the cell r = 2, i = 1, j = 2 lands at start + (1 × 2 +
// 0) × 3 + 1 = start + 7.
void WriteInteractionByOuterClassTable(int start, platform::Grid &grid, int rowA, int rowB,
                                       int row) {
    SetEvaluationClassPair();
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    const int classes = EvaluationClassPair.classes;
    int m = 0;
    for (int r = 1; r <= mdlDeclare::OuterFactorDf + 1; ++r)
        for (int i = 1; i <= nA; ++i)
            for (int j = 1; j <= nB; ++j) {
                for (int k = 1; k <= classes; ++k)
                    LevelTableCells::setNumber(grid, start + m, k + 2,
                                               frm5DatIptB::KxRxAxBx(rowA, rowB, i, j, k, r));
                // Needs the whole row of class shares in place, since ordered classes are summed
                // from the cells just written.
                LevelTableCells::accumulateRow(grid, start + m);
                ++m;
            }
    // After the loops m is the number of cells, which makes start + m the row just below the last
    // one; the formatting range ends there too.
    WriteClassMeanRow(start, grid, m);
    WriteOuterInteractionClassLimits(start, row, grid, rowA, rowB);
    // Shares are fractions up to this point and become percentages here. With three classes and
    // offset 1 the limit columns start at 8, so columns 3 to 10 are covered: shares, cumulative
    // shares and their half-widths.
    LevelTableCells::formatCells(
        grid, start, start + m, 3,
        LevelTableCells::limitColumnStart() + classes - EvaluationClassPair.offset, 100);
}

} // namespace basBSto7
