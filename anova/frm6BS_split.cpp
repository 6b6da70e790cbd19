// The split-plot steps of the analysis-of-variance screen: every series of columns (and with an
// outer factor the outer part) is an error stage. Pooling writes one pooled row per stage; the F
// evaluation tests the stages against the residual error, pools the stages that do not differ
// and judges the factor rows of each stage by its own error.

#include "anova/frm6BS.h"

#include "anova/AnovaStepSupport.h"
#include "anova/mdlITensha.h"
#include "anova/mdlKurankankei.h"
#include "datainput/basBnksDeclare.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <vector>

using namespace AnovaStepSupport;

namespace {

int seriesCount() {
    const auto &widths = basBnksDeclare::SplitSeriesWidths;
    int n = 0;
    while (n + 1 < static_cast<int>(widths.size()) && widths[n + 1] != 0)
        ++n;
    return n;
}

int stageCount() {
    return seriesCount() + (mdlDeclare::OuterFactorDf != 0 ? 1 : 0);
}

// The residual error row below all stages.
int residualRow() {
    return mdlDeclare::OuterFactorDf != 0 ? basBnksDeclare::OuterPartBound
                                          : basBnksDeclare::InnerPartBound;
}

int stageErrorRow(int k) {
    return mdlITensha::StageErrorRows[k];
}

} // namespace

// --- Pooling -----------------------------------------------------------------------------

void frm6BS::PoolSplitStages() {
    if (!basBnksDeclare::SplitPlotMode)
        return;
    mdlITensha::StageErrorRows[0] = 2;
    const int n = seriesCount();
    for (int k = 1; k <= n; ++k)
        PoolStageError(k == 1 ? mdlITensha::StageErrorRows[0] : stageErrorRow(k - 1),
                       stageErrorRow(k), k);
    if (mdlDeclare::OuterFactorDf > 0)
        PoolStageError(stageErrorRow(n), stageErrorRow(n + 1), n + 1);
}

void frm6BS::PoolStageError(int startRow, int errorRow, int stage) {
    PoolRows(startRow, errorRow - 1, errorRow, QStringLiteral("(e%1)").arg(stage));
}

// --- Error stages ------------------------------------------------------------------------

namespace {

struct PooledRow {
    int df = 0;
    double squares = 0;
};

} // namespace

// Each stage's pooled error is tested against the residual (or, when the residual has no
// variance, against the last stage). A stage that differs keeps the unflagged stages above
// it in its own "(e)" row; the stages after the last one that differs are pooled with the
// reference.
void frm6BS::DecideStageErrors() {
    const int m = stageCount();
    StageCount = m;
    auto &variances = basBnksDeclare::SplitSeriesVariance;
    auto &dfs = basBnksDeclare::SplitSeriesDf;
    variances.fill(0);
    dfs.fill(0);
    if (m < 1 || m + 1 >= static_cast<int>(variances.size()))
        return;
    const int residual = residualRow();
    std::vector<int> df(m + 1);
    std::vector<double> variance(m + 1);
    for (int k = 1; k <= m; ++k) {
        df[k] = cellDf(stageErrorRow(k) + 1);
        variance[k] = cellValue(stageErrorRow(k) + 1, 4);
    }
    const double residualVariance = cellValue(residual, 4);
    const int residualDf = cellDf(residual);
    const bool residualUsable = residualVariance != 0;

    std::vector<bool> flagged(m + 1, false);
    int lastFlagged = 0;
    if (residualUsable) {
        for (int k = 1; k <= m; ++k) {
            if (variance[k] == 0 || df[k] == 0)
                continue;
            const double ratio = variance[k] / residualVariance;
            if (exceedsPoint(ratio, UpperFQuantile5(stageErrorRow(k) + 1, df[k], residualDf))) {
                flagged[k] = true;
                lastFlagged = k;
            }
        }
    } else {
        for (int k = 1; k <= m - 1; ++k) {
            if (variance[m] == 0 || df[k] == 0 || df[m] == 0)
                continue;
            const double ratio = variance[k] / variance[m];
            if (exceedsPoint(ratio, UpperFQuantile5(stageErrorRow(k) + 1, df[k], df[m]))) {
                flagged[k] = true;
                lastFlagged = k;
            }
        }
    }

    // Sums the pooled rows as shown into an "(e)" row; the stages it serves take its variance
    // and degrees of freedom as displayed, 0 when no row was written.
    const auto pool = [&](const std::vector<int> &rows, int target, int firstStage, int lastStage,
                          int resultIndex) {
        PooledRow sum;
        for (int r : rows) {
            sum.df += cellDf(r);
            sum.squares += cellValue(r, 3);
        }
        if (sum.df != 0) {
            flxGrid->setTextMatrix(target, 1, QStringLiteral("(e)"));
            flxGrid->setTextMatrix(target, 2,
                                   platform::formatNumber(sum.df, QStringLiteral("###0")));
            flxGrid->setTextMatrix(target, 3,
                                   platform::formatNumber(sum.squares, QStringLiteral("###0.000")));
            flxGrid->setTextMatrix(
                target, 4,
                platform::formatNumber(sum.squares / sum.df, QStringLiteral("###0.000")));
        }
        const double v = sum.df != 0 ? cellValue(target, 4) : 0;
        const double f = sum.df != 0 ? cellValue(target, 2) : 0;
        variances[resultIndex] = v;
        dfs[resultIndex] = f;
        for (int k = firstStage; k <= lastStage; ++k) {
            variances[k] = v;
            dfs[k] = f;
        }
    };

    int previous = 0;
    for (int l = 1; l <= lastFlagged; ++l) {
        if (!flagged[l])
            continue;
        std::vector<int> rows;
        for (int k = previous + 1; k <= l; ++k)
            rows.push_back(stageErrorRow(k) + 1);
        pool(rows, stageErrorRow(l) + 2, previous + 1, l, l);
        previous = l;
    }

    std::vector<int> rows;
    for (int k = lastFlagged + 1; k <= m; ++k)
        rows.push_back(stageErrorRow(k) + 1);
    if (residualUsable) {
        rows.push_back(residual);
        pool(rows, residual + 1, lastFlagged + 1, m, m + 1);
    } else {
        pool(rows, residual - 1, lastFlagged + 1, m - 1, m);
    }
}

