// The class-mean tables of the inner factors on the multi-value path: main effects, two-factor
// interactions and the three- and seven-level factors that stand on a contrast pair, with the
// half-width of every cumulative class mean. The block routines of the single-value class
// tables (labels, degrees of freedom, cumulative columns, the nested factor's mean row) serve
// here too; what is the path's own is its means, its "平均" rows and its half-widths.

#include "multivalue/basKRBnRui.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "anova/mdlFnctn.h"
#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui_tableSteps.h"
#include "multivalue/basKRKoteiHei.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace basKRBnRui {

using LevelTableCells::accumulateRow;
using LevelTableCells::number;
using LevelTableCells::setCell;
using LevelTableCells::setNumber;

namespace TableSteps {

const QString MeanLabel = QStringLiteral("平均");

int classCount() {
    return std::max(0, ClassifiedClassCount);
}

bool marked(int row) {
    platform::Grid &table = anovaTable();
    return row >= 0 && row < table.Rows() && !table.TextMatrix(row, 6).isEmpty();
}

platform::Grid &anovaTable() {
    return *frm6BS::instance().flxGrid;
}

void writeRowLimits(platform::Grid &grid, int gridRow, int anovaRow, std::int64_t runs) {
    const int u = LevelTableCells::limitColumnStart();
    for (int i = 1; i <= ClassGroupCount(); ++i) {
        const std::optional<double> p = number(grid, gridRow, classCount() + 2 + i);
        if (p)
            setNumber(grid, gridRow, u + i, LevelMeanLimit(anovaRow, runs, *p));
    }
}

void formatTable(platform::Grid &grid, int first, int last) {
    LevelTableCells::formatCells(grid, first, last, 1, grid.Cols() - 1, 1);
}

void writeAverageOfRows(platform::Grid &grid, int first, int count, int meanRow) {
    for (int k = 1; k <= classCount(); ++k) {
        double sum = 0;
        int counted = 0;
        for (int row = first; row < first + count; ++row)
            if (const std::optional<double> v = number(grid, row, k + 2)) {
                sum += *v;
                ++counted;
            }
        setNumber(grid, meanRow, k + 2,
                  counted > 0 ? std::optional<double>(sum / counted) : std::nullopt);
    }
}

bool tableWritten(const QRegularExpression &label) {
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    for (int r = 1; r < grid.Rows(); ++r)
        if (label.match(grid.TextMatrix(r, 0)).hasMatch())
            return true;
    return false;
}

const ContrastDigits &contrastDigits(bool sevenLevels) {
    static const ContrastDigits three{QStringLiteral("12"), QStringLiteral("13"), 3};
    static const ContrastDigits seven{QStringLiteral("14"), QStringLiteral("17"), 7};
    return sevenLevels ? seven : three;
}

std::optional<std::vector<std::vector<double>>> contrastValues(int firstRow, int secondRow,
                                                               int outer) {
    std::vector<std::vector<double>> values;
    for (int k = 1; k <= classCount(); ++k) {
        std::optional<std::vector<double>> levels =
            basBSto7::ContrastLevelValues(firstRow, secondRow, k, outer);
        if (!levels)
            return std::nullopt;
        values.push_back(std::move(*levels));
    }
    return values;
}

double weightedLevelMean(const std::vector<double> &levels) {
    double sum = levels.front();
    for (double v : levels)
        sum += v;
    return sum / static_cast<double>(levels.size() + 1);
}

} // namespace TableSteps

using namespace TableSteps;

