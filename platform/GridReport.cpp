#include "platform/GridReport.h"

#include "platform/Grid.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr double Margin = 850;     // 1.5 cm round the page
constexpr double CellPadding = 90; // between a cell's rules and its text
constexpr double RowPadding = 75;  // above and below a cell's text
constexpr double MinimumColumn = 450;
constexpr double BlockGap = 170;  // 3 mm between a table and what follows it
constexpr double CaptionGap = 40; // between a caption and its table
constexpr double TitleGap = 230;  // between the page's title and its first block
constexpr double CellFontSize = 9;
constexpr double TextFontSize = 10;
constexpr double TitleFontSize = 11;
const QColor HeadingShade(232, 232, 232);
const QString GoingOn = QStringLiteral("（続き）");

// One printed column of a table: the grid and its column, and its width on the paper.
struct Column {
    const Grid *grid;
    int col;
    double width = 0;
};

// A group caption over the printed columns first..last.
struct Group {
    int first;
    int last;
    QString caption;
};

// A table as it goes on paper: the columns and rows it prints, in the order they stand.
struct Table {
    QString caption;
    std::vector<Column> columns;
    int repeated = 0; // the first columns, the row labels every band starts with
    std::vector<int> headingRows;
    std::vector<int> bodyRows;
    std::vector<Group> groups;
    double rowHeight = 0;
};

