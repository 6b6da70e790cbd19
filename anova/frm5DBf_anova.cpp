// The analysis-of-variance part of the data input screen: the totals, correction terms and sums
// of squares of the single-value data, and the hand-over that writes them into the table of the
// analysis-of-variance screen.

#include "datainput/frm5DBf.h"

#include "anova/AnovaCellSums.h"
#include "anova/AnovaPoolingProposal.h"
#include "anova/basBSto7.h"
#include "anova/basMltiR.h"
#include "anova/basSecond8.h"
#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "anova/mdlKurankankei.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/mdlKogo.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Timer.h"
#include "shell/basApi.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace AnovaCellSums {

using basDateInput::ClassData;
using basDateInput::RunData;

int outerLevels() {
    return basDateInput::OuterLevelCount();
}

int classCount() {
    return mdlDeclare::SimpleClassCount;
}

bool multiValue() {
    return basKRBnRui::MultiValueMode;
}

// The classes that enter the weighted sums: with ordered classes the last cumulative class,
// whose total is the grand total, is left out.
int classesInUse() {
    if (multiValue())
        return basKRBnRui::WeightedClassCount();
    return classCount() - basDateInput::AccumulationOffset;
}

bool classesWeighted() {
    return multiValue() || classCount() >= 3;
}

std::int64_t classFactor() {
    if (multiValue()) {
        if (basKRBnRui::MeasuredClassMode)
            return basKRBnRui::ClassifiedClassCount - 1;
        if (basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode)
            return basKRBnRui::ClassifiedClassCount;
        return 0;
    }
    return classCount() >= 3 ? classCount() - 1 : 1;
}

// The repetition count typed on the specification screen.
int typedRepetitions() {
    return mdlDeclare::TextBoxValue(frm4RYN::instance().Text4->text());
}

// Samples behind one count at one outer level: the data per run, per outer level.
std::int64_t samplesPerCell() {
    if (mdlDeclare::OuterFactorDf >= 1)
        return platform::roundHalfEven(static_cast<double>(mdlDeclare::DataPerRun) / outerLevels());
    return mdlDeclare::DataPerRun;
}

bool cellIsLevel(int run, int column, int level) {
    return column >= 0 && column <= 6 &&
           basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][column], level);
}

bool cellFilled(int run, int column) {
    return column >= 0 && column <= 6 &&
           !basCyk8::CellText(basCyk8::LevelMatrix[run][column]).isEmpty();
}

// Level sums of one group of runs (run indices 0 to 7): the total of the data behind them per
// class (one class for measured values and two classes) and the count that divides its square.

GroupSums sumsOverRuns(const std::vector<int> &runs, const std::vector<int> &outer) {
    if (multiValue())
        return basKRBnRui::GroupClassTotals(runs, outer);
    GroupSums sums;
    const int k = classCount();
    if (k == 1) {
        // Every repetition of every cell is read by many sums of the table, so each cell's row is
        // read straight; the additions keep their order, and so the totals their last digit.
        sums.totals.assign(1, 0);
        const int repetitions = std::max(basDateInput::RepetitionCount, 0);
        for (int run : runs)
            for (int u : outer) {
                const double *row = RunData.row(u, run + 1);
                const int stored = row ? std::min(repetitions, RunData.lastColumn()) : 0;
                double total = sums.totals[0];
                for (int c = 1; c <= stored; ++c)
                    total += row[c];
                for (int c = stored + 1; c <= repetitions; ++c)
                    total += 0.0;
                sums.totals[0] = total;
                sums.divisor += repetitions;
            }
    } else if (k == 2) {
        sums.totals.assign(1, 0);
        for (int run : runs)
            for (int u : outer) {
                sums.totals[0] += RunData.value(u, run + 1, 1);
                sums.divisor += 1;
            }
        sums.divisor *= static_cast<double>(samplesPerCell());
    } else if (k >= 3) {
        sums.totals.assign(classesInUse() > 0 ? classesInUse() : 0, 0);
        for (int run : runs)
            for (int u : outer) {
                for (int c = 1; c <= classesInUse(); ++c)
                    sums.totals[c - 1] += ClassData.value(u, run + 1, c);
                sums.divisor += 1;
            }
        sums.divisor *= static_cast<double>(samplesPerCell());
    }
    return sums;
}

