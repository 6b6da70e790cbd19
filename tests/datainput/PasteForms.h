#pragma once

#include "platform/Clipboard.h"
#include "platform/Grid.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every form in which a spreadsheet or an editor puts one block of cells on the clipboard, and a
// check that each of them pastes as the block itself into a grid: into the cells that take
// data, from the cell or selection chosen, or not at all. The figures of the grids' tables are
// worked apart in paste_forms.py.
namespace pasteforms {

using Block = std::vector<QStringList>;

struct Form {
    const char *lineEnd;
    int endsAfter;    // line ends after the last row: none, the row's own, or blank lines too
    bool trailingTab; // a tab ending every row
    bool quoteAll;    // every field quoted, not only those that must be
    std::string name() const {
        const std::string end = lineEnd == std::string("\r\n") ? "CR LF"
                                : lineEnd == std::string("\n") ? "LF"
                                                               : "CR";
        return end + ", " + std::to_string(endsAfter) + " line ends after" +
               (trailingTab ? ", a tab ending each row" : "") +
               (quoteAll ? ", every field quoted" : "");
    }
};

inline std::vector<Form> allForms() {
    std::vector<Form> forms;
    for (const char *lineEnd : {"\r\n", "\n", "\r"})
        for (int endsAfter : {0, 1, 3})
            for (bool trailingTab : {false, true})
                for (bool quoteAll : {false, true})
                    forms.push_back({lineEnd, endsAfter, trailingTab, quoteAll});
    return forms;
}

inline QString encode(const Block &block, const Form &form) {
    const auto field = [&form](const QString &text) {
        const bool quote = form.quoteAll || text.contains(QLatin1Char('\t')) ||
                           text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
                           text.contains(QLatin1Char('"'));
        if (!quote)
            return text;
        QString doubled = text;
        doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QStringLiteral("\"%1\"").arg(doubled);
    };
    const QString lineEnd = QString::fromLatin1(form.lineEnd);
    QStringList lines;
    for (const QStringList &row : block) {
        QStringList fields;
        for (const QString &text : row)
            fields << field(text);
        lines << fields.join(QLatin1Char('\t')) + (form.trailingTab ? QStringLiteral("\t") : "");
    }
    return lines.join(lineEnd) + lineEnd.repeated(form.endsAfter);
}

// Three rows of values as another program holds them: numbers, a quoted text, an empty field
// inside the block, and texts holding a tab, line ends and quotes; the first `width` columns.
inline Block valuesBlock(int width) {
    const Block all = {
        {"12", "\"q\"", "3.25"},
        {"a\tb", "", "x\ny"},
        {"-4", "5\r\n6", "7"},
    };
    Block block;
    for (const QStringList &row : all)
        block.push_back(row.mid(0, width));
    return block;
}

// Two rows as a whole-row selection of the grid copies them: a field for every column after the
// fixed ones, empty in the columns that take no data.
inline Block wholeRowBlock(const std::vector<bool> &takesData, int fixedCols) {
    const QStringList pool = {"12", "\"q\"", "3.25", "a\tb", "x\ny", "-4", "5\r\n6", "7"};
    Block block(2);
    for (int i = 0; i < 2; ++i)
        for (int col = fixedCols; col < static_cast<int>(takesData.size()); ++col)
            block[i] << (takesData[col] ? pool[(4 * i + col - fixedCols) % pool.size()] : "");
    return block;
}

// A grid under test, as its screen offers it.
struct Subject {
    platform::Grid *grid = nullptr;
    // The ways the user pastes there (keys, toolbar, menu), taken in turn.
    std::vector<std::pair<std::string, std::function<void()>>> ways;
    // Before each paste: the edit state cleared; after it: whether the paste counted as an edit.
    std::function<void()> clearEdits;
    std::function<bool()> edited;
    // The message boxes shown since the last call; a refusal is answered with OK.
    std::function<QStringList()> takeBoxes;
    std::function<void()> answerOk;
};

// Where the table puts a grid's paste: the layout of its columns ('#' fixed, 'd' takes data,
// '*' takes none), the values block's width and the rows and columns its targets use.
struct Layout {
    const char *columns;
    int width;        // of the values block
    int top;          // first row of the values block
    int fit;          // the last column a block of that width lands from
    int edgeRow;      // one cell from which too few rows are left
    int edgeRoomRows; // the rows left there
    int nextRoomCols; // the columns left one column right of `fit`, down to the last row
    int wholeTop = 6; // first row the whole-row block is pasted on
};

inline QString heldText(int row, int col) {
    return QStringLiteral("%1.5").arg(row * 100 + col);
}

inline QString tooLittleRoom(int rows, int cols, int roomRows, int roomCols, bool range) {
    QString text = QStringLiteral("貼り付ける値は %1 行 %2 列ありますが、").arg(rows).arg(cols);
    text += range ? QStringLiteral("選んだ範囲に入力できる欄は %1 行 %2 列です。")
                  : QStringLiteral("選んだ欄から右下に入力できる欄は %1 行 %2 列です。");
    text = text.arg(roomRows).arg(roomCols) + QStringLiteral("何も貼り付けていません。");
    if (range)
        text += QStringLiteral("欄を一つだけ選ぶと、その欄から右下へ貼り付けます。");
    return text;
}

// Pastes every form of the values block and of a whole-row block on the grid from each target
// and checks what the user sees: the cells inside the block's rectangle that take data hold its
// fields, every other cell (captions, run numbers, the cells that take no data, the rest of the
// selection) holds what it held; a block refused is refused with its size and the room, and
// changes nothing and counts no edit. Returns the number of cases run.
inline int checkEveryForm(const Subject &s, const Layout &layout) {
    platform::Grid &grid = *s.grid;
    const int cols = grid.Cols();
    const int fixedCols = grid.FixedCols();
    // Which columns take data, as the captions in the last fixed row tell the user.
    std::vector<bool> takesData(static_cast<size_t>(cols));
    QString shown;
    for (int col = 0; col < cols; ++col) {
        const QString caption = grid.TextMatrix(grid.FixedRows() - 1, col);
        takesData[col] = col >= fixedCols && !caption.isEmpty() && caption != QStringLiteral("***");
        shown += col < fixedCols ? '#' : takesData[col] ? 'd' : '*';
    }
    EXPECT_EQ(shown, QString::fromLatin1(layout.columns));
    if (shown != QString::fromLatin1(layout.columns))
        return 0;
    const auto fill = [&] {
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            for (int col = fixedCols; col < cols; ++col)
                grid.setTextMatrix(row, col, takesData[col] ? heldText(row, col) : QString());
    };
    const auto texts = [&] {
        std::vector<QStringList> all(static_cast<size_t>(grid.Rows()));
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < cols; ++col)
                all[row] << grid.TextMatrix(row, col);
        return all;
    };