void frm6BS::CopyStageErrorTerms() {
    mdlDeclare::ErrorVariance1 = basBnksDeclare::SplitSeriesVariance[1];
    mdlDeclare::ErrorDf1 = platform::roundToInt32(basBnksDeclare::SplitSeriesDf[1]);
    mdlDeclare::ErrorVariance2 = basBnksDeclare::SplitSeriesVariance[2];
    mdlDeclare::ErrorDf2 = platform::roundToInt32(basBnksDeclare::SplitSeriesDf[2]);
}

// --- F ratios and marks, stage by stage --------------------------------------------------

void frm6BS::ComputeStageFRatios() {
    mdlITensha::StageErrorRows[0] = -2;
    for (int k = 1; k <= StageCount; ++k)
        ComputeFRatiosOfStage(stageErrorRow(k - 1) + 3, stageErrorRow(k),
                              basBnksDeclare::SplitSeriesVariance[k]);
}

// A stage whose error has no variance gets no ratios at all: a ratio left from a table read
// from a file would otherwise be marked against an error it was never divided by.
void frm6BS::ComputeFRatiosOfStage(int firstRow, int errorRow, double errorVariance) {
    for (int r = firstRow; r < errorRow; ++r) {
        if (flxGrid->TextMatrix(r, 8) == PoolMark || flxGrid->TextMatrix(r, 4).isEmpty() ||
            flxGrid->TextMatrix(r, 1).startsWith(QLatin1Char('e')) || errorVariance == 0) {
            flxGrid->setTextMatrix(r, 5, QString());
            continue;
        }
        flxGrid->setTextMatrix(
            r, 5,
            platform::formatNumber(cellValue(r, 4) / errorVariance, QStringLiteral("###0.00")));
    }
}

void frm6BS::MarkStageSignificance() {
    mdlITensha::StageErrorRows[0] = -2;
    for (int k = 1; k <= StageCount; ++k)
        MarkSignificanceOfStage(stageErrorRow(k - 1) + 3, stageErrorRow(k),
                                basBnksDeclare::SplitSeriesDf[k]);
}

// "**" above the 1 % point, "*" above the 5 % point up to the 1 % point, as for the whole
// table.
void frm6BS::MarkSignificanceOfStage(int firstRow, int errorRow, double errorDf) {
    for (int r = firstRow; r < errorRow; ++r) {
        clearEvaluation(r);
        const double ratio = cellValue(r, 5);
        const int df = cellDf(r);
        if (ratio == 0 || df == 0)
            continue;
        const double five = UpperFQuantile5(r, df, errorDf);
        const double one = UpperFQuantile1(r, df, errorDf);
        if (exceedsPoint(ratio, one))
            flxGrid->setTextMatrix(r, 6, QStringLiteral("**"));
        else if (exceedsPoint(ratio, five))
            flxGrid->setTextMatrix(r, 6, QStringLiteral("*"));
    }
}

void frm6BS::ComputeStageContributions() {
    const int totalRow = mdlKurankankei::FindTotalRow().value_or(0);
    const double total = totalRow > 0 ? cellValue(totalRow, 3) : 0;
    if (total == 0)
        throw StepStopped{QStringLiteral("%1 行目の全変動「St」が 0 のため寄与率を求められません。")
                              .arg(totalRow)};
    mdlITensha::StageErrorRows[0] = -1;
    for (int k = 1; k <= StageCount; ++k) {
        const double errorVariance = basBnksDeclare::SplitSeriesVariance[k];
        for (int r = stageErrorRow(k - 1) + 3; r < stageErrorRow(k); ++r) {
            if (flxGrid->TextMatrix(r, 6).isEmpty())
                continue;
            const double ratio = (cellValue(r, 3) - cellDf(r) * errorVariance) / total * 100;
            flxGrid->setTextMatrix(r, 7, platform::formatNumber(ratio, QStringLiteral("#0.00")));
        }
    }
}
