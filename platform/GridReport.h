#pragma once

#include "platform/PrintTarget.h"

#include <QString>

#include <vector>

// The print of a screen whose grids hold results: its grids drawn as ruled tables, every row and
// column they hold, across as many pages as they take. A grid's scrolling, its visible area and
// its column widths on the screen play no part: each column is as wide as its widest text on the
// paper, a table wider than the page is cut into bands of columns that each repeat the row
// labels, and a table longer than the page goes on over the next pages under its headings again.
//
// Positions are page twips whatever scale the target was left in; the target gets its scale
// back afterwards. One routine draws for every target, printer and preview alike.
namespace platform {

class Grid;

class GridReport {
public:
    // A caption over a run of columns, counted across the table's grids as they stand side by
    // side (the first grid's columns from 0, then the second grid's after them).
    struct ColumnGroup {
        int first;
        int last;
        QString caption;
    };

    // `title` heads every page, with the page's number and the count of pages.
    explicit GridReport(QString title);

    // A line of its own: a section heading (bold) or a note that says what the tables below
    // it belong to.
    void addText(const QString &text, bool bold = false);

    // A table of grids standing side by side row for row (a term grid and its estimate grid).
    // The rows printed are the rows of the first grid that are not hidden, down to the last one
    // holding a text in any of the grids; the columns, every column not hidden that holds a text
    // in one of those rows. The first grid's fixed columns start every band of columns, its
    // fixed rows every page of the table. The caption stands above the table, and again, marked
    // as going on, above every further band or page of it.
    void addTable(const QString &caption, std::vector<const Grid *> grids,
                  std::vector<ColumnGroup> groups = {});

    // Lays the report out on pages of the target in the target's orientation, draws every page
    // and ends the document; returns what became of it.
    PrintResult print(PrintTarget &target) const;

private:
    struct Block {
        enum class Kind { Text, Table } kind;
        QString text; // the text line, or the table's caption
        bool bold = false;
        std::vector<const Grid *> grids;
        std::vector<ColumnGroup> groups;
    };

    QString m_title;
    std::vector<Block> m_blocks;
};

} // namespace platform
