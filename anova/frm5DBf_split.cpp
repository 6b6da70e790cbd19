// The split-plot part of the data input screen's hand-over: the error row of every series of
// columns, the outer part's error row, and the residual and total rows below them.

#include "datainput/frm5DBf.h"

#include "anova/AnovaCellSums.h"
#include "anova/AnovaPoolingProposal.h"
#include "anova/basMltiR.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <cstdint>
#include <vector>

using namespace AnovaCellSums;

namespace {

// The factor rows whose column is assigned to error give their variation to the error row
// being written: symbol, degrees of freedom and both sums go.
void emptyRowsWithSymbol(int first, int last, const QString &symbol) {
    platform::Grid &table = anovaTable();
    for (int r = first; r <= last; ++r)
        if (table.TextMatrix(r, 1) == symbol)
            for (int c : {3, 2, 1, 11})
                table.setTextMatrix(r, c, QString());
}

void writeDfWide(int row, const std::optional<std::int64_t> &df) {
    writeDf(row, df ? std::optional<int>(static_cast<int>(*df)) : std::nullopt);
}

// A class count the sums can take: from the specification in force.
bool classesKnown() {
    return multiValue() ? basKRBnRui::WeightedClassCount() >= 1 : classCount() >= 1;
}

} // namespace

void frm5DBf::LoadWriteDateBnks() {
    const auto &widths = basBnksDeclare::SplitSeriesWidths;
    for (int i = 1; i < static_cast<int>(widths.size()) && widths[i] != 0; ++i) {
        PrecedingSeriesCount = i - 1;
        const int errorRow = mdlITensha::StageErrorRows[i];
        LoadWriteDatEseriesPart(1, errorRow - 1, i, errorRow, i - 1);
    }
}

void frm5DBf::LoadWriteDatEseriesPart(int StartL, int EndL, int eNO, int eNOLRow, int InsuHse) {
    if (!basBnksDeclare::SplitPlotMode)
        return;
    emptyRowsWithSymbol(StartL, EndL, QStringLiteral("e"));
    // The rows above the error row less the three-row blocks of the earlier series: the
    // general mean and the factor rows, as many as the stage has groups of runs.
    const int groups = (EndL - StartL + 1) - 3 * InsuHse;
    anovaTable().setTextMatrix(eNOLRow, 1, QStringLiteral("e") + QString::number(eNO));
    writeDfWide(eNOLRow, SeriesErrorDf(StartL, EndL, groups));
    writeSquares(eNOLRow, multiValue() ? basKRBnRui::WeightedPartError(StartL, EndL)
                                       : SeriesErrorSquares(StartL, EndL));
}

int frm5DBf::SerchPartsX() {
    const int index = PrecedingSeriesCount + 1;
    if (index < 0 || index >= static_cast<int>(mdlITensha::SeriesColumnEnds.size()))
        return 0;
    switch (mdlITensha::SeriesColumnEnds[index]) {
    case 1:
        return 1;
    case 3:
        return 2;
    case 7:
        return 3;
    case 15:
        return 4;
    default:
        return 0;
    }
}

std::optional<std::int64_t> frm5DBf::SeriesErrorDf(int StartL, int EndL, int groups) {
    if (!classesKnown())
        return std::nullopt;
    return static_cast<std::int64_t>(groups) * classFactor() - dfSum(StartL, EndL);
}

// The stage's variation between its groups of runs less everything the rows above its error
// row (the correction term among them) already explain.
double frm5DBf::SeriesErrorSquares(int StartL, int EndL) {
    if (!basBnksDeclare::SplitPlotMode)
        return 0;
    return StageGroupSquares(SerchPartsX()) - squaresSum(StartL, EndL);
}

// Stage s divides the eight runs in standard order into 2^s blocks of consecutive runs: the
// level combinations of column 1, of columns 1 to 3 and of all seven columns.
double frm5DBf::StageGroupSquares(int stage) {
    if (!classesKnown())
        return 0;
    return weightedSquares(*this, stageBlocks(stage));
}

namespace AnovaCellSums {

std::vector<GroupSums> stageBlocks(int stage) {
    std::vector<GroupSums> blocks;
    if (stage < 1 || stage > 3)
        return blocks;
    const int blockCount = 1 << stage;
    const int runsPerBlock = 8 / blockCount;
    for (int g = 0; g < blockCount; ++g) {
        std::vector<int> runs;
        for (int run = g * runsPerBlock; run < (g + 1) * runsPerBlock; ++run)
            runs.push_back(run);
        blocks.push_back(sumsOverRuns(runs, allOuterLevels()));
    }
    return blocks;
}

} // namespace AnovaCellSums

void frm5DBf::WriteOuterSplitErrorRow() {
    if (mdlDeclare::OuterFactorDf == 0 || !basBnksDeclare::SplitPlotMode)
        return;
    const int k = OuterSeriesNumber();
    if (k < 1 || k >= static_cast<int>(mdlITensha::StageErrorRows.size()))
        return;
    mdlITensha::StageErrorRows[k] = basBnksDeclare::OuterPartBound - 3;
    FillOuterSplitErrorRow(1, mdlITensha::StageErrorRows[k] - 1, mdlITensha::StageErrorRows[k]);
}

// The stage number of the outer part: one below the number of the residual error row.
int frm5DBf::OuterSeriesNumber() {
    const QString symbol = anovaTable().TextMatrix(basBnksDeclare::OuterPartBound, 1);
    return symbol.isEmpty() ? -1 : symbol.right(1).toInt() - 1;
}

void frm5DBf::FillOuterSplitErrorRow(int StartL, int EndL, int row) {
    emptyRowsWithSymbol(StartL, EndL, QStringLiteral("Re"));
    writeDfWide(row, OuterSplitErrorDf(StartL, EndL));
    writeSquares(row, multiValue() ? basKRBnRui::WeightedSplitOuterError(StartL, EndL)
                                   : OuterSplitErrorSquares(StartL, EndL));
}

std::optional<std::int64_t> frm5DBf::OuterSplitErrorDf(int StartL, int EndL) {
    if (!classesKnown())
        return std::nullopt;
    return 8 * classFactor() * static_cast<std::int64_t>(outerLevels()) - dfSum(StartL, EndL);
}

double frm5DBf::OuterSplitErrorSquares(int StartL, int EndL) {
    return BetweenCellSquares() - squaresSum(StartL, EndL);
}

double frm5DBf::BetweenCellSquares() {
    if (!classesKnown())
        return 0;
    return weightedSquares(*this, runByOuterCells());
}

void frm5DBf::WriteSplitTotalRows() {
    if (basMltiR::CountsVaryPerRun())
        return;
    const int residual = mdlITensha::FindErrorRow();
    const int total = residual + 3;
    platform::Grid &table = anovaTable();
    const std::optional<int> totalDf = StF_A();
    const double totalSquares = TotalSquares();
    table.setTextMatrix(total, 1, QStringLiteral("St"));
    writeDf(total, totalDf);
    writeSquares(total, totalSquares);
    const int usedDf = dfSum(2, residual - 3);
    writeDf(residual, totalDf.value_or(0) - usedDf);
    writeSquares(residual, totalSquares - squaresSum(2, residual - 3));
}

void frm5DBf::ProposeSplitInnerPooling() {
    AnovaPoolingProposal::ProposeSplitInnerPooling();
}

void frm5DBf::seLecttoE2RBnks() {
    AnovaPoolingProposal::seLecttoE2RBnks();
}

void frm5DBf::RestoreSplitRowOrder() {
    AnovaPoolingProposal::RestoreSplitRowOrder();
}
