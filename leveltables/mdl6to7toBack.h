#pragma once

#include <QString>

#include <optional>

namespace platform {
class Grid;
}

// The back-data table: the level and cell means of analysis-of-variance rows without a
// significance mark, which the term assembly of the evaluation screen needs for the compensating
// terms of a picked interaction cell. It is the grid of the back-data window, laid out like the
// level-mean grid for the class count of the current analysis; every hand-over from the analysis
// of variance empties it and lays it out again. Blocks are appended from its first free row, each
// its level or cell rows and a "平均" row; a reader takes the last row with the label it asks for.
namespace mdl6to7toBack {

// Appends the block of the row (main effect, interaction, three- or seven-level factor, factor
// at the outer levels, three- or seven-level factor at the outer levels); nothing for other rows
// or for a row whose factors have no array column. The multi-value path builds its blocks
// through basKR6to7Back, in its own class layout. A composite factor's block holds all its
// levels, whichever row of its contrast pair asks.
void AddBackDataForRow(int row);
// 1 + the number of the table's rows from 1 on that carry a label.
int FindFirstEmptyBackRow();

void AddInnerBackDataMeasured(int row);
void AddInnerBackDataTwoClass(int row);
void AddInnerBackDataMultiClass(int row);
void AddOuterBackData(int row);
void WriteMainEffectBackBlock(int row);
void WriteThreeLevelBackBlock(int row);
void WriteFactorByOuterBackBlock(int row);
void WriteThreeLevelByOuterBackBlock(int row);
void WriteInteractionBackBlock(platform::Grid &grid, int rowA, int rowB);
void WriteInteractionBackBlockPercent(platform::Grid &grid, int rowA, int rowB);
void WriteInteractionBackBlockClasses(platform::Grid &grid, int rowA, int rowB);

// Empties the table; its next use lays it out for the class count of that moment.
void ClearBackData();
// The table's grid (the back-data window is loaded, hidden, when needed).
platform::Grid &BackDataTable();

// A value read back by its label: column 1 with one or two classes, else the cumulative column
// of the class. No value, and a message for the user, when no row has the label or its cell is
// empty, so that a missing mean never enters a term as 0.
struct BackDataValue {
    std::optional<double> value;
    QString error;
};
BackDataValue ReadBackDataValue(const QString &label, int classNumber);

} // namespace mdl6to7toBack