std::vector<int> allOuterLevels() {
    std::vector<int> levels;
    for (int u = 1; u <= outerLevels(); ++u)
        levels.push_back(u);
    return levels;
}

// Weighted squares of several groups: Σ over the classes of W(c) · Σ over the groups of
// T² / n; measured values and two classes have one class of weight 1. Empty groups add nothing.
double weightedSquares(frm5DBf &screen, const std::vector<GroupSums> &groups) {
    double result = 0;
    const int classes = classesWeighted() ? classesInUse() : 1;
    for (int c = 1; c <= classes; ++c) {
        double part = 0;
        for (const GroupSums &g : groups)
            if (g.divisor > 0 && c - 1 < static_cast<int>(g.totals.size()))
                part += g.totals[c - 1] * g.totals[c - 1] / g.divisor;
        result += classesWeighted() ? screen.W(c).value_or(0) * part : part;
    }
    return result;
}

// Σ over the groups of T² / n less the correction term (Σ T)² / (Σ n) of the same cells, per
// class and weighted, formed as Σ (T − n·M)² / n with M = Σ T / Σ n. The two are equal, but
// the difference of two large squares loses the last digits (a sum of 45.5625 came out under
// the half and showed 45.562), while the deviations keep them.
double squaresBetweenGroups(frm5DBf &screen, const std::vector<GroupSums> &groups) {
    double result = 0;
    const int classes = classesWeighted() ? classesInUse() : 1;
    for (int c = 1; c <= classes; ++c) {
        double total = 0;
        double count = 0;
        for (const GroupSums &g : groups)
            if (g.divisor > 0 && c - 1 < static_cast<int>(g.totals.size())) {
                total += g.totals[c - 1];
                count += g.divisor;
            }
        if (count == 0)
            continue;
        const double mean = total / count;
        double part = 0;
        for (const GroupSums &g : groups)
            if (g.divisor > 0 && c - 1 < static_cast<int>(g.totals.size())) {
                const double deviation = g.totals[c - 1] - g.divisor * mean;
                part += deviation * deviation / g.divisor;
            }
        result += classesWeighted() ? screen.W(c).value_or(0) * part : part;
    }
    return result;
}

// The groups' runs (each once) cover exactly the filled runs that the correction term takes,
// and the correction term counts the data as the groups do: then the correction term is the
// groups' own and the deviation form applies.
bool groupsCoverCells(int groupedRuns, int filledRuns) {
    return groupedRuns == filledRuns && (multiValue() || classCount() != 1 ||
                                         typedRepetitions() == basDateInput::RepetitionCount);
}

platform::Grid &anovaTable() {
    return *frm6BS::instance().flxGrid;
}

double tableNumber(int row, int col) {
    return platform::parseLeadingNumber(anovaTable().TextMatrix(row, col));
}

QString squaresText(const std::optional<double> &value, const QString &format) {
    return value ? platform::formatNumber(*value, format) : QString();
}

// A sum of squares is a difference of larger sums, so its last binary digits are noise: an
// interaction of exactly 1.5625 arrives as 1.56249999999997 and would show 1.562. Twelve
// significant digits keep every figure the table shows and drop that noise before the display
// rounds the half away from zero.
std::optional<double> withoutBinaryNoise(const std::optional<double> &value) {
    if (!value || !std::isfinite(*value))
        return value;
    return QString::number(*value, 'g', 12).toDouble();
}

namespace {
std::optional<int> rowWithoutSquares;
}

std::optional<int> firstRowWithoutSquares() {
    return rowWithoutSquares;
}

void forgetRowsWithoutSquares() {
    rowWithoutSquares.reset();
}

void writeSquares(int row, const std::optional<double> &value) {
    if (value && !std::isfinite(*value) && !rowWithoutSquares)
        rowWithoutSquares = row;
    const std::optional<double> shown = withoutBinaryNoise(value);
    anovaTable().setTextMatrix(row, 3, squaresText(shown, QStringLiteral("###0.000")));
    anovaTable().setTextMatrix(row, 11, squaresText(shown, QStringLiteral("###0.00000")));
}

void writeDf(int row, const std::optional<int> &df) {
    anovaTable().setTextMatrix(row, 2, df ? QString::number(*df) : QString());
}

} // namespace AnovaCellSums

using namespace AnovaCellSums;

