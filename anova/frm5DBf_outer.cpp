// The outer factor R of the data input screen's analysis: the sums of squares of R, of every
// column x R and interaction x R row, and the error between the cells (run x outer level).

#include "datainput/frm5DBf.h"

#include "anova/AnovaCellSums.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/mdlKogo.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <cstdint>
#include <functional>
#include <vector>

using namespace AnovaCellSums;

namespace {

// Zero degrees of freedom mean that the plan has no R. The functions below test this first and
// then return no value or leave the table untouched.
bool hasOuterFactor() {
    return mdlDeclare::OuterFactorDf != 0;
}

} // namespace

namespace AnovaCellSums {

// Variation between cells, by one of two routes. If the grouped runs cover the filled ones,
// squaresBetweenGroups gives it directly; otherwise the correction is taken off the raw weighted
// squares. The correction is passed as a function so that it is worked out on the second route
// only.
double lessCorrection(frm5DBf &screen, const std::vector<GroupSums> &cells, int groupedRuns,
                      int filledRuns, const std::function<double()> &correction) {
    if (groupsCoverCells(groupedRuns, filledRuns))
        return squaresBetweenGroups(screen, cells);
    return weightedSquares(screen, cells) - correction();
}

std::vector<int> allRuns() {
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

// One cell for each outer level, in the order 1 to outerLevels(), each pooling all the given runs.
// An empty run list still yields a cell per level.
std::vector<GroupSums> outerCells(const std::vector<int> &runs) {
    std::vector<GroupSums> cells;
    for (int u = 1; u <= outerLevels(); ++u)
        cells.push_back(sumsOverRuns(runs, {u}));
    return cells;
}

// A run whose level is empty or above s belongs to no cell.
std::vector<GroupSums> levelByOuterCells(const std::vector<int> &runs, int column, int s,
                                         int &grouped) {
    std::vector<GroupSums> cells;
    // Counts runs, not cells, and is reset here, so callers need not clear it. With s = 2 and
    // three outer levels there are six cells, but a run adds one to the count however many outer
    // levels it has. A count below the filled runs tells lessCorrection that some runs were left
    // out.
    grouped = 0;
    for (int level = 1; level <= s; ++level) {
        std::vector<int> atLevel;
        for (int run : runs)
            if (cellIsLevel(run, column, level))
                atLevel.push_back(run);
        grouped += static_cast<int>(atLevel.size());
        for (int u = 1; u <= outerLevels(); ++u)
            cells.push_back(sumsOverRuns(atLevel, {u}));
    }
    return cells;
}

std::vector<GroupSums> runCells() {
    std::vector<GroupSums> cells;
    for (int run = 0; run <= 7; ++run)
        cells.push_back(sumsOverRuns({run}, allOuterLevels()));
    return cells;
}

// Cells follow run by run, with the outer levels inside each run: with three outer levels, 24
// cells, the first three from run 0.
std::vector<GroupSums> runByOuterCells() {
    std::vector<GroupSums> cells;
    for (int run = 0; run <= 7; ++run)
        for (int u = 1; u <= outerLevels(); ++u)
            cells.push_back(sumsOverRuns({run}, {u}));
    return cells;
}

// Reads entries 1 to n of the shared selection, since entry 0 is not used. The caller must have
// filled them beforehand; an n above 8 is cut to the eight runs of the plan.
std::vector<int> selectedRuns(int n) {
    std::vector<int> runs;
    for (int j = 1; j <= n && j <= 8; ++j)
        runs.push_back(basGandS2::SelectedRuns[j]);
    return runs;
}

std::vector<int> filledRuns(int column) {
    std::vector<int> runs;
    for (int run = 0; run <= 7; ++run)
        if (cellFilled(run, column))
            runs.push_back(run);
    return runs;
}

// Compared with the number of grouped runs in the subset functions, as a selected run may have no
// level in this column.
int countFilled(const std::vector<int> &runs, int column) {
    int n = 0;
    for (int run : runs)
        n += cellFilled(run, column) ? 1 : 0;
    return n;
}

} // namespace AnovaCellSums

double frm5DBf::FilledRunsCorrection(int column) {
    return LevelTotalSquared(column).value_or(0);
}

std::optional<double> frm5DBf::OuterFactorSquares() {
    if (!hasOuterFactor())
        return std::nullopt;
    return lessCorrection(*this, outerCells(allRuns()), 8, 8,
                          [this] { return Sm_A().value_or(0); });
}

std::optional<int> frm5DBf::OuterFactorDegreesOfFreedom(int levels) {
    const std::optional<int> m = SmF_A();
    if (!hasOuterFactor() || !m)
        return std::nullopt;
    // Multiplied in 64 bits so that the product cannot overflow before it is narrowed. Three
    // levels with m = 2 give (3 - 1) * 2 = 4.
    return static_cast<int>(static_cast<std::int64_t>(levels - 1) * *m);
}

std::optional<int> frm5DBf::FactorByOuterDegreesOfFreedom(int levelsA, int levelsR) {
    const std::optional<int> m = SmF_A();
    if (!hasOuterFactor() || !m)
        return std::nullopt;
    return static_cast<int>(static_cast<std::int64_t>(levelsA - 1) * (levelsR - 1) * *m);
}

std::optional<double> basGandS2::OuterLevelTotalsSquared(int column) {
    if (!hasOuterFactor())
        return std::nullopt;
    basCyk8::CaptureLevelMatrix();
    frm5DBf &screen = frm5DBf::object();
    // R is measured only over the runs that carry a level in this column, so that it can be
    // subtracted from a column x R table built on those same runs.
    const std::vector<int> runs = filledRuns(column);
    const int n = static_cast<int>(runs.size());
    return lessCorrection(screen, outerCells(runs), n, n,
                          [&screen, column] { return screen.FilledRunsCorrection(column); });
}

std::optional<double> frm5DBf::FactorByOuterSquares(int row, int s) {
    // A column with fewer than two levels cannot interact with R, so the result is empty rather
    // than zero.
    if (!hasOuterFactor() || s == 0 || s == 1)
        return std::nullopt;
    const int column = basKogo4suijyun::ArrayColumnOfAnovaRow(row);
    const std::vector<int> runs = filledRuns(column);
    int grouped = 0;
    const std::vector<GroupSums> cells = levelByOuterCells(runs, column, s, grouped);
    const double cellSum =
        lessCorrection(*this, cells, grouped, static_cast<int>(runs.size()),
                       [this, column] { return LevelTotalSquared(column).value_or(0); });
    // The cell table holds the column effect, the R effect and their interaction, so taking off
    // the first two leaves the third: 50 - 20 - 18 = 12. A part without a value counts as zero.
    return cellSum - Sx_A(row, s).value_or(0) -
           basGandS2::OuterLevelTotalsSquared(column).value_or(0);
}

// Same sum as for the whole plan, but over the first n selected runs. The selection must stay
// unchanged between this call and the others whose results are combined with it.
std::optional<double> frm5DBf::SubsetOuterFactorSquares(int column, int n) {
    if (!hasOuterFactor())
        return std::nullopt;
    const std::vector<int> runs = selectedRuns(n);
    return lessCorrection(
        *this, outerCells(runs), static_cast<int>(runs.size()), countFilled(runs, column),
        [this, column, n] { return LevelTotalSquaredSelected(column, n).value_or(0); });
}

std::optional<double> frm5DBf::SubsetFactorByOuterSquares(int column, int s, int n) {
    if (!hasOuterFactor() || s == 0 || s == 1)
        return std::nullopt;
    const std::vector<int> runs = selectedRuns(n);
    int grouped = 0;
    const std::vector<GroupSums> cells = levelByOuterCells(runs, column, s, grouped);
    const double cellSum =
        lessCorrection(*this, cells, grouped, countFilled(runs, column), [this, column, n] {
            return LevelTotalSquaredSelected(column, n).value_or(0);
        });
    return cellSum - Sx_Aab(column, s, n).value_or(0) -
           SubsetOuterFactorSquares(column, n).value_or(0);
}

// A x B x R from the three-way table of the runs where both columns carry a level, less every
// effect the table contains.
std::optional<double> frm5DBf::MultiLevelInteractionByOuterSquares() {
    // These two columns are shared state, set by FindInteractionColumns for the row being filled,
    // so that call has to come first.
    const int a = mdlKogo::InteractionColA;
    const int b = mdlKogo::InteractionColB;
    if (!hasOuterFactor() || a == mdlKogo::NoColumn || b == mdlKogo::NoColumn)
        return std::nullopt;
    const int levelsA = basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(a));
    const int levelsB = basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(b));

    int n = 0;
    // Besides counting, this loop fills the shared selection from entry 1. The subset sums further
    // down read it with the same n, which keeps every term on the same runs.
    for (int run = 0; run <= 7; ++run)
        if (cellFilled(run, a) && cellFilled(run, b))
            basGandS2::SelectedRuns[++n] = run;
    // No run with both levels: nothing to compare (the hand-over refuses such plans).
    if (n == 0)
        return std::nullopt;

    std::vector<GroupSums> cells;
    int grouped = 0;
    for (int i = 1; i <= levelsA; ++i)
        for (int j = 1; j <= levelsB; ++j) {
            // A run has one level in each column, so it falls into at most one (i, j) pair and is
            // counted once. Pairs that no run has still add their cells, with no runs in them.
            std::vector<int> runs;
            for (int run = 0; run <= 7; ++run)
                if (cellIsLevel(run, a, i) && cellIsLevel(run, b, j))
                    runs.push_back(run);
            grouped += static_cast<int>(runs.size());
            for (int u = 1; u <= outerLevels(); ++u)
                cells.push_back(sumsOverRuns(runs, {u}));
        }
    const double cellSum = lessCorrection(*this, cells, grouped, n, [this, a, n] {
        return LevelTotalSquaredSelected(a, n).value_or(0);
    });
    // Main effects are taken over the n selected runs, not over the whole column. Otherwise they
    // would include runs missing from the table and the difference would be wrong.
    const double mainA = Sx_Aab(a, levelsA, n).value_or(0);
    const double mainB = Sx_Aab(b, levelsB, n).value_or(0);
    const bool weighted = multiValue();
    const double outerR = (weighted ? basKRBnRui::WeightedSubsetOuterFactorSquares(a, n)
                                    : SubsetOuterFactorSquares(a, n))
                              .value_or(0);
    const double aByR = (weighted ? basKRBnRui::WeightedSubsetFactorByOuterSquares(a, levelsA, n)
                                  : SubsetFactorByOuterSquares(a, levelsA, n))
                            .value_or(0);
    const double bByR = (weighted ? basKRBnRui::WeightedSubsetFactorByOuterSquares(b, levelsB, n)
                                  : SubsetFactorByOuterSquares(b, levelsB, n))
                            .value_or(0);
    // Last, as it fills the selected runs again (with the same runs).
    const double aByB = MultiLevelInteractionSquares().value_or(0);
    // For example, 100 - 20 - 15 - 10 - 25 - 8 - 7 leaves 15 for the three-way interaction.
    return cellSum - mainA - mainB - aByB - outerR - aByR - bByR;
}