QString cellText(const Grid &grid, int row, int col) {
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

bool isHeading(const Grid &grid, int row, int col) {
    return row < grid.FixedRows() || col < grid.FixedCols();
}

Grid::Align alignmentOf(const Grid &grid, int row, int col, const QString &text) {
    if (row >= grid.Rows())
        return Grid::Align::Left;
    Grid::Align align = grid.CellAlignment(row, col);
    if (align == Grid::Align::General)
        align = parseCompleteNumber(text) ? Grid::Align::Right : Grid::Align::Left;
    return align;
}

void printAt(PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

void setCellFont(PrintTarget &target) {
    target.setDefaultFont();
    target.setFontSize(CellFontSize);
}

// What the grids of a table print: rows of the first grid not hidden, down to the last one
// that holds a text in any grid, and the columns not hidden that hold a text in those rows.
Table tableOf(PrintTarget &target, const QString &caption, const std::vector<const Grid *> &grids,
              const std::vector<GridReport::ColumnGroup> &groups) {
    Table table;
    table.caption = caption;
    if (grids.empty() || !grids.front())
        return table;
    const Grid &first = *grids.front();

    int lastRow = first.FixedRows() - 1;
    for (const Grid *grid : grids)
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                if (grid->ColWidth(c) > 0 && !grid->TextMatrix(r, c).isEmpty()) {
                    lastRow = std::max(lastRow, r);
                    break;
                }
    lastRow = std::min(lastRow, first.Rows() - 1);
    for (int r = 0; r <= lastRow; ++r) {
        if (first.RowHeight(r) <= 0)
            continue;
        (r < first.FixedRows() ? table.headingRows : table.bodyRows).push_back(r);
    }

    setCellFont(target);
    std::vector<int> printedIndex; // joined column number -> printed column, or -1
    for (const Grid *grid : grids) {
        for (int c = 0; c < grid->Cols(); ++c) {
            printedIndex.push_back(-1);
            if (grid->ColWidth(c) <= 0)
                continue;
            double widest = 0;
            for (const std::vector<int> *rows : {&table.headingRows, &table.bodyRows})
                for (int r : *rows)
                    widest = std::max(widest, target.textWidth(cellText(*grid, r, c)));
            if (widest <= 0)
                continue;
            printedIndex.back() = static_cast<int>(table.columns.size());
            table.columns.push_back({grid, c, std::max(MinimumColumn, widest + 2 * CellPadding)});
            if (grid == &first && c < first.FixedCols())
                table.repeated = static_cast<int>(table.columns.size());
        }
    }

    // A group stands over the printed columns among its own; its caption widens its columns
    // where it is wider than they are together.
    for (const GridReport::ColumnGroup &group : groups) {
        int from = -1, to = -1;
        for (int j = std::max(0, group.first);
             j <= group.last && j < static_cast<int>(printedIndex.size()); ++j) {
            if (printedIndex[static_cast<size_t>(j)] < 0)
                continue;
            if (from < 0)
                from = printedIndex[static_cast<size_t>(j)];
            to = printedIndex[static_cast<size_t>(j)];
        }
        if (from < 0)
            continue;
        double span = 0;
        for (int k = from; k <= to; ++k)
            span += table.columns[static_cast<size_t>(k)].width;
        const double needed = target.textWidth(group.caption) + 2 * CellPadding;
        if (needed > span)
            for (int k = from; k <= to; ++k)
                table.columns[static_cast<size_t>(k)].width += (needed - span) / (to - from + 1);
        table.groups.push_back({from, to, group.caption});
    }
    table.rowHeight = target.textHeight() + 2 * RowPadding;
    return table;
}

// One piece of a table on a page: a band of its columns and a run of its body rows.
struct Piece {
    const Table *table;
    std::vector<int> columns; // printed columns
    std::vector<int> rows;    // heading rows, then the body rows of this piece
    bool goingOn = false;
};

struct Item {
    enum class Kind { Text, Piece } kind;
    double x = 0, y = 0;
    QString text;
    bool bold = false;
    Piece piece;
};

using Page = std::vector<Item>;

// The bands of a table's columns: the row labels, then as many further columns as the width
// takes; a column that does not fit beside the row labels stands in a band of its own with them.
std::vector<std::vector<int>> bandsOf(const Table &table, double width) {
    std::vector<std::vector<int>> bands;
    std::vector<int> labels;
    double labelWidth = 0;
    for (int k = 0; k < table.repeated; ++k) {
        labels.push_back(k);
        labelWidth += table.columns[static_cast<size_t>(k)].width;
    }
    std::vector<int> band = labels;
    double used = labelWidth;
    for (int k = table.repeated; k < static_cast<int>(table.columns.size()); ++k) {
        const double w = table.columns[static_cast<size_t>(k)].width;
        if (band.size() > labels.size() && used + w > width) {
            bands.push_back(band);
            band = labels;
            used = labelWidth;
        }
        band.push_back(k);
        used += w;
    }
    bands.push_back(band);
    return bands;
}

// The groups' part over a band of columns: the captions over the band's columns of each group.
std::vector<std::pair<std::pair<int, int>, QString>> groupsOver(const Table &table,
                                                                const std::vector<int> &band) {
    std::vector<std::pair<std::pair<int, int>, QString>> parts;
    for (const Group &group : table.groups) {
        int from = -1, to = -1;
        for (int i = 0; i < static_cast<int>(band.size()); ++i)
            if (band[static_cast<size_t>(i)] >= group.first &&
                band[static_cast<size_t>(i)] <= group.last) {
                if (from < 0)
                    from = i;
                to = i;
            }
        if (from >= 0)
            parts.push_back({{from, to}, group.caption});
    }
    return parts;
}

class Layout {
public:
    explicit Layout(PrintTarget &target)
        : m_width(target.pageWidthTwips() - 2 * Margin),
          m_bottom(target.pageHeightTwips() - Margin) {
        target.setDefaultFont();
        target.setFontSize(TextFontSize);
        target.setFontBold(true);
        m_textHeight = target.textHeight();
        target.setDefaultFont();
        target.setFontSize(TitleFontSize);
        target.setFontBold(true);
        m_top = Margin + target.textHeight() + TitleGap;
        newPage();
    }

    void addText(const QString &text, bool bold) {
        if (m_y + m_textHeight > m_bottom && !m_pages.back().empty())
            newPage();
        Item item{Item::Kind::Text, Margin, m_y, text, bold, {}};
        m_pages.back().push_back(item);
        m_y += m_textHeight;
    }

    void addTable(const Table &table) {
        const int groupRows = table.groups.empty() ? 0 : 1;
        const double headingHeight =
            (static_cast<double>(table.headingRows.size()) + groupRows) * table.rowHeight;
        const double captionHeight = table.caption.isEmpty() ? 0 : m_textHeight + CaptionGap;
        bool goingOn = false;
        for (const std::vector<int> &band : bandsOf(table, m_width)) {
            std::size_t next = 0;
            do {
                // A piece shows its headings and at least one row; else it starts a page.
                const double least =
                    captionHeight + headingHeight + (table.bodyRows.empty() ? 0 : table.rowHeight);
                if (m_y + least > m_bottom && !m_pages.back().empty())
                    newPage();
                if (!table.caption.isEmpty()) {
                    Item caption{Item::Kind::Text,
                                 Margin,
                                 m_y,
                                 goingOn ? table.caption + GoingOn : table.caption,
                                 false,
                                 {}};
                    m_pages.back().push_back(caption);
                    m_y += captionHeight;
                }
                Piece piece{&table, band, table.headingRows, goingOn};
                double y = m_y + headingHeight;
                while (next < table.bodyRows.size() &&
                       (y + table.rowHeight <= m_bottom ||
                        piece.rows.size() == table.headingRows.size())) {
                    piece.rows.push_back(table.bodyRows[next++]);
                    y += table.rowHeight;
                }
                Item item{Item::Kind::Piece, Margin, m_y, {}, false, piece};
                m_pages.back().push_back(item);
                m_y = y + BlockGap;
                goingOn = true;
            } while (next < table.bodyRows.size());
        }
    }

    const std::vector<Page> &pages() const { return m_pages; }
    double titleBaseline() const { return Margin; }
    double width() const { return m_width; }

private:
    void newPage() {
        m_pages.emplace_back();
        m_y = m_top;
    }

    double m_width;
    double m_bottom;
    double m_top = 0;
    double m_textHeight = 0;
    double m_y = 0;
    std::vector<Page> m_pages;
};

// The nearest row label above body row `row` in a label column, or nothing.
QString labelInForce(const Table &table, const Column &column, int row) {
    QString found;
    for (int r : table.bodyRows) {
        if (r >= row)
            break;
        if (const QString text = cellText(*column.grid, r, column.col); !text.isEmpty())
            found = text;
    }
    return found;
}

void drawPiece(PrintTarget &target, const Piece &piece, double left, double top) {
    const Table &table = *piece.table;
    const double h = table.rowHeight;
    const auto parts = groupsOver(table, piece.columns);
    std::vector<double> x{left};
    for (int k : piece.columns)
        x.push_back(x.back() + table.columns[static_cast<size_t>(k)].width);
    const double right = x.back();
    double y = top;

    setCellFont(target);
    // The group captions: a row of their own over the headings, each caption centred over the
    // part of its group in this band.
    if (!table.groups.empty()) {
        target.box(left, y, right, y + h, HeadingShade, true);
        for (const auto &[span, caption] : parts) {
            const double l = x[static_cast<size_t>(span.first)];
            const double r = x[static_cast<size_t>(span.second) + 1];
            const FittedFont fitted(target, caption, r - l - 2 * CellPadding);
            printAt(target, l + (r - l - target.textWidth(caption)) / 2,
                    y + (h - target.textHeight(caption)) / 2, caption);
            target.line(l, y, l, y + h);
            target.line(r, y, r, y + h);
        }
        target.line(left, y, right, y);
        target.line(left, y, left, y + h);
        target.line(right, y, right, y + h);
        y += h;
    }

    const double tableTop = y;
    const double bottom = tableTop + h * static_cast<double>(piece.rows.size());
    // Headings shaded first, so the texts and rules stand on them.
    for (std::size_t i = 0; i < piece.rows.size(); ++i) {
        const int r = piece.rows[i];
        const double rowTop = tableTop + h * static_cast<double>(i);
        for (std::size_t j = 0; j < piece.columns.size(); ++j) {
            const Column &column = table.columns[static_cast<size_t>(piece.columns[j])];
            if (isHeading(*column.grid, r, column.col))
                target.box(x[j], rowTop, x[j + 1], rowTop + h, HeadingShade, true);
        }
    }
    const std::size_t firstBody = table.headingRows.size();
    for (std::size_t i = 0; i < piece.rows.size(); ++i) {
        const int r = piece.rows[i];
        const double rowTop = tableTop + h * static_cast<double>(i);
        for (std::size_t j = 0; j < piece.columns.size(); ++j) {
            const Column &column = table.columns[static_cast<size_t>(piece.columns[j])];
            QString text = cellText(*column.grid, r, column.col);
            // A piece that goes on from an earlier page starts with the row labels in force
            // (the outer level of a block of class rows), though the grid names them only at
            // the block's first row.
            if (text.isEmpty() && i == firstBody && piece.columns[j] < table.repeated)
                text = labelInForce(table, column, r);
            if (text.isEmpty())
                continue;
            const double w = target.textWidth(text);
            double tx = x[j] + CellPadding;
            switch (alignmentOf(*column.grid, r, column.col, text)) {
            case Grid::Align::Right:
                tx = x[j + 1] - CellPadding - w;
                break;
            case Grid::Align::Center:
                tx = x[j] + (column.width - w) / 2;
                break;
            default:
                break;
            }
            printAt(target, tx, rowTop + (h - target.textHeight(text)) / 2, text);
        }
    }
    for (std::size_t i = 0; i <= piece.rows.size(); ++i)
        target.line(left, tableTop + h * static_cast<double>(i), right,
                    tableTop + h * static_cast<double>(i));
    for (double edge : x)
        target.line(edge, tableTop, edge, bottom);
}

} // namespace

GridReport::GridReport(QString title) : m_title(std::move(title)) {}

void GridReport::addText(const QString &text, bool bold) {
    m_blocks.push_back({Block::Kind::Text, text, bold, {}, {}});
}

void GridReport::addTable(const QString &caption, std::vector<const Grid *> grids,
                          std::vector<ColumnGroup> groups) {
    m_blocks.push_back({Block::Kind::Table, caption, false, std::move(grids), std::move(groups)});
}

PrintResult GridReport::print(PrintTarget &target) const {
    const TwipsScale twips(target);
    std::vector<Table> tables;
    tables.reserve(m_blocks.size());
    for (const Block &block : m_blocks)
        if (block.kind == Block::Kind::Table)
            tables.push_back(tableOf(target, block.text, block.grids, block.groups));

    Layout layout(target);
    std::size_t nextTable = 0;
    for (const Block &block : m_blocks) {
        if (block.kind == Block::Kind::Text)
            layout.addText(block.text, block.bold);
        else
            layout.addTable(tables[nextTable++]);
    }

    const std::vector<Page> &pages = layout.pages();
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0)
            target.newPage();
        target.setDefaultFont();
        target.setFontSize(TitleFontSize);
        target.setFontBold(true);
        printAt(target, Margin, layout.titleBaseline(), m_title);
        target.setDefaultFont();
        target.setFontSize(CellFontSize);
        const QString number = QStringLiteral("%1 / %2 ページ").arg(p + 1).arg(count);
        printAt(target, Margin + layout.width() - target.textWidth(number), layout.titleBaseline(),
                number);
        for (const Item &item : pages[static_cast<size_t>(p)]) {
            if (item.kind == Item::Kind::Text) {
                target.setDefaultFont();
                target.setFontSize(TextFontSize);
                target.setFontBold(item.bold);
                const FittedFont fitted(target, item.text, layout.width());
                printAt(target, item.x, item.y, item.text);
            } else {
                drawPiece(target, item.piece, item.x, item.y);
            }
        }
    }
    target.setDefaultFont();
    return target.endDoc();
}

} // namespace platform