// --- Totals, correction term, class weights ----------------------------------------------

double frm5DBf::SGokei(int c) {
    double total = 0;
    for (int l = 1; l <= outerLevels(); ++l)
        for (int i = 1; i <= 8; ++i)
            total += RunData.value(l, i, c);
    return total;
}

double frm5DBf::ClassColumnTotal(int c) {
    return basDateInput::ClassDataTotal(c);
}

std::optional<double> frm5DBf::AllGokei() {
    if (classCount() < 3)
        return std::nullopt;
    double total = 0;
    for (int c = 1; c <= classCount(); ++c)
        total += SGokei(c);
    return total;
}

std::optional<double> frm5DBf::AllGokeiT() {
    if (classCount() == 1) {
        double total = 0;
        for (int c = 1; c <= basDateInput::RepetitionCount; ++c)
            total += SGokei(c);
        return total;
    }
    if (classCount() == 2)
        return SGokei(1);
    return std::nullopt;
}

std::optional<double> frm5DBf::Sm_A() {
    if (multiValue()) {
        if (basKRBnRui::WeightedClassCount() < 1)
            return std::nullopt;
        const double data = 8.0 * basKRBnRui::OuterLevels() * basKRBnRui::SampleCount;
        if (data <= 0)
            return std::nullopt;
        double result = 0;
        for (int c = 1; c <= classesInUse(); ++c) {
            const double total = basKRBnRui::ClassTotal(c);
            result += W(c).value_or(0) * total * total / data;
        }
        return result;
    }
    if (classCount() < 1 || mdlDeclare::DataPerRun <= 0)
        return std::nullopt;
    const double divisor = 8.0 * mdlDeclare::DataPerRun;
    if (classCount() == 1) {
        double total = 0;
        for (int c = 1; c <= typedRepetitions(); ++c)
            total += SGokei(c);
        return total * total / divisor;
    }
    if (classCount() == 2)
        return SGokei(1) * SGokei(1) / divisor;
    double result = 0;
    for (int c = 1; c <= classesInUse(); ++c)
        result += W(c).value_or(0) * ClassColumnTotal(c) * ClassColumnTotal(c) / divisor;
    return result;
}

std::optional<int> frm5DBf::SmF_A() {
    if (multiValue() ? basKRBnRui::WeightedClassCount() < 1 : classCount() < 1)
        return std::nullopt;
    return static_cast<int>(classFactor());
}

std::optional<double> frm5DBf::W(int c) {
    if (multiValue())
        return MultiValueWeight(c);
    const std::optional<double> grand = AllGokei();
    if (!grand)
        return std::nullopt;
    const double share = ClassColumnTotal(c);
    const double denominator = (*grand - share) * share;
    // The hand-over refuses data that would leave a weight undefined (CheckAnovaDivisors).
    if (denominator == 0)
        return std::nullopt;
    return *grand * *grand / denominator;
}

// --- Factor sums of squares ----------------------------------------------------------------

std::optional<double> frm5DBf::Sx_A(int row, int s) {
    if (s == 0 || s == 1)
        return std::nullopt;
    const int column = basKogo4suijyun::ArrayColumnOfAnovaRow(row);
    std::vector<GroupSums> levels;
    int grouped = 0;
    for (int level = 1; level <= s; ++level) {
        std::vector<int> runs;
        for (int run = 0; run <= 7; ++run)
            if (cellIsLevel(run, column, level))
                runs.push_back(run);
        grouped += static_cast<int>(runs.size());
        levels.push_back(sumsOverRuns(runs, allOuterLevels()));
    }
    int filled = 0;
    for (int run = 0; run <= 7; ++run)
        filled += cellFilled(run, column) ? 1 : 0;
    if (groupsCoverCells(grouped, filled))
        return squaresBetweenGroups(*this, levels);
    return weightedSquares(*this, levels) - LevelTotalSquared(column).value_or(0);
}

std::optional<int> frm5DBf::SxF_A(int s) {
    const std::optional<int> classFactor = SmF_A();
    if (!classFactor)
        return std::nullopt;
    return (s - 1) * *classFactor;
}