// The "R" row and the rows below it down to the outer part's bound: column x R rows (symbols
// of two or four characters) and interaction x R rows (three characters).
void frm5DBf::FillOuterFactorRows() {
    if (!hasOuterFactor())
        return;
    platform::Grid &table = anovaTable();
    const int levels = outerLevels();
    const int start = mdlITensha::OuterPartStartRow;
    writeDf(start, OuterFactorDegreesOfFreedom(levels));
    writeSquares(start,
                 multiValue() ? basKRBnRui::WeightedOuterFactorSquares() : OuterFactorSquares());

    // A split-plot table has these rows directly below R and stops before the outer part's bound
    // row. The other layout places them by the two error rows, each shifted down by three.
    const int first = basBnksDeclare::SplitPlotMode ? start + 1 : mdlDeclare::FirstErrorRow + 3;
    const int last = basBnksDeclare::SplitPlotMode ? basBnksDeclare::OuterPartBound - 1
                                                   : mdlDeclare::SecondErrorRow + 3;
    for (int e = first; e <= last; ++e) {
        const QString symbol = table.TextMatrix(e, 1);
        if (symbol.isEmpty() || symbol.startsWith(QLatin1Char('e')))
            continue;
        if (symbol.size() == 2 || symbol.size() == 4) {
            const int levelCount = basCyk8::LevelCountOfAnovaRow(e);
            writeDf(e, FactorByOuterDegreesOfFreedom(levelCount, levels));
            // The degrees of freedom need the number of levels, but the squares need the highest
            // one: levelByOuterCells walks from 1 to s, and a smaller bound would drop the runs
            // above it.
            const int highest = basCyk8::MaxLevelOfAnovaRow(e).value_or(0);
            writeSquares(e, multiValue() ? basKRBnRui::WeightedFactorByOuterSquares(e, highest)
                                         : FactorByOuterSquares(e, highest));
            // With one level the row has (1 - 1) = 0 degrees of freedom. It is cleared after the
            // writes above, which would otherwise put figures back, and hidden by its zero height;
            // column 10 keeps its content.
            if (levelCount == 1) {
                for (int c = 0; c <= 9; ++c)
                    table.setTextMatrix(e, c, QString());
                table.setTextMatrix(e, 11, QString());
                table.setRowHeight(e, 0);
            }
        } else if (symbol.size() == 3) {
            // Must precede both writes below, which depend on the columns found for this row. If
            // either is not found, the row is skipped with its figures as they were.
            mdlKogo::FindInteractionColumns(e);
            if (mdlKogo::InteractionColA == mdlKogo::NoColumn ||
                mdlKogo::InteractionColB == mdlKogo::NoColumn)
                continue;
            writeDf(e, mdlKogo::InteractionDegreesOfFreedom() * mdlDeclare::OuterFactorDf);
            writeSquares(e, MultiLevelInteractionByOuterSquares());
        }
    }
}

