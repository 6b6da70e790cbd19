// The class-mean tables of the outer part on the multi-value path: the outer factor R itself, a
// factor at every outer level, an interaction at every outer level and a three- or seven-level
// factor at every outer level. Their half-widths take the outer part's error and the values of
// one outer level behind each mean.

#include "multivalue/basKRBnRui.h"

#include "anova/basBSto7.h"
#include "anova/mdlFnctn.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui_tableSteps.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

namespace basKRBnRui {

using LevelTableCells::accumulateRow;
using LevelTableCells::setCell;
using LevelTableCells::setNumber;
using namespace TableSteps;

namespace {

// A three-character symbol with this mark in second place gets no class-mean table:
// FillOuterClassMeanTables passes over its row.
const QChar IdleColumnMark(u'ア');

// Levels are the degrees of freedom plus one, so 2 degrees of freedom give 3 levels and 0 give a
// single one.
int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

bool endsIn(const QString &symbol, char16_t a, char16_t b) {
    return symbol.endsWith(QChar(a)) || symbol.endsWith(QChar(b));
}

// The outer factor's own table: R1 … RL with the class means of every outer level.
void fillOuterLevelTable(int row) {
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    platform::Grid &marks = LevelTableCells::levelMarkGrid();
    const int s = NextFreeRow();
    basBSto7::WriteOuterLevelLabels(s, grid);
    basBSto7::WriteOuterLevelClassMeans(s, grid);
    // The average goes on the row directly below the level rows: with 3 outer levels these are s
    // to s + 2 and the average is s + 3.
    writeAverageOfRows(grid, s, outerLevels(), s + outerLevels());
    // The class factor of every degree of freedom: K - 1 for shares, K for the multiple kinds.
    const int multiplier = MeasuredClassMode ? classCount() - 1 : classCount();
    // Every level row gets the same number. With a class count of 4 and 3 outer levels it is 3 · 2
    // = 6 for shares and 4 · 2 = 8 for the multiple kinds.
    for (int i = 0; i < outerLevels(); ++i)
        setCell(marks, s + i, 0,
                platform::generalSingleText(static_cast<double>(multiplier) *
                                            mdlDeclare::OuterFactorDf));
    AccumulateClassColumns(s, grid);
    // Every run of the array is seen at every outer level.
    for (int i = 0; i < outerLevels(); ++i)
        writeRowLimits(grid, s + i, row, 8);
    // Formatting stays last because it rewrites the values with two decimals; a step reading the
    // cells after it would work on rounded means.
    FormatClassMeanTable(s, grid);
}

void fillInteractionByOuterTable(int row) {
    const int inner = basBSto7::FindInnerRowOfOuterRow(row);
    // Row 0 means that no inner row belongs to this outer row. Leaving here, before the first
    // write, keeps both grids as they were.
    if (inner == 0)
        return;
    const std::optional<std::pair<int, int>> factors = basBSto7::InteractionFactorRows(inner);
    if (!factors)
        return;
    const auto [rowA, rowB] = *factors;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    // The start row is taken once, before any label is written, because labelled rows move the
    // next free row. Everything below counts from this s.
    const int s = NextFreeRow();
    basBSto7::WriteInteractionByOuterLabels(s, grid, rowA, rowB);
    basBSto7::AddOuterPickRowsInteraction(s, LevelTableCells::levelMarkGrid(), rowA, rowB);
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    const int cells = nA * nB * outerLevels();
    // The outer level runs slowest, then the level of the first factor, then that of the second.
    // With nA = nB = 2, the cell i = 2, x = 1, y = 2 lands on s + 4 + 0 + 1 = s + 5. Class k goes
    // to column k + 2, so class 1 is in column 3.
    for (int i = 1; i <= outerLevels(); ++i)
        for (int x = 1; x <= nA; ++x)
            for (int y = 1; y <= nB; ++y)
                for (int k = 1; k <= classCount(); ++k)
                    setNumber(grid, s + nA * nB * (i - 1) + nB * (x - 1) + (y - 1), k + 2,
                              frm5DatIptB::KxRxAxBx(rowA, rowB, x, y, k, i));
    writeAverageOfRows(grid, s, cells, s + cells);
    // The "平均" row accumulates its own class columns, as the cells do.
    for (int r = s; r <= s + cells; ++r)
        accumulateRow(grid, r);
    SyncClassCounts();
    // The run count depends on the level pair alone, so a pair has the same count at every outer
    // level; i only moves the grid row.
    for (int i = 1; i <= outerLevels(); ++i)
        for (int x = 1; x <= nA; ++x)
            for (int y = 1; y <= nB; ++y)
                writeRowLimits(grid, s + nA * nB * (i - 1) + nB * (x - 1) + (y - 1), row,
                               mdlFnctn::RunsAtLevelPair(rowA, rowB, x, y));
    FormatClassMeanTable(s, grid);
}

// Builds the table of a three- or seven-level factor from its two contrast rows. Every lookup and
// every value is obtained before the first cell is written, so an early return leaves no partial
// table behind.
void fillContrastByOuterTable(int row, bool sevenLevels) {
    if (!MultiValueMode || mdlDeclare::OuterFactorDf < 1)
        return;
    basBSto7::SetEvaluationClassPair();
    const QString symbol = LevelTableCells::anovaSymbol(row);
    const QString head = symbol.left(2);
    const QString letter = symbol.mid(1, 1);
    // Several significant contrast rows of one factor can lead here, such as symbols ending in 2
    // and in 3. The first writes labels like R1A1 for letter A; the later ones match this pattern
    // and stop, so the table appears once.
    if (tableWritten(QRegularExpression(
            QStringLiteral("^R\\d+%1\\d+$").arg(QRegularExpression::escape(letter)))))
        return;
    const int inner = basBSto7::FindInnerRowOfOuterRow(row);
    if (inner == 0)
        return;
    const ContrastDigits &digits = contrastDigits(sevenLevels);
    const int first = mdlITensha::OuterPartStartRow;
    const int last = basBnksDeclare::OuterPartBound - 4;
    // The partner contrasts are looked up by symbol in the outer part, then mapped to their inner
    // rows, from which the values are formed. Both are needed, even if only one of them is
    // significant.
    const int firstInner = basBSto7::FindInnerRowOfOuterRow(
        basBSto7::LastRowWithSymbol(first, last, head + digits.first));
    const int secondInner = basBSto7::FindInnerRowOfOuterRow(
        basBSto7::LastRowWithSymbol(first, last, head + digits.second));
    if (firstInner == 0 || secondInner == 0)
        return;
    std::vector<std::vector<std::vector<double>>> values; // [outer level][class][level]
    for (int i = 1; i <= outerLevels(); ++i) {
        auto atLevel = contrastValues(firstInner, secondInner, i);
        if (!atLevel)
            return;
        values.push_back(std::move(*atLevel));
    }

    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int n = digits.levels;
    const int s = NextFreeRow();
    // With 3 levels and 2 outer levels the level rows are s to s + 5 and the average row is s + 6.
    const int meanRow = s + n * outerLevels();
    for (int i = 1; i <= outerLevels(); ++i)
        for (int d = 1; d <= n; ++d)
            setCell(grid, s + n * (i - 1) + d - 1, 0,
                    QStringLiteral("R%1").arg(i) + letter + QString::number(d));
    setCell(grid, meanRow, 0, MeanLabel);
    for (int k = 1; k <= classCount(); ++k) {
        double sum = 0;
        for (int i = 1; i <= outerLevels(); ++i) {
            const std::vector<double> &levels =
                values[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
            // The average takes two steps: a weighted mean over the factor's levels within each
            // outer level, then a plain mean of these, so that every outer level counts equally.
            sum += weightedLevelMean(levels);
            for (int d = 1; d <= n; ++d)
                setNumber(grid, s + n * (i - 1) + d - 1, k + 2,
                          levels[static_cast<std::size_t>(d - 1)]);
        }
        setNumber(grid, meanRow, k + 2, sum / outerLevels());
    }
    // The average row is included here and accumulates its own class columns, whereas the
    // half-width loop below stops short of it.
    for (int r = s; r <= meanRow; ++r)
        accumulateRow(grid, r);
    if (sevenLevels)
        basBSto7::AddOuterPickRowsContrast14(inner, LevelTableCells::levelMarkGrid(), s);
    else
        basBSto7::AddOuterPickRowsContrast12(inner, LevelTableCells::levelMarkGrid(), s);
    const int runs = mdlFnctn::RunsAtLevel(inner, 1);
    for (int r = s; r < meanRow; ++r)
        writeRowLimits(grid, r, row, runs);
    formatTable(grid, s, meanRow);
}

} // namespace

void FillOuterClassMeanTables() {
    if (!MultiValueMode || mdlDeclare::OuterFactorDf < 1)
        return;
    basBSto7::SetEvaluationClassPair();
    SyncClassCounts();
    platform::Grid &table = anovaTable();
    for (int row = mdlITensha::OuterPartStartRow;
         row <= basBnksDeclare::OuterPartBound - 4 && row < table.Rows(); ++row) {
        if (row < 1 || !marked(row))
            continue;
        const QString symbol = table.TextMatrix(row, 1);
        if (!symbol.startsWith(u'R'))
            continue;
        // The length of the symbol chooses the table: "R" alone, R with one factor, R with two, or
        // R with a contrast, told apart by its last character. A symbol fitting none of these is
        // skipped.
        if (symbol.size() == 1)
            fillOuterLevelTable(row);
        else if (symbol.size() == 2)
            FillFactorByOuterClassTable(row);
        else if (symbol.size() == 3 && symbol[1] != IdleColumnMark)
            fillInteractionByOuterTable(row);
        else if (symbol.size() == 4 && endsIn(symbol, u'2', u'3'))
            FillThreeLevelByOuterClassTable(row);
        else if (symbol.size() == 4 && endsIn(symbol, u'4', u'7'))
            FillSevenLevelByOuterClassTable(row);
    }
}

void FillFactorByOuterClassTable(int row) {
    if (!MultiValueMode || mdlDeclare::OuterFactorDf < 1)
        return;
    basBSto7::SetEvaluationClassPair();
    const int inner = basBSto7::FindInnerRowOfOuterRow(row);
    if (inner == 0 || LevelTableCells::columnSymbol(inner).isEmpty())
        return;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const QString symbol = LevelTableCells::anovaSymbol(inner);
    // Without a known highest level the factor counts as having one, which gives one row per outer
    // level.
    const int f = basCyk8::MaxLevelOfAnovaRow(inner).value_or(1);
    const int s = NextFreeRow();
    const int levelRows = f * outerLevels();
    for (int i = 1; i <= outerLevels(); ++i)
        for (int h = 1; h <= f; ++h)
            setCell(grid, s + f * (i - 1) + h - 1, 0,
                    QStringLiteral("R%1").arg(i) + symbol + QString::number(h));
    setCell(grid, s + levelRows, 0, MeanLabel);
    basBSto7::AddOuterPickRowsMainEffect(inner, LevelTableCells::levelMarkGrid(), s);
    // Each row is finished in turn: class means, cumulative classes, then half-widths. The
    // half-widths belong to the cumulative classes, so accumulation has to precede them. With f =
    // 2, level 1 at outer level 2 is row s + 2.
    for (int i = 1; i <= outerLevels(); ++i)
        for (int h = 1; h <= f; ++h) {
            const int gridRow = s + f * (i - 1) + h - 1;
            for (int k = 1; k <= classCount(); ++k)
                setNumber(grid, gridRow, k + 2, frm5DatIptB::KxRxSx(inner, h, i, k));
            accumulateRow(grid, gridRow);
            writeRowLimits(grid, gridRow, row, mdlFnctn::RunsAtLevel(inner, h));
        }
    // The average row is completed only after the loop, when all level rows hold their values.
    basBSto7::WriteClassMeanRow(s, grid, levelRows);
    basBSto7::WriteNestedFactorMeanRow(row, s, levelRows);
    formatTable(grid, s, s + levelRows);
}

// The flag selects the contrast digits, the number of levels and the routine that fills the
// level-mark grid; the remaining steps are shared with the seven-level table.
void FillThreeLevelByOuterClassTable(int row) {
    fillContrastByOuterTable(row, false);
}

void FillSevenLevelByOuterClassTable(int row) {
    fillContrastByOuterTable(row, true);
}

} // namespace basKRBnRui