namespace {

// The correction term over the filled cells of a column, among all runs or the selected runs.
std::optional<double> correctionOverCells(frm5DBf &screen, int column, bool selected, int n) {
    if (multiValue())
        return selected ? basKRBnRui::WeightedSubsetCorrectionTerm(column, n)
                        : basKRBnRui::WeightedCorrectionTerm(column);
    basCyk8::CaptureLevelMatrix();
    std::vector<int> runs;
    if (selected) {
        for (int j = 1; j <= n && j <= 8; ++j)
            if (cellFilled(basGandS2::SelectedRuns[j], column))
                runs.push_back(basGandS2::SelectedRuns[j]);
    } else {
        for (int run = 0; run <= 7; ++run)
            if (cellFilled(run, column))
                runs.push_back(run);
    }
    const int k = classCount();
    if (k < 1)
        return std::nullopt;
    if (k == 1) {
        // The typed repetition count, as the correction term of the whole table takes it.
        double total = 0;
        double values = 0;
        for (int run : runs)
            for (int u = 1; u <= outerLevels(); ++u)
                for (int c = 1; c <= typedRepetitions(); ++c) {
                    total += RunData.value(u, run + 1, c);
                    values += 1;
                }
        return values > 0 ? total * total / values : 0;
    }
    if (k == 2) {
        const GroupSums sums = sumsOverRuns(runs, allOuterLevels());
        return sums.divisor > 0 ? sums.totals[0] * sums.totals[0] / sums.divisor : 0;
    }
    const double cells = static_cast<double>(selected ? basGandS2::CountSelectedCells(column, n)
                                                      : basGandS2::CountFilledCells(column));
    double result = 0;
    for (int c = 1; c <= classesInUse(); ++c) {
        const double total = selected ? basGandS2::FilledCellClassTotalSelected(c, column, n)
                                      : basGandS2::FilledCellClassTotal(c, column);
        if (cells > 0)
            result += screen.W(c).value_or(0) * total * total / cells;
    }
    return result;
}

} // namespace

std::optional<double> frm5DBf::LevelTotalSquared(int column) {
    return correctionOverCells(*this, column, false, 0);
}

std::optional<double> frm5DBf::LevelTotalSquaredSelected(int column, int n) {
    return correctionOverCells(*this, column, true, n);
}

std::optional<double> frm5DBf::Sx_Aab(int column, int s, int n) {
    if (s == 0 || s == 1)
        return std::nullopt;
    std::vector<GroupSums> levels;
    int grouped = 0;
    for (int level = 1; level <= s; ++level) {
        std::vector<int> runs;
        for (int j = 1; j <= n && j <= 8; ++j)
            if (cellIsLevel(basGandS2::SelectedRuns[j], column, level))
                runs.push_back(basGandS2::SelectedRuns[j]);
        grouped += static_cast<int>(runs.size());
        levels.push_back(sumsOverRuns(runs, allOuterLevels()));
    }
    int filled = 0;
    for (int j = 1; j <= n && j <= 8; ++j)
        filled += cellFilled(basGandS2::SelectedRuns[j], column) ? 1 : 0;
    if (groupsCoverCells(grouped, filled))
        return squaresBetweenGroups(*this, levels);
    return weightedSquares(*this, levels) - LevelTotalSquaredSelected(column, n).value_or(0);
}

// The interaction of the columns mdlKogo found, from the table of their level combinations
// over the runs where both carry a level: combination squares less the correction term and
// the two main effects over the same runs. Serves factors of any level count.
std::optional<double> frm5DBf::MultiLevelInteractionSquares() {
    const int a = mdlKogo::InteractionColA;
    const int b = mdlKogo::InteractionColB;
    if (a == mdlKogo::NoColumn || b == mdlKogo::NoColumn)
        return std::nullopt;
    const int levelsA = basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(a));
    const int levelsB = basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(b));
    if (levelsA <= 1 || levelsB <= 1)
        return std::nullopt;

    int n = 0;
    for (int run = 0; run <= 7; ++run)
        if (cellFilled(run, a) && cellFilled(run, b))
            basGandS2::SelectedRuns[++n] = run;

    std::vector<GroupSums> combinations;
    int grouped = 0;
    for (int i = 1; i <= levelsA; ++i)
        for (int j = 1; j <= levelsB; ++j) {
            std::vector<int> runs;
            for (int run = 0; run <= 7; ++run)
                if (cellIsLevel(run, a, i) && cellIsLevel(run, b, j))
                    runs.push_back(run);
            grouped += static_cast<int>(runs.size());
            combinations.push_back(sumsOverRuns(runs, allOuterLevels()));
        }
    const double combined =
        groupsCoverCells(grouped, n)
            ? squaresBetweenGroups(*this, combinations)
            : weightedSquares(*this, combinations) - LevelTotalSquaredSelected(a, n).value_or(0);
    const double mainA = Sx_Aab(a, levelsA, n).value_or(0);
    const double mainB = Sx_Aab(b, levelsB, n).value_or(0);
    return combined - mainA - mainB;
}