    const int w = layout.width;
    const Block values = valuesBlock(w);
    const Block whole = wholeRowBlock(takesData, fixedCols);
    const int last = cols - 1;
    const int top = layout.top;
    struct Target {
        const char *name;
        const Block *block;
        int row, col, rowSel, colSel;
        std::optional<QString> refusal; // none: lands at (row, col) of the selection's top left
    };
    const Target targets[] = {
        {"one cell", &values, top, layout.fit, top, layout.fit, {}},
        {"a range of the block's size, selected from its end",
         &values,
         top + 2,
         layout.fit + w - 1,
         top,
         layout.fit,
         {}},
        {"a range a row taller than the block",
         &values,
         top,
         layout.fit,
         top + 3,
         layout.fit + w - 1,
         {}},
        {"whole rows selected", &values, top, fixedCols, top + 2, last, {}},
        {"one cell with too few rows below", &values, layout.edgeRow, layout.fit, layout.edgeRow,
         layout.fit, tooLittleRoom(3, w, layout.edgeRoomRows, w, false)},
        {"a range a row shorter than the block", &values, top, layout.fit, top + 1,
         layout.fit + w - 1, tooLittleRoom(3, w, 2, w, true)},
        {"one cell with too few columns that take data", &values, top, layout.fit + 1, top,
         layout.fit + 1, tooLittleRoom(3, w, grid.Rows() - top, layout.nextRoomCols, false)},
        {"a whole-row block on whole rows",
         &whole,
         layout.wholeTop,
         fixedCols,
         layout.wholeTop + 1,
         last,
         {}},
        {"a whole-row block on one cell",
         &whole,
         layout.wholeTop,
         fixedCols,
         layout.wholeTop,
         fixedCols,
         {}},
    };

    int cases = 0;
    for (const Form &form : allForms()) {
        for (const Target &t : targets) {
            const auto &way = s.ways[cases++ % s.ways.size()];
            SCOPED_TRACE(form.name() + "; " + t.name + "; " + way.first);
            fill();
            s.takeBoxes();
            s.clearEdits();
            const std::vector<QStringList> before = texts();
            platform::setClipboardText(encode(*t.block, form));
            if (t.refusal)
                s.answerOk();
            grid.setRow(t.row);
            grid.setCol(t.col);
            grid.setRowSel(t.rowSel);
            grid.setColSel(t.colSel);
            way.second();

            std::vector<QStringList> expected = before;
            if (!t.refusal) {
                const int r0 = std::min(t.row, t.rowSel);
                const int c0 = std::min(t.col, t.colSel);
                for (size_t i = 0; i < t.block->size(); ++i)
                    for (int j = 0; j < (*t.block)[i].size(); ++j)
                        if (takesData[c0 + j])
                            expected[r0 + i][c0 + j] = (*t.block)[i][j];
            }
            EXPECT_EQ(s.takeBoxes(), t.refusal ? QStringList{*t.refusal} : QStringList{});
            EXPECT_EQ(s.edited(), !t.refusal.has_value());
            const std::vector<QStringList> after = texts();
            for (int row = 0; row < grid.Rows(); ++row)
                EXPECT_EQ(after[row], expected[row]) << "row " << row;
        }
    }
    return cases;
}

} // namespace pasteforms
