// Confidence half-widths at the 5 % level of the level means and class shares of the level
// tables. The row of the table decides the error: the inner error for a factor of the array,
// the outer part's error for a row of the outer part; in split plot the error of the series
// that holds the factor's column, or the outer part's last stage.

#include "anova/basBSto7.h"

#include "anova/frm6BS.h"
#include "anova/mdlHykFnction.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "lineargraph/basKogo4suijyun.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <cmath>

namespace basBSto7 {

namespace {

struct ErrorTerm {
    double variance;
    double df;
};

QString symbolOf(int row) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    return row >= 0 && row < table.Rows() ? table.TextMatrix(row, 1) : QString();
}

bool isInnerRow(int row) {
    return basBnksDeclare::SplitPlotMode ? row < InnerFactorRowEnd()
                                         : row < mdlDeclare::FirstErrorRow;
}

int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

// The data behind one value: the n runs times the data of a run (inner rows) or of a run at one
// outer level (outer rows).
double dataBehind(bool inner, int n) {
    if (inner)
        return static_cast<double>(mdlDeclare::DataPerRun) * n;
    const std::int64_t perOuterLevel =
        platform::roundHalfEven(static_cast<double>(mdlDeclare::DataPerRun) / outerLevels());
    return static_cast<double>(perOuterLevel) * n;
}

// The split series (from 1) of the row's array column; nothing when no series holds it or the
// row names no column.
std::optional<int> seriesOfRow(int row) {
    const std::optional<int> column = basKogo4suijyun::FindArrayColumnOfAnovaRow(row);
    if (!column)
        return std::nullopt;
    const int c = *column + 1;
    int end = 0;
    for (int s = 1; s < static_cast<int>(basBnksDeclare::SplitSeriesWidths.size()); ++s) {
        const int width = basBnksDeclare::SplitSeriesWidths[static_cast<std::size_t>(s)];
        if (width == 0)
            break;
        if (c > end && c <= end + width)
            return s;
        end += width;
    }
    return std::nullopt;
}

ErrorTerm stageError(int stage) {
    const auto index = static_cast<std::size_t>(stage);
    if (index >= basBnksDeclare::SplitSeriesVariance.size())
        return {0, 0};
    return {basBnksDeclare::SplitSeriesVariance[index], basBnksDeclare::SplitSeriesDf[index]};
}

std::optional<ErrorTerm> errorOf(int row, bool inner) {
    if (!basBnksDeclare::SplitPlotMode) {
        if (inner)
            return ErrorTerm{mdlDeclare::ErrorVariance1, static_cast<double>(mdlDeclare::ErrorDf1)};
        return ErrorTerm{mdlDeclare::ErrorVariance2, static_cast<double>(mdlDeclare::ErrorDf2)};
    }
    if (!inner)
        return stageError(LastOuterErrorIndex());
    // A column outside every series has no error stage, and so no half-width.
    const std::optional<int> series = seriesOfRow(row);
    if (!series)
        return std::nullopt;
    return stageError(*series);
}

// F(0.05; 1, φ) · V / N, the square of the half-width of a mean; nothing when no data lie behind.
std::optional<double> scaledError(int row, bool inner, int n) {
    if (n <= 0)
        return std::nullopt;
    const double data = dataBehind(inner, n);
    if (data <= 0)
        return std::nullopt;
    const std::optional<ErrorTerm> error = errorOf(row, inner);
    if (!error)
        return std::nullopt;
    return LimitQuantile(row, error->df) * error->variance / data;
}

std::optional<double> meanLimit(int row, bool inner, int n) {
    const std::optional<double> s = scaledError(row, inner, n);
    if (!s)
        return std::nullopt;
    return std::sqrt(*s);
}

std::optional<double> shareLimit(int row, bool inner, int n, double p) {
    const std::optional<double> s = scaledError(row, inner, n);
    if (!s)
        return std::nullopt;
    double square = 0;
    if (p == 0 || p == 1) {
        // A share at the edge would give no width: it is taken as half a sample off the edge.
        const double twiceN = 2 * dataBehind(inner, n);
        square = *s / twiceN * (1 - 1 / twiceN);
    } else {
        square = p * (1 - p) * *s;
    }
    // A running sum a hair above 1 must not break the table.
    return square > 0 ? std::sqrt(square) : 0.0;
}

} // namespace

std::optional<double> LevelMeanLimitInner(int row, int n) {
    return meanLimit(row, isInnerRow(row), n);
}

std::optional<double> LevelMeanLimitOuter(int row, int n) {
    if (mdlDeclare::OuterFactorDf < 1)
        return std::nullopt;
    return meanLimit(row, false, n);
}

std::optional<double> ClassShareLimitInner(int row, int n, double p) {
    return shareLimit(row, isInnerRow(row), n, p);
}

std::optional<double> ClassShareLimitOuter(int row, int n, double p) {
    if (mdlDeclare::OuterFactorDf < 1)
        return std::nullopt;
    return shareLimit(row, false, n, p);
}

std::optional<LevelError> LevelErrorOfRow(int row) {
    const bool inner = isInnerRow(row);
    const std::optional<ErrorTerm> error = errorOf(row, inner);
    if (!error)
        return std::nullopt;
    return LevelError{error->variance, error->df, inner};
}

double LimitQuantile(int row, double df) {
    const platform::FQuantileResult f = mdlHykFnction::FCriticalFivePercent(df);
    if (!f.ok())
        throw LevelTableStopped{
            QStringLiteral("「%1」の信頼限界を求められません。%2").arg(symbolOf(row), f.error)};
    return *f.value;
}

int LastOuterErrorIndex() {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    int k = 0;
    for (int r = mdlITensha::OuterPartStartRow;
         r <= basBnksDeclare::OuterPartBound - 3 && r < table.Rows(); ++r) {
        const QString symbol = table.TextMatrix(r, 1);
        if (symbol.startsWith(u'e'))
            k = static_cast<int>(platform::parseLeadingNumber(symbol.right(1)));
    }
    return k;
}

} // namespace basBSto7