namespace {

const QChar IdleColumnMark(u'ア');

bool endsIn(const QString &symbol, char16_t a, char16_t b) {
    return symbol.endsWith(QChar(a)) || symbol.endsWith(QChar(b));
}

// A factor on a contrast pair: one table of its levels, the level values of both rows combined.
void fillContrastTable(int row, bool sevenLevels) {
    if (!MultiValueMode)
        return;
    SyncClassCounts();
    basBSto7::SetEvaluationClassPair();
    const QString letter = LevelTableCells::anovaSymbol(row).left(1);
    // The partner row of the pair finds its factor's table written.
    if (tableWritten(
            QRegularExpression(QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(letter)))))
        return;
    const ContrastDigits &digits = contrastDigits(sevenLevels);
    const int end = basBSto7::InnerFactorRowEnd() - 1;
    const int firstRow = basBSto7::LastRowWithSymbol(2, end, letter + digits.first);
    const int secondRow = basBSto7::LastRowWithSymbol(2, end, letter + digits.second);
    if (firstRow == 0 || secondRow == 0)
        return;
    const auto values = contrastValues(firstRow, secondRow, 0);
    if (!values)
        return;

    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int n = digits.levels;
    const int s = NextFreeRow();
    for (int d = 1; d <= n; ++d)
        setCell(grid, s + d - 1, 0, letter + QString::number(d));
    setCell(grid, s + n, 0, MeanLabel);
    for (int k = 1; k <= classCount(); ++k) {
        const std::vector<double> &levels = (*values)[static_cast<std::size_t>(k - 1)];
        setNumber(grid, s + n, k + 2, weightedLevelMean(levels));
        for (int d = 1; d <= n; ++d)
            setNumber(grid, s + d - 1, k + 2, levels[static_cast<std::size_t>(d - 1)]);
    }
    for (int r = s; r <= s + n; ++r)
        accumulateRow(grid, r);
    if (sevenLevels)
        basBSto7::AddPickRowsContrast14(row, LevelTableCells::levelMarkGrid(), s);
    else
        basBSto7::AddPickRowsContrast12(row, LevelTableCells::levelMarkGrid(), s);
    // Level 1 stands in both contrast columns; every level is judged by the runs of level 1 of
    // the row that asked for the table.
    const int runs = mdlFnctn::RunsAtLevel(row, 1);
    for (int r = s; r < s + n; ++r)
        writeRowLimits(grid, r, row, runs);
    formatTable(grid, s, s + n);
}

} // namespace

void FillClassMeanTables() {
    if (!MultiValueMode)
        return;
    basBSto7::SetEvaluationClassPair();
    platform::Grid &table = anovaTable();
    for (int row = 2; row < basBSto7::InnerFactorRowEnd() && row < table.Rows(); ++row) {
        if (!marked(row))
            continue;
        const QString symbol = table.TextMatrix(row, 1);
        if (symbol.size() == 1) {
            FillMainEffectClassTable(row);
        } else if (symbol.size() == 2 && symbol[0] != IdleColumnMark) {
            const std::optional<std::pair<int, int>> factors = basBSto7::InteractionFactorRows(row);
            if (factors)
                FillInteractionClassTable(LevelTableCells::levelMeanGrid(), factors->first,
                                          factors->second, row);
        } else if (symbol.size() == 3 && !symbol.startsWith(u'R')) {
            if (endsIn(symbol, u'2', u'3'))
                FillThreeLevelClassTable(row);
            else if (endsIn(symbol, u'4', u'7'))
                FillSevenLevelClassTable(row);
        }
    }
}

void FillMainEffectClassTable(int row) {
    if (!MultiValueMode)
        return;
    SyncClassCounts();
    basBSto7::SetEvaluationClassPair();
    if (LevelTableCells::columnSymbol(row).isEmpty())
        return;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const QString symbol = LevelTableCells::anovaSymbol(row);
    const int m = basCyk8::MaxLevelOfAnovaRow(row).value_or(1);
    const int s = NextFreeRow();
    for (int j = 1; j <= m; ++j)
        setCell(grid, s + j - 1, 0, symbol + QString::number(j));
    setCell(grid, s + m, 0, MeanLabel);
    WriteLevelDfColumn(row, LevelTableCells::levelMarkGrid(), s);
    for (int j = 1; j <= m; ++j)
        for (int k = 1; k <= classCount(); ++k)
            setNumber(grid, s + j - 1, k + 2, frm5DatIptB::KxSx(row, k, j));
    basBSto7::WriteClassMeanRow(s, grid, m);
    for (int j = 1; j <= m; ++j) {
        accumulateRow(grid, s + j - 1);
        writeRowLimits(grid, s + j - 1, row, mdlFnctn::RunsAtLevel(row, j));
    }
    basBSto7::WriteNestedFactorMeanRow(row, s, m);
    formatTable(grid, s, s + m);
}

