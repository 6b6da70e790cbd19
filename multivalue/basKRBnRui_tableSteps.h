#pragma once

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Grid;
}

// The steps the class-mean tables of the multi-value path share, inner and outer ones alike.
namespace basKRBnRui::TableSteps {

extern const QString MeanLabel;

// K, the classes of the path.
int classCount();
platform::Grid &anovaTable();
// The row carries a significance mark.
bool marked(int row);
// The half-widths of every cumulative class of a level row, from its unrounded cumulative
// means; a class without a mean gets none.
void writeRowLimits(platform::Grid &grid, int gridRow, int anovaRow, std::int64_t runs);
// Every value cell of rows first to last in "###0.00".
void formatTable(platform::Grid &grid, int first, int last);
// The class columns of meanRow: the plain average of the class means of `count` rows from
// `first` on; a class without any mean stays empty.
void writeAverageOfRows(platform::Grid &grid, int first, int count, int meanRow);
// The level-mean grid has a row whose label matches.
bool tableWritten(const QRegularExpression &label);

// The digits of the contrast rows of a three-level or seven-level factor and its level count.
struct ContrastDigits {
    QString first;
    QString second;
    int levels;
};
const ContrastDigits &contrastDigits(bool sevenLevels);
// The level values of every class (index class - 1) at one outer level (0: over all of them);
// nothing when a mean behind them is missing.
std::optional<std::vector<std::vector<double>>> contrastValues(int firstRow, int secondRow,
                                                               int outer);
// The mean of a contrast factor's levels: level 1, seen under both contrasts, weighs twice.
double weightedLevelMean(const std::vector<double> &levels);

} // namespace basKRBnRui::TableSteps