// --- The table -----------------------------------------------------------------------------

void frm5DBf::FillAnovaTable() {
    platform::Grid &table = anovaTable();
    writeDf(1, SmF_A());
    writeSquares(1, Sm_A());
    if (!basBnksDeclare::SplitPlotMode) {
        mdlITensha::OuterPartStartRow = mdlDeclare::FirstErrorRow + 2;
        basBnksDeclare::OuterPartBound = mdlDeclare::SecondErrorRow + 4;
    }

    for (int d = 2; d < basBSto7::InnerFactorRowEnd(); ++d) {
        const QString symbol = table.TextMatrix(d, 1);
        if (symbol.size() == 1 || symbol.size() == 3) {
            const int levels = basCyk8::LevelCountOfAnovaRow(d);
            writeDf(d, SxF_A(levels));
            writeSquares(d, Sx_A(d, basCyk8::MaxLevelOfAnovaRow(d).value_or(0)));
            if (levels == 1) {
                // A column that holds a single level carries no effect: the row goes.
                for (int c = 0; c <= 9; ++c)
                    table.setTextMatrix(d, c, QString());
                table.setTextMatrix(d, 11, QString());
                table.setRowHeight(d, 0);
            }
        } else if (symbol.size() == 2 && !symbol.startsWith(QLatin1Char('e'))) {
            mdlKogo::FindInteractionColumns(d);
            if (mdlKogo::InteractionColA == mdlKogo::NoColumn ||
                mdlKogo::InteractionColB == mdlKogo::NoColumn)
                continue;
            writeDf(d, mdlKogo::InteractionDegreesOfFreedom());
            writeSquares(d, MultiLevelInteractionSquares());
        }
    }
    FillOuterFactorRows();
}

namespace AnovaCellSums {

// Degrees of freedom of rows first..last added as whole numbers.
int dfSum(int first, int last) {
    std::int64_t sum = 0;
    for (int r = first; r <= last; ++r)
        sum = platform::roundHalfEven(static_cast<double>(sum) + tableNumber(r, 2));
    return static_cast<int>(sum);
}

// Sums of squares of rows first..last from the precise column.
double squaresSum(int first, int last) {
    double sum = 0;
    for (int r = first; r <= last; ++r)
        sum += tableNumber(r, 11);
    return sum;
}

} // namespace AnovaCellSums

void frm5DBf::LoadWriteDatE1() {
    platform::Grid &table = anovaTable();
    // The error columns' variation goes into the error: their rows are emptied first.
    for (int r = 2; r < basBSto7::InnerFactorRowEnd(); ++r) {
        const QString symbol = table.TextMatrix(r, 1);
        if (symbol.startsWith(QLatin1Char('e')) || symbol.endsWith(QLatin1Char('e')))
            for (int c : {3, 2, 1, 11})
                table.setTextMatrix(r, c, QString());
    }
    const int row = mdlDeclare::FirstErrorRow;
    table.setTextMatrix(row, 1, QStringLiteral("e1"));
    writeDf(row, FirstErrorDf());
    writeSquares(row, multiValue() ? basKRBnRui::WeightedFirstError() : FirstErrorSquares());
}

std::optional<int> frm5DBf::FirstErrorDf() {
    if (!SmF_A())
        return std::nullopt;
    const int used = dfSum(1, 8);
    return static_cast<int>(8 * classFactor() - used);
}

double frm5DBf::FirstErrorSquares() {
    const double explained = squaresSum(1, basBSto7::InnerFactorRowEnd() - 1);
    return weightedSquares(*this, runCells()) - explained;
}

double frm5DBf::DateGokei() {
    double total = 0;
    const int columns = classCount() == 1   ? basDateInput::RepetitionCount
                        : classCount() == 2 ? 1
                                            : classCount();
    for (int c = 1; c <= columns; ++c)
        total += SGokei(c);
    return total;
}