// "e2" of the outer-factor layout: the variation between the cells (run x outer level) that
// the rows above it leave unexplained. The error columns' "Re" rows go into it.
void frm5DBf::WriteSecondErrorRow() {
    if (!hasOuterFactor())
        return;
    platform::Grid &table = anovaTable();
    const int row = mdlDeclare::SecondErrorRow;
    // Clearing comes before the sums below. Figures still standing in these rows would be
    // subtracted as explained variation instead of staying in the error.
    for (int r = 1; r < row; ++r) {
        const QString symbol = table.TextMatrix(r, 1);
        if (symbol.startsWith(QStringLiteral("Re")) || symbol.endsWith(QLatin1Char('e')))
            for (int c : {3, 2, 1, 11})
                table.setTextMatrix(r, c, QString());
    }
    const std::optional<int> m = SmF_A();
    // The symbol is written even when no figures can be given.
    table.setTextMatrix(row, 1, QStringLiteral("e2"));
    if (!m)
        return;
    // What is left of all cells after the rows above: with m = 1 and three outer levels, 24 less
    // 16 used gives 8. Both sums start at row 1 because neither the 24 nor the raw cell squares
    // have had the general mean taken off.
    writeDf(row, 8 * *m * outerLevels() - dfSum(1, row - 1));
    writeSquares(row, multiValue()
                          ? basKRBnRui::WeightedSecondError()
                          : weightedSquares(*this, runByOuterCells()) - squaresSum(1, row - 1));
}
