#pragma once

#include "platform/Grid.h"

#include <QWidget>

// What a grid shows the user below its fixed rows: how many rows of the first scrollable row's
// height fit its visible area, and whether the last of them is cut.
struct ShownRows {
    int whole = 0;
    bool cut = false;
};

inline ShownRows shownRows(const platform::Grid &grid) {
    int header = 0;
    for (int r = 0; r < grid.FixedRows(); ++r)
        header += grid.RowHeight(r) / 15;
    const int row = grid.RowHeight(grid.FixedRows()) / 15;
    const int room = grid.viewport()->height() - header;
    if (row <= 0 || room < 0)
        return {};
    return {room / row, room % row != 0};
}
