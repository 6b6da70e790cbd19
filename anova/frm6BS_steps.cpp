// The three undoable steps of the analysis-of-variance screen: pooling, the F evaluation with
// its error-term decision, and the contribution ratios, with the snapshots that back undoes.

#include "anova/frm6BS.h"

#include "anova/AnovaStepSupport.h"
#include "anova/basBSto7.h"
#include "anova/mdlKurankankei.h"
#include "datainput/basBnksDeclare.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/basCase8.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <cmath>

using namespace AnovaStepSupport;

// --- Cells -------------------------------------------------------------------------------

double frm6BS::cellValue(int row, int col) {
    return platform::parseLeadingNumber(flxGrid->TextMatrix(row, col));
}

int frm6BS::cellDf(int row) {
    return platform::roundToInt32(cellValue(row, 2));
}

QString frm6BS::rowName(int row) {
    const QString symbol = flxGrid->TextMatrix(row, 1);
    return symbol.isEmpty() ? QStringLiteral("%1 行目").arg(row)
                            : QStringLiteral("「%1」").arg(symbol);
}

int frm6BS::StL() {
    return mdlKurankankei::LastRowWithSymbol(QStringLiteral("St"), 1).value_or(0);
}

// --- Pooling -----------------------------------------------------------------------------

void frm6BS::cmdGtougou_Click() {
    if (!CheckErrorDfZero())
        return;
    SaveFlxGrid_G();
    PoolFirstError();
    PoolSecondError();
    PoolSplitStages();
    cmdFhyouka->setVisible(true);
    mdlKurankankei::RestoreAnovaRowHeights();
    f6GamenBiCyousei(*this, StL() + 5);
    cmdFhyouka->setEnabled(true);
    optSyokyo->setEnabled(false);
    optMarutuika->setEnabled(false);
    Option1->setValue(true);
    cmdGtougou->setEnabled(false);
    StyleStepControls();
    if (!ReplayingSteps)
        basCase8::CaseHintEvaluate();
}

// An error row without degrees of freedom must have no variation either; otherwise the
// specification does not fit the data, and pooling would build on a meaningless error.
bool frm6BS::CheckErrorDfZero() {
    const int total = StL();
    int last = 0;
    for (int r = 1; r <= total; ++r)
        if (flxGrid->TextMatrix(r, 1).startsWith(QLatin1Char('e')))
            last = r;
    if (last == 0 || cellDf(last) != 0 || cellValue(last, 3) == 0)
        return true;
    platform::MsgBox(QStringLiteral("誤差の自由度が０の時は変動の値も０であるはずです。"
                                    "諸元の設定値に誤りがある可能性があります。中止して下さい。"),
                     platform::MsgButtons::OK, platform::MsgIcon::Critical,
                     QStringLiteral("諸元設定確認"));
    return false;
}

void frm6BS::PoolFirstError() {
    if (basBnksDeclare::SplitPlotMode)
        return;
    const int e1 = mdlDeclare::FirstErrorRow;
    PoolRows(2, e1 - 1, e1, QStringLiteral("(e1)"));
}

void frm6BS::PoolSecondError() {
    if (basBnksDeclare::SplitPlotMode || mdlDeclare::OuterFactorDf == 0)
        return;
    PoolRows(mdlDeclare::FirstErrorRow + 2, mdlDeclare::SecondErrorRow - 1,
             mdlDeclare::SecondErrorRow, QStringLiteral("(e2)"));
}

// The marked rows firstRow..lastRow and the error row, summed as shown, make the pooled error
// row right below the error row. Any text in the selection column counts as a mark.
void frm6BS::PoolRows(int firstRow, int lastRow, int errorRow, const QString &name) {
    int df = 0;
    double squares = 0;
    for (int r = firstRow; r <= lastRow; ++r) {
        if (flxGrid->TextMatrix(r, 8).isEmpty())
            continue;
        df += cellDf(r);
        squares += cellValue(r, 3);
    }
    df += cellDf(errorRow);
    squares += cellValue(errorRow, 3);
    const double variance = df != 0 ? squares / df : 0;
    const int row = errorRow + 1;
    flxGrid->setTextMatrix(row, 1, name);
    flxGrid->setTextMatrix(row, 2, platform::formatNumber(df, QStringLiteral("###0")));
    flxGrid->setTextMatrix(row, 3, platform::formatNumber(squares, QStringLiteral("###0.000")));
    flxGrid->setTextMatrix(row, 4, platform::formatNumber(variance, QStringLiteral("###0.000")));
}

