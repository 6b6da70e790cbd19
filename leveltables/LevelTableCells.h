#pragma once

#include <QString>

#include <optional>

namespace platform {
class Grid;
}

// How the level-table writers keep their numbers in the cells of the grid they fill: at full
// precision while a table is built, read back where a later step needs them, and rewritten in
// the display format at the table's end.
namespace LevelTableCells {

// The text of a value that reads back as the same double; empty for no value.
QString fullText(std::optional<double> value);
// Writes a cell, growing the grid by rows when the block runs past its last row.
void setCell(platform::Grid &grid, int row, int col, const QString &text);
void setNumber(platform::Grid &grid, int row, int col, std::optional<double> value);
// A cell's number; nothing for an empty cell.
std::optional<double> number(const platform::Grid &grid, int row, int col);
// Every non-empty cell of the rectangle becomes the "###0.00" text of its number times scale.
void formatCells(platform::Grid &grid, int firstRow, int lastRow, int firstCol, int lastCol,
                 double scale);

// Cumulative shares of one row: for every cumulative class t, classes 1 to t added (ordered
// classes) or class t copied (unordered); a cumulative cell with an empty class in it stays
// empty.
void accumulateRow(platform::Grid &grid, int row);

// The symbol of an analysis-of-variance row, and the heading of the array column that carries
// its factor (empty when none does).
QString anovaSymbol(int row);
QString columnSymbol(int row);
// The evaluation screen's level-mean and level-mark grids.
platform::Grid &levelMeanGrid();
platform::Grid &levelMarkGrid();

// The tables carry one column per class (three or more classes, or any class count on the
// multi-value path) rather than one value per row.
bool classColumns();
// The display multiplier of the class count in use: 1 for measured values and on the
// multi-value path, else 100 (single-value shares are kept as fractions).
double displayScale();
// The "±" column of the class layout: the limit of cumulative class k stands in this column + k.
int limitColumnStart();

} // namespace LevelTableCells