void FillInteractionClassTable(platform::Grid &grid, int rowA, int rowB, int row) {
    if (!MultiValueMode)
        return;
    basBSto7::SetEvaluationClassPair();
    const int s = basBSto7::FirstFreeRow(grid);
    basBSto7::WriteInteractionCellLabels(s, grid, rowA, rowB);
    WriteInteractionCellClassMeans(s, grid, rowA, rowB);
    AccumulateClassColumns(s, grid);
    basBSto7::AddPickRowsInteraction(s, LevelTableCells::levelMarkGrid(), rowA, rowB);
    WriteInteractionCellLimits(s, row, grid, rowA, rowB);
    FormatClassMeanTable(s, grid);
}

void FillThreeLevelClassTable(int row) {
    fillContrastTable(row, false);
}

void FillSevenLevelClassTable(int row) {
    fillContrastTable(row, true);
}

void WriteInteractionCellClassMeans(int start, platform::Grid &grid, int rowA, int rowB) {
    basBSto7::WriteInteractionClassMeans(start, grid, rowA, rowB);
    const int cells = basCyk8::LevelCountOfAnovaRow(rowA) * basCyk8::LevelCountOfAnovaRow(rowB);
    // A cell no run has is left out of the average rather than counted as 0.
    writeAverageOfRows(grid, start, cells, start + cells);
}

void AccumulateClassColumns(int start, platform::Grid &grid) {
    basBSto7::SetEvaluationClassPair();
    const int meanRow = basBSto7::FirstFreeRow(grid) - 1;
    for (int row = start; row < meanRow; ++row)
        accumulateRow(grid, row);
    for (int i = 1; i <= ClassGroupCount(); ++i)
        setNumber(grid, meanRow, classCount() + 2 + i, basKRKoteiHei::ClassMean(0, i, 0));
}

void WriteInteractionCellLimits(int start, int row, platform::Grid &grid, int rowA, int rowB) {
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    for (int x = 1; x <= nA; ++x)
        for (int y = 1; y <= nB; ++y)
            writeRowLimits(grid, start + nB * (x - 1) + (y - 1), row,
                           mdlFnctn::RunsAtLevelPair(rowA, rowB, x, y));
}

void FormatClassMeanTable(int start, platform::Grid &grid) {
    LevelTableCells::formatCells(grid, start, basBSto7::FirstFreeRow(grid) - 1, 3,
                                 LevelTableCells::limitColumnStart() + ClassGroupCount(), 1);
}

std::optional<double> LevelMeanLimit(int row, std::int64_t n, double p) {
    if (n <= 0)
        return std::nullopt;
    const std::optional<basBSto7::LevelError> error = basBSto7::LevelErrorOfRow(row);
    if (!error)
        return std::nullopt;
    const int d = mdlDeclare::OuterFactorDf;
    if (!error->inner && d < 1)
        return std::nullopt;
    const std::int64_t samples = std::max(0, SampleCount);
    // The values behind the mean: every sample of its runs at every outer level (inner rows),
    // or of its run and outer-level cells; the outer factor's own row stands on all 8 runs.
    std::int64_t values = n * samples;
    if (error->inner)
        values *= d + 1;
    else if (LevelTableCells::anovaSymbol(row) == QStringLiteral("R"))
        values = 8 * samples;
    if (values <= 0)
        return std::nullopt;
    const double N = static_cast<double>(values);
    const double f = basBSto7::LimitQuantile(row, error->df);
    double square = 0;
    double scale = 1;
    if (MeasuredClassMode) {
        // Shares in percent: the binomial weight r(1 - r) on the error of the weighted
        // analysis, whose variance is in percent squared.
        const double r = p / 100;
        const double v = error->variance / 10000;
        scale = 100;
        if (r <= 0 || r >= 1) {
            // A share at the edge would give no width: it is taken as half a value off it.
            const double twiceN = 2 * N;
            square = (1 - 1 / twiceN) * (f * v / twiceN) / N;
        } else {
            square = f * v * r * (1 - r) / N;
        }
    } else {
        // Counts and measured values per sample: the variance grows with the mean itself; a
        // mean of 0 has no spread, and a negative mean has no width at all.
        square = f * error->variance * p / N;
    }
    if (square < 0)
        throw basBSto7::LevelTableStopped{
            QStringLiteral("「%1」の平均値 %2 は負のため、信頼限界を求められません。")
                .arg(LevelTableCells::anovaSymbol(row), QString::number(p))};
    if (!std::isfinite(square))
        return std::nullopt;
    return scale * std::sqrt(square);
}

} // namespace basKRBnRui