std::optional<int> frm5DBf::StF_A() {
    const std::optional<int> meanDf = SmF_A();
    if (!meanDf)
        return std::nullopt;
    // The multi-value grid has one column per sample: its sample count is the specification's.
    const std::int64_t perCell = multiValue() ? basKRBnRui::SampleCount : samplesPerCell();
    return static_cast<int>(8 * classFactor() * perCell * outerLevels() - *meanDf);
}

double frm5DBf::TotalSquares() {
    // The weighted variation of every datum about its class mean: the sum of the weighted
    // squares less the general mean, kept from deviations.
    if (multiValue())
        return basKRBnRui::WeightedTotalSquares();
    const double mean = Sm_A().value_or(0);
    if (classCount() == 1) {
        double squares = 0;
        for (int j = 1; j <= outerLevels(); ++j)
            for (int i = 1; i <= 8; ++i)
                for (int c = 1; c <= basDateInput::RepetitionCount; ++c)
                    squares += RunData.value(j, i, c) * RunData.value(j, i, c);
        return squares - mean;
    }
    if (classCount() == 2)
        return DateGokei() - mean;
    // Every sample counts 0 or 1 in a class, so its squares add up to the class total.
    double weighted = 0;
    for (int c = 1; c <= classesInUse(); ++c)
        weighted += W(c).value_or(0) * ClassColumnTotal(c);
    return weighted - mean;
}

void frm5DBf::WriteTotalRows() {
    if (basMltiR::CountsVaryPerRun())
        return;
    const bool outer = mdlDeclare::OuterFactorDf != 0;
    const int residual = outer ? mdlDeclare::SecondErrorRow + 3 : mdlDeclare::FirstErrorRow + 2;
    const int total = residual + 2;
    platform::Grid &table = anovaTable();
    const std::optional<int> totalDf = StF_A();
    const double totalSquares = TotalSquares();
    table.setTextMatrix(total, 1, QStringLiteral("St"));
    writeDf(total, totalDf);
    writeSquares(total, totalSquares);

    const int usedDf = dfSum(2, mdlDeclare::SecondErrorRow);
    const double explained = squaresSum(2, mdlDeclare::SecondErrorRow);
    table.setTextMatrix(residual, 1, outer ? QStringLiteral("e3") : QStringLiteral("e2"));
    writeDf(residual, totalDf.value_or(0) - usedDf);
    writeSquares(residual, totalSquares - explained);
}

void frm5DBf::FillVarianceColumn() {
    platform::Grid &table = anovaTable();
    const QString format =
        basMltiR::CountsVaryPerRun() ? QStringLiteral("###0.0000") : QStringLiteral("###0.00");
    const int last = StL().value_or(0) - 1;
    for (int r = 1; r <= last; ++r) {
        const double df = tableNumber(r, 2);
        if (table.TextMatrix(r, 2).isEmpty() || df == 0) {
            table.setTextMatrix(r, 4, QString());
            continue;
        }
        table.setTextMatrix(r, 4, platform::formatNumber(tableNumber(r, 3) / df, format));
    }
}

std::optional<int> frm5DBf::StL() {
    return mdlKurankankei::LastRowWithSymbol(QStringLiteral("St"), 1);
}

void frm5DBf::ProposeInnerPooling() {
    AnovaPoolingProposal::ProposeInnerPooling();
}

void frm5DBf::seLecttoE2R() {
    AnovaPoolingProposal::seLecttoE2R();
}

void frm5DBf::RestoreRowOrder() {
    AnovaPoolingProposal::RestoreRowOrder();
}

// --- Hand-over -------------------------------------------------------------------------------