// --- F evaluation ------------------------------------------------------------------------

void frm6BS::cmdFhyouka_Click() {
    SaveFlxGrid();
    try {
        if (basBnksDeclare::SplitPlotMode) {
            DecideStageErrors();
            ComputeStageFRatios();
            MarkStageSignificance();
            CopyStageErrorTerms();
        } else {
            DecideErrorTerm();
            DecideOuterErrorTerms();
        }
        if (ErrorTermFailed) {
            // The decision has said why; the screen offers pooling again on the pooled table.
            writeBack(FlxGridSnap);
            cmdFhyouka->setEnabled(false);
            cmdGtougou->setEnabled(true);
            optSyokyo->setEnabled(true);
            optMarutuika->setEnabled(true);
            StyleStepControls();
            ErrorTermFailed = false;
            return;
        }
        if (!basBnksDeclare::SplitPlotMode) {
            ComputeFRatios();
            ComputeOuterFRatios();
            MarkSignificance();
            MarkOuterSignificance();
        }
    } catch (const StepStopped &stop) {
        writeBack(FlxGridSnap);
        ErrorTermFailed = false;
        platform::MsgBox(stop.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return;
    }
    ReadTableAwaitsEvaluation = false;
    mdlKurankankei::RestoreAnovaRowHeights();
    f6GamenBiCyousei(*this, StL() + 5);
    cmdKiyo->setEnabled(true);
    optSyokyo->setEnabled(false);
    optMarutuika->setEnabled(false);
    Option1->setValue(true);
    cmdFhyouka->setEnabled(false);
    StyleStepControls();
    if (!ReplayingSteps)
        basCase8::CaseHintContribution();
}

double frm6BS::upperFQuantile(double alpha, int row, double df1, double df2) {
    const platform::FQuantileResult result = platform::upperF(alpha, df1, df2);
    if (!result.ok())
        throw StepStopped{
            QStringLiteral("%1 の行の検定ができません。%2").arg(rowName(row), result.error)};
    return *result.value;
}

double frm6BS::UpperFQuantile1(int row, double df1, double df2) {
    return upperFQuantile(0.01, row, df1, df2);
}

double frm6BS::UpperFQuantile5(int row, double df1, double df2) {
    return upperFQuantile(0.05, row, df1, df2);
}

// An error takes part in the decision when it has degrees of freedom, whatever its variance.
// Data that agree exactly (replicates that repeat, items of 0 and 1 counted alike in every run of
// a level, values recorded to a coarse step) leave an error with degrees of freedom and a
// variation of 0: that is an error of variance 0, tested and pooled with all its degrees of
// freedom like any other; only an error without degrees of freedom is absent.
bool frm6BS::hasDegreesOfFreedom(int row) {
    return cellDf(row) >= 1;
}

// Error a differs from error b when the ratio of their variances exceeds the 5 % point; a
// ratio equal to it does not. The higher-level error is always a, so a ratio below 1 never
// differs, and an a of variance 0 is pooled with b. Over a b of variance 0 an a above 0 stands
// beyond every point and differs; two errors of variance 0 do not.
bool frm6BS::ErrorDiffers(int rowA, int rowB) {
    const double varianceA = cellValue(rowA, 4);
    const double varianceB = cellValue(rowB, 4);
    if (varianceB == 0)
        return varianceA > 0;
    const double ratio = varianceA / varianceB;
    return exceedsPoint(ratio, UpperFQuantile5(rowA, cellDf(rowA), cellDf(rowB)));
}

// The pool of error rows: their sums of squares and degrees of freedom added, as shown.
void frm6BS::WritePooledErrorRow(int targetRow, const std::vector<int> &rows, const QString &name) {
    int df = 0;
    double squares = 0;
    for (int r : rows) {
        df += cellDf(r);
        squares += cellValue(r, 3);
    }
    if (df == 0)
        throw StepStopped{QStringLiteral("%1 の自由度が 0 のため誤差をまとめられません。")
                              .arg(rowName(rows.front()))};
    flxGrid->setTextMatrix(targetRow, 1, name);
    flxGrid->setTextMatrix(targetRow, 2, platform::formatNumber(df, QStringLiteral("###0")));
    flxGrid->setTextMatrix(targetRow, 3,
                           platform::formatNumber(squares, QStringLiteral("###0.000")));
    flxGrid->setTextMatrix(targetRow, 4,
                           platform::formatNumber(squares / df, QStringLiteral("###0.000")));
}

// The decided error of a part judges its rows only when its variance is not 0: every ratio
// would divide by it. Such a decision finds no usable error term, as when no error is left.
bool frm6BS::usableErrorRow(int row) {
    return row != 0 && cellValue(row, 4) != 0;
}

void frm6BS::takeErrorTerms(ErrorRows rows) {
    mdlDeclare::ErrorVariance1 = cellValue(rows.inner, 4);
    mdlDeclare::ErrorDf1 = cellDf(rows.inner);
    if (rows.outer == 0)
        return;
    mdlDeclare::ErrorVariance2 = cellValue(rows.outer, 4);
    mdlDeclare::ErrorDf2 = cellDf(rows.outer);
}

void frm6BS::DecideErrorTerm() {
    if (mdlDeclare::OuterFactorDf != 0)
        return;
    const int pooled = mdlDeclare::FirstErrorRow + 1;     // "(e1)"
    const int withinRuns = mdlDeclare::FirstErrorRow + 2; // "e2"
    const int result = mdlDeclare::FirstErrorRow + 3;     // "(e)"
    const bool pooledSet = hasDegreesOfFreedom(pooled);
    const bool withinSet = hasDegreesOfFreedom(withinRuns);

    int errorRow = 0;
    if (withinSet && pooledSet) {
        if (ErrorDiffers(pooled, withinRuns)) {
            errorRow = pooled;
        } else {
            WritePooledErrorRow(result, {pooled, withinRuns}, QStringLiteral("(e)"));
            errorRow = result;
        }
    } else if (withinSet) {
        WritePooledErrorRow(result, {withinRuns}, QStringLiteral("(e)"));
        errorRow = result;
    } else if (pooledSet) {
        errorRow = pooled;
    }
    if (!usableErrorRow(errorRow)) {
        ErrorTermFailed = true;
        platform::MsgBox(QStringLiteral("誤差が不適切な為に計算不可、前に戻ります"));
        return;
    }
    takeErrorTerms({errorRow, 0});
}

void frm6BS::DecideOuterErrorTerms() {
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    const int first = mdlDeclare::FirstErrorRow + 1;   // "(e1)"
    const int second = mdlDeclare::SecondErrorRow + 1; // "(e2)"
    const int working = mdlDeclare::SecondErrorRow + 2;
    const int withinCells = mdlDeclare::SecondErrorRow + 3; // "e3"
    const int result = mdlDeclare::SecondErrorRow + 4;      // "(e)"
    const bool firstSet = hasDegreesOfFreedom(first);
    const bool secondSet = hasDegreesOfFreedom(second);
    const bool withinSet = hasDegreesOfFreedom(withinCells);

    ErrorRows decided;
    if (firstSet && secondSet) {
        if (ErrorDiffers(first, second)) {
            decided = {first, second};
            if (withinSet && !ErrorDiffers(second, withinCells)) {
                WritePooledErrorRow(result, {second, withinCells}, QStringLiteral("(e)"));
                decided.outer = result;
            }
        } else {
            PoolFirstAndSecondError();
            int errorRow = working;
            if (!withinSet || ErrorDiffers(working, withinCells)) {
                flxGrid->setTextMatrix(working, 1, QStringLiteral("(e)"));
            } else {
                WritePooledErrorRow(result, {working, withinCells}, QStringLiteral("(e)"));
                errorRow = result;
            }
            decided = {errorRow, errorRow};
        }
    } else if (firstSet && withinSet) {
        decided = DecideWithoutSecondError(first, withinCells);
    } else if (secondSet && withinSet) {
        decided = DecideWithoutFirstError(second, withinCells);
    } else if (secondSet) {
        decided = {second, second};
    }
    // The working row goes again when it was pooled on into the "(e)" row below "e3".
    mdlKurankankei::ClearBlankAnovaRows();
    if (!usableErrorRow(decided.inner) || !usableErrorRow(decided.outer)) {
        ErrorTermFailed = true;
        platform::MsgBox(QStringLiteral("誤差が不適切な為に計算不可"));
        return;
    }
    takeErrorTerms(decided);
}

frm6BS::ErrorRows frm6BS::DecideWithoutSecondError(int rowA, int rowB) {
    if (ErrorDiffers(rowA, rowB))
        return {rowA, rowB};
    const int result = mdlDeclare::SecondErrorRow + 4;
    WritePooledErrorRow(result, {rowA, rowB}, QStringLiteral("(e)"));
    return {result, result};
}

// Unlike the decision without the second error, both parts take error a when it differs.
frm6BS::ErrorRows frm6BS::DecideWithoutFirstError(int rowA, int rowB) {
    if (ErrorDiffers(rowA, rowB))
        return {rowA, rowA};
    const int result = mdlDeclare::SecondErrorRow + 4;
    WritePooledErrorRow(result, {rowA, rowB}, QStringLiteral("(e)"));
    return {result, result};
}

void frm6BS::PoolFirstAndSecondError() {
    WritePooledErrorRow(mdlDeclare::SecondErrorRow + 2,
                        {mdlDeclare::FirstErrorRow + 1, mdlDeclare::SecondErrorRow + 1}, QString());
}

void frm6BS::computeRatiosOver(int firstRow, int lastRow, double errorVariance) {
    for (int r = firstRow; r <= lastRow; ++r) {
        if (flxGrid->TextMatrix(r, 8) == PoolMark || flxGrid->TextMatrix(r, 4).isEmpty()) {
            flxGrid->setTextMatrix(r, 5, QString());
            continue;
        }
        if (errorVariance == 0)
            throw StepStopped{QStringLiteral("誤差分散が 0 のため %1 の分散比を求められません。")
                                  .arg(rowName(r))};
        flxGrid->setTextMatrix(
            r, 5,
            platform::formatNumber(cellValue(r, 4) / errorVariance, QStringLiteral("###0.00")));
    }
}

void frm6BS::ComputeFRatios() {
    computeRatiosOver(1, basBSto7::InnerFactorRowEnd() - 1, mdlDeclare::ErrorVariance1);
}

void frm6BS::ComputeOuterFRatios() {
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    computeRatiosOver(mdlDeclare::FirstErrorRow + 2, mdlDeclare::SecondErrorRow - 1,
                      mdlDeclare::ErrorVariance2);
}

// A mark of an earlier evaluation or of a table read from a file never outlives this one, nor
// does the contribution ratio that stood on it: the contribution step writes ratios only for
// the marks this evaluation gives.
void frm6BS::clearEvaluation(int row) {
    flxGrid->setTextMatrix(row, 6, QString());
    flxGrid->setTextMatrix(row, 7, QString());
}

// "**" above the 1 % point, "*" above the 5 % point up to the 1 % point: a ratio equal to a
// point has not passed it, and a ratio equal to the 1 % point has still passed the 5 % one.
void frm6BS::markRowsOver(int firstRow, int lastRow, int errorDf) {
    for (int r = firstRow; r <= lastRow; ++r) {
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

void frm6BS::MarkSignificance() {
    markRowsOver(1, basBSto7::InnerFactorRowEnd() - 1, mdlDeclare::ErrorDf1);
}

void frm6BS::MarkOuterSignificance() {
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    markRowsOver(mdlDeclare::FirstErrorRow + 2, mdlDeclare::SecondErrorRow - 1,
                 mdlDeclare::ErrorDf2);
}

// --- Contribution ratios -----------------------------------------------------------------

void frm6BS::cmdKiyo_Click() {
    SaveFlxGrid_K();
    try {
        if (basBnksDeclare::SplitPlotMode) {
            ComputeStageContributions();
        } else {
            ComputeContributions();
            ComputeOuterContributions();
        }
    } catch (const StepStopped &stop) {
        writeBack(FlxGridSnap_K);
        platform::MsgBox(stop.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return;
    }
    cmdNext->setEnabled(!ReadTableAwaitsEvaluation);
    cmdKiyo->setEnabled(false);
    optSyokyo->setEnabled(true);
    optKometuika->setEnabled(true);
    Option1->setValue(true);
    StyleIfEnabled(cmdNext);
    StyleStepControls();
    SaveFlxGrid_T();
    if (!ReplayingSteps)
        basCase8::CaseHintMarkFactors();
}

// The share of the total variation that a marked factor accounts for once its part of the
// error (its degrees of freedom times the error variance) is taken out, in percent.
void frm6BS::contributionsOver(int firstRow, int lastRow, double totalSquares,
                               double errorVariance) {
    for (int r = firstRow; r <= lastRow; ++r) {
        if (flxGrid->TextMatrix(r, 6).isEmpty())
            continue;
        const double ratio = (cellValue(r, 3) - cellDf(r) * errorVariance) / totalSquares * 100;
        flxGrid->setTextMatrix(r, 7, platform::formatNumber(ratio, QStringLiteral("#0.00")));
    }
}

namespace {

void requireTotal(double totalSquares, int totalRow) {
    if (totalSquares == 0)
        throw StepStopped{QStringLiteral("%1 行目の全変動「St」が 0 のため寄与率を求められません。")
                              .arg(totalRow)};
}

} // namespace

void frm6BS::ComputeContributions() {
    if (mdlDeclare::OuterFactorDf != 0)
        return;
    const int totalRow = StL();
    const double total = totalRow > 0 ? cellValue(totalRow, 3) : 0;
    requireTotal(total, totalRow);
    contributionsOver(2, basBSto7::InnerFactorRowEnd() - 1, total, mdlDeclare::ErrorVariance1);
}

void frm6BS::ComputeOuterContributions() {
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    const int totalRow = mdlDeclare::SecondErrorRow + 5;
    const double total = cellValue(totalRow, 3);
    requireTotal(total, totalRow);
    contributionsOver(2, basBSto7::InnerFactorRowEnd() - 1, total, mdlDeclare::ErrorVariance1);
    contributionsOver(mdlDeclare::FirstErrorRow + 2, mdlDeclare::SecondErrorRow - 1, total,
                      mdlDeclare::ErrorVariance2);
}

// --- Snapshots ---------------------------------------------------------------------------

// A snapshot holds the text of rows 1 to Rows - 1 and columns 1 to Cols - 1: everything the
// steps change, not the headers, the factor names or the row heights.
void frm6BS::takeSnapshot(Snapshot &snapshot) {
    const platform::Grid &grid = *flxGrid;
    snapshot.assign(grid.Rows() + 1, std::vector<QString>(grid.Cols() + 1));
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            snapshot[r][c] = grid.TextMatrix(r, c);
}

void frm6BS::writeBack(const Snapshot &snapshot) {
    platform::Grid &grid = *flxGrid;
    const int rows = std::min<int>(grid.Rows(), static_cast<int>(snapshot.size()));
    for (int r = 1; r < rows; ++r) {
        const int cols = std::min<int>(grid.Cols(), static_cast<int>(snapshot[r].size()));
        for (int c = 1; c < cols; ++c)
            grid.setTextMatrix(r, c, snapshot[r][c]);
    }
}

void frm6BS::SaveFlxGrid() {
    takeSnapshot(FlxGridSnap);
}

void frm6BS::SaveFlxGrid_G() {
    takeSnapshot(FlxGridSnap_G);
}

void frm6BS::SaveFlxGrid_T() {
    takeSnapshot(FlxGridSnap_T);
}

void frm6BS::SaveFlxGrid_K() {
    takeSnapshot(FlxGridSnap_K);
}

void frm6BS::LoadFlxGrid() {
    writeBack(FlxGridSnap);
}

void frm6BS::LoadFlxGrid_G() {
    writeBack(FlxGridSnap_G);
}

void frm6BS::LoadFlxGrid_T() {
    writeBack(FlxGridSnap_T);
}

void frm6BS::LoadFlxGrid_K() {
    writeBack(FlxGridSnap_K);
}
