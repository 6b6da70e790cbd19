// The weighted sums of squares of the multi-value path. Every class of the cumulative data is
// analysed at once: the sum of squares of a row is, over the weighted classes, the class's
// ordinary sum of squares times the class weight. The groupings of the runs and the weighted
// group sums are the analysis of variance's own; what is particular here is that a cell sums
// every sample of its runs and outer levels.

#include "multivalue/basKRBnRui.h"

#include "anova/basBSto7.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "shell/mdlDeclare.h"

namespace basKRBnRui {

using namespace AnovaCellSums;

namespace {

frm5DBf &screen() {
    return frm5DBf::object();
}

bool hasOuterFactor() {
    return mdlDeclare::OuterFactorDf != 0;
}

} // namespace

AnovaCellSums::GroupSums GroupClassTotals(const std::vector<int> &runs,
                                          const std::vector<int> &outer) {
    GroupSums sums;
    const int classes = WeightedClassCount();
    sums.totals.assign(static_cast<std::size_t>(std::max(classes, 0)), 0.0);
    for (int run : runs)
        for (int o : outer)
            for (int s = 1; s <= SampleCount; ++s) {
                for (int c = 1; c <= classes; ++c)
                    sums.totals[c - 1] += CumulativeData.value(o, s, c, run + 1);
                sums.divisor += 1;
            }
    return sums;
}

double WeightedTotalSquares() {
    frm5DBf &s = screen();
    const double data = 8.0 * OuterLevels() * SampleCount;
    if (data <= 0)
        return 0;
    double result = 0;
    for (int c = 1; c <= WeightedClassCount(); ++c) {
        const double mean = ClassTotal(c) / data;
        double part = 0;
        for (int o = 1; o <= OuterLevels(); ++o)
            for (int sample = 1; sample <= SampleCount; ++sample)
                for (int r = 1; r <= 8; ++r) {
                    const double deviation = CumulativeData.value(o, sample, c, r) - mean;
                    part += deviation * deviation;
                }
        result += s.W(c).value_or(0) * part;
    }
    return result;
}

// --- Correction terms and the outer factor ---------------------------------------------------

std::optional<double> WeightedCorrectionTerm(int column) {
    if (!MultiValueMode)
        return std::nullopt;
    basCyk8::CaptureLevelMatrix();
    return weightedSquares(screen(), {GroupClassTotals(filledRuns(column), allOuterLevels())});
}

std::optional<double> WeightedSubsetCorrectionTerm(int column, int count) {
    if (!MultiValueMode)
        return std::nullopt;
    basCyk8::CaptureLevelMatrix();
    std::vector<int> runs;
    for (int run : selectedRuns(count))
        if (cellFilled(run, column))
            runs.push_back(run);
    return weightedSquares(screen(), {GroupClassTotals(runs, allOuterLevels())});
}

std::optional<double> WeightedOuterFactorSquares() {
    if (!MultiValueMode || !hasOuterFactor())
        return std::nullopt;
    // Over all eight runs the outer levels' own correction term is the general mean's.
    return lessCorrection(screen(), outerCells(allRuns()), 8, 8,
                          [] { return screen().Sm_A().value_or(0); });
}

std::optional<double> WeightedColumnOuterFactorSquares(int column) {
    if (!MultiValueMode || !hasOuterFactor())
        return std::nullopt;
    const std::vector<int> runs = filledRuns(column);
    const int n = static_cast<int>(runs.size());
    return lessCorrection(screen(), outerCells(runs), n, n,
                          [column] { return WeightedCorrectionTerm(column).value_or(0); });
}

std::optional<double> WeightedSubsetOuterFactorSquares(int column, int count) {
    if (!MultiValueMode || !hasOuterFactor())
        return std::nullopt;
    // Every selected run, filled or not, against the correction term of the filled ones.
    const std::vector<int> runs = selectedRuns(count);
    return lessCorrection(
        screen(), outerCells(runs), static_cast<int>(runs.size()), countFilled(runs, column),
        [column, count] { return WeightedSubsetCorrectionTerm(column, count).value_or(0); });
}

std::optional<double> WeightedFactorByOuterSquares(int row, int levels) {
    if (!MultiValueMode || !hasOuterFactor() || levels == 0 || levels == 1)
        return std::nullopt;
    const int column = basKogo4suijyun::ArrayColumnOfAnovaRow(row);
    const std::vector<int> runs = filledRuns(column);
    int grouped = 0;
    const std::vector<GroupSums> cells = levelByOuterCells(runs, column, levels, grouped);
    const double cellSquares =
        lessCorrection(screen(), cells, grouped, static_cast<int>(runs.size()),
                       [column] { return WeightedCorrectionTerm(column).value_or(0); });
    return cellSquares - screen().Sx_A(row, levels).value_or(0) -
           WeightedColumnOuterFactorSquares(column).value_or(0);
}

std::optional<double> WeightedSubsetFactorByOuterSquares(int column, int levels, int count) {
    if (!MultiValueMode || !hasOuterFactor() || levels == 0 || levels == 1)
        return std::nullopt;
    const std::vector<int> runs = selectedRuns(count);
    int grouped = 0;
    const std::vector<GroupSums> cells = levelByOuterCells(runs, column, levels, grouped);
    const double cellSquares =
        lessCorrection(screen(), cells, grouped, countFilled(runs, column), [column, count] {
            return WeightedSubsetCorrectionTerm(column, count).value_or(0);
        });
    return cellSquares - screen().Sx_Aab(column, levels, count).value_or(0) -
           WeightedSubsetOuterFactorSquares(column, count).value_or(0);
}

// --- Error rows: the weighted sum between the cells of a grouping less the rows above -------

std::optional<double> WeightedFirstError() {
    if (!MultiValueMode)
        return std::nullopt;
    return weightedSquares(screen(), runCells()) - squaresSum(1, basBSto7::InnerFactorRowEnd() - 1);
}

std::optional<double> WeightedSecondError() {
    if (!MultiValueMode)
        return std::nullopt;
    return weightedSquares(screen(), runByOuterCells()) -
           squaresSum(1, mdlDeclare::SecondErrorRow - 1);
}

std::optional<double> WeightedSplitBlockSquares(int stage) {
    if (!MultiValueMode)
        return std::nullopt;
    return weightedSquares(screen(), stageBlocks(stage));
}

std::optional<double> WeightedPartError(int firstRow, int lastRow) {
    if (!MultiValueMode)
        return std::nullopt;
    return WeightedSplitBlockSquares(screen().SerchPartsX()).value_or(0) -
           squaresSum(firstRow, lastRow);
}

std::optional<double> WeightedSplitOuterError(int firstRow, int lastRow) {
    if (!MultiValueMode)
        return std::nullopt;
    return weightedSquares(screen(), runByOuterCells()) - squaresSum(firstRow, lastRow);
}

} // namespace basKRBnRui