// Data that would make a sum divide by zero are refused here, before the table is built, with
// a message that names the class or the interaction, as the class check does for empty classes.
bool frm5DBf::CheckAnovaDivisors() {
    if (mdlDeclare::DataPerRun <= 0) {
        platform::MsgBox(QStringLiteral("一つの実験のデータ数が 0 のため解析が出来ません。"
                                        "諸元の繰り返し数を確かめてください。"),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("注意"));
        return false;
    }
    if (multiValue()) {
        if (!CheckMultiValueWeights())
            return false;
    } else if (classCount() >= 3) {
        const double grand = AllGokei().value_or(0);
        for (int c = 1; c <= classesInUse(); ++c) {
            if (ClassColumnTotal(c) != grand)
                continue;
            platform::MsgBox(
                QStringLiteral("分類 %1 より後の分類にデータが一つも無く解析が出来ません。"
                               "分類をやり直してください。")
                    .arg(c),
                platform::MsgButtons::OK, platform::MsgIcon::Critical, QStringLiteral("分類設定"));
            return false;
        }
    }
    basCyk8::CaptureLevelMatrix();
    platform::Grid &table = anovaTable();
    for (int d = 2; d < basBSto7::InnerFactorRowEnd(); ++d) {
        const QString symbol = table.TextMatrix(d, 1);
        if (symbol.size() != 2 || symbol.startsWith(QLatin1Char('e')))
            continue;
        mdlKogo::FindInteractionColumns(d);
        const int a = mdlKogo::InteractionColA;
        const int b = mdlKogo::InteractionColB;
        if (a == mdlKogo::NoColumn || b == mdlKogo::NoColumn)
            continue;
        bool shared = false;
        for (int run = 0; run <= 7; ++run)
            shared = shared || (cellFilled(run, a) && cellFilled(run, b));
        if (shared)
            continue;
        platform::MsgBox(QStringLiteral("交互作用「%1」の二つの因子が共に水準を持つ実験が無く、"
                                        "解析が出来ません。線点図の割り付けを確かめてください。")
                             .arg(symbol),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("注意"));
        return false;
    }
    return true;
}

void frm5DBf::HandOverToAnova() {
    // Every hand-over starts from an empty table. Going back from the analysis-of-variance
    // screen unloads it, so a table still loaded here is one a refused hand-over left; the
    // demonstration that may be playing goes on.
    const auto discardTable = [] {
        const int demonstration = basApi::AutoRunCase;
        frm6BS::Unload();
        basApi::AutoRunCase = demonstration;
    };
    const auto refuse = [this, &discardTable] {
        discardTable();
        Show();
        grid()->setFocus(Qt::OtherFocusReason);
    };
    discardTable();
    mdlITensha::FillAnovaRowLabels();
    if (!CheckAnovaDivisors()) {
        refuse();
        return;
    }
    forgetRowsWithoutSquares();
    FillAnovaTable();
    if (basBnksDeclare::SplitPlotMode) {
        LoadWriteDateBnks();
        WriteOuterSplitErrorRow();
        WriteSplitTotalRows();
        basMltiR::WriteSplitTotalRowsVaryingCounts();
    } else {
        LoadWriteDatE1();
        WriteSecondErrorRow();
        WriteTotalRows();
        basMltiR::WriteTotalRowsVaryingCounts();
    }
    FillVarianceColumn();
    // The check of the data's magnitudes bounds the plain sums; a class weight (one over a
    // class total that nearly cancels) can still carry a weighted sum past any double. A table
    // with such a sum would show it blank, beside a variance read from the blank as 0.
    if (const std::optional<int> row = firstRowWithoutSquares()) {
        platform::MsgBox(QStringLiteral("分散分析表の「%1」の平方和が大きすぎるため計算できず、"
                                        "解析が出来ません。データの単位を変えて入力し直して"
                                        "ください。")
                             .arg(anovaTable().TextMatrix(*row, 1)),
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         QStringLiteral("データの確認"));
        refuse();
        return;
    }
    if (basBnksDeclare::SplitPlotMode) {
        ProposeSplitInnerPooling();
        seLecttoE2RBnks();
        RestoreSplitRowOrder();
    } else {
        ProposeInnerPooling();
        seLecttoE2R();
        RestoreRowOrder();
    }
    mdlKurankankei::HideBlankAnovaRows();
    basSecond8::MarkSecondaryRowsInAnova();

    frm6BS &anova = frm6BS::instance();
    f6GamenCyousei(anova, StL().value_or(0) + 5);
    // The data go on to the analysis: the save question of this next was answered, and only now
    // are the grid's edits dealt with. Every refusal above returns to the grid with them counted.
    ChangeCount = 0;
    Hide();
    if (basApi::AutoRunCase != 0)
        anova.Timer1->setEnabled(true);
    anova.Show();
    anova.LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral(" 　分散分析表"));
    anova.KeepHandOverTable();
}
