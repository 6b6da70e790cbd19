#include "DataInputTestSupport.h"

#include "platform/Toolbar.h"

#include <QMenu>

#include <functional>
#include <vector>

// A block of values pasted into the data grid arrives whole, cell for cell where it was typed,
// whatever line ends its rows carry and whichever cells are selected, on the grid of single
// values and on the multi-value grid; a block with no room is refused and changes nothing.
namespace {

using Kind = DataSpec::Kind;

constexpr int BlockRows = 8; // one row per run
constexpr int BlockCols = 3;

// The value typed in row i, column j of the block (from 0), as another program holds it.
QString blockValue(int i, int j) {
    return QString::number(10 * (i + 1) + j + 1);
}

// The block as text with the given line end; `closingEnd` adds one after the last row, and
// `blankLastRow` leaves the last row blank (a line end alone before the closing one).
QString blockText(const QString &lineEnd, bool closingEnd, bool blankLastRow) {
    QStringList rows;
    for (int i = 0; i < BlockRows; ++i) {
        QStringList values;
        if (!(blankLastRow && i == BlockRows - 1))
            for (int j = 0; j < BlockCols; ++j)
                values << blockValue(i, j);
        rows << values.join(QLatin1Char('\t'));
    }
    return rows.join(lineEnd) + (closingEnd ? lineEnd : QString());
}

// What a cell held before the paste: a text of its own, so every cell the paste leaves reads
// as it was.
QString heldText(int row, int col) {
    return QStringLiteral("%1.5").arg(row * 100 + col);
}

void fillGrid(frm5DBf &screen) {
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col < grid->Cols(); ++col)
            grid->setTextMatrix(row, col, heldText(row, col));
}

void select(frm5DBf &screen, int row, int col, int rowSel, int colSel) {
    platform::Grid *grid = screen.grid();
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(rowSel);
    grid->setColSel(colSel);
}

// The ways a user pastes on the data screen.
const struct {
    const char *name;
    std::function<void(frm5DBf &)> paste;
} pasteWays[] = {
    {"Ctrl+V",
     [](frm5DBf &s) {
         s.grid()->setFocus();
         QTest::keyClick(s.grid(), Qt::Key_V, Qt::ControlModifier);
     }},
    {"toolbar",
     [](frm5DBf &s) {
         QTest::mouseClick(s.Toolbar2->button(QStringLiteral("PASTE")), Qt::LeftButton);
     }},
    {"context menu", [](frm5DBf &s) { s.FlexPast->trigger(); }},
    {"Shift+Insert",
     [](frm5DBf &s) {
         s.grid()->setFocus();
         QTest::keyClick(s.grid(), Qt::Key_Insert, Qt::ShiftModifier);
     }},
};

} // namespace

class DataGridPaste : public DataScreenFixture {};

TEST_F(DataGridPaste, ABlockLandsWholeWhereverItFitsWithAnyLineEndsAndIsRefusedWhereItDoesNot) {
    // Each grid with the cell a block fills from and one where it finds too little room: the
    // rows and columns there are.
    const struct {
        const char *name;
        DataSpec spec;
        int fromCol;          // one cell selected in run 1
        int edgeRow, edgeCol; // one cell selected near the grid's end
        int roomRows, roomCols;
    } grids[] = {
        // Columns 1組, 2組, 3組 and the sample count.
        {"classified counts", {Kind::ClassifiedCounts, 3, 0, 3}, 2, 3, 3, 7, 2},
        // Five repetitions and the unused sample-count column.
        {"measured values", {Kind::Measured, 0, 0, 5}, 3, 2, 5, 8, 2},
        // Two outer levels of two repetitions, each with its sample-count column.
        {"outer factor", {Kind::Measured, 0, 2, 2}, 4, 4, 6, 6, 1},
        // Two samples of three classes and the grid's spare column.
        {"multi-value counts", {Kind::MultipleCounted, 3, 0, 2}, 4, 2, 6, 8, 2},
        // Two outer levels of one sample of two classes.
        {"multi-value outer factor", {Kind::MultipleMeasured, 2, 2, 1}, 2, 4, 4, 6, 2},
    };
    const struct {
        const char *name;
        const char *lineEnd;
        bool closingEnd;
        bool blankLastRow;
    } texts[] = {
        {"CR LF", "\r\n", true, false},
        {"CR LF, no closing end", "\r\n", false, false},
        {"LF", "\n", true, false},
        {"LF, no closing end", "\n", false, false},
        {"CR", "\r", true, false},
        {"CR, no closing end", "\r", false, false},
        {"LF, blank last row", "\n", true, true},
    };
    const QString tooSmall = QStringLiteral(
        "貼り付ける値は 8 行 3 列ありますが、選んだ欄から右下に入力できる欄は %1 行 %2 列です。"
        "何も貼り付けていません。");
    const QString rangeTooSmall = QStringLiteral(
        "貼り付ける値は 8 行 3 列ありますが、選んだ範囲に入力できる欄は 8 行 2 列です。"
        "何も貼り付けていません。欄を一つだけ選ぶと、その欄から右下へ貼り付けます。");
    int turn = 0;
    for (const auto &g : grids) {
        frm5DBf &screen = openDataScreen(g.spec);
        platform::Grid *grid = screen.grid();
        ASSERT_LT(g.fromCol + BlockCols - 1, grid->Cols()) << g.name;
        QStringList captions;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                captions << grid->TextMatrix(row, col);
        for (const auto &t : texts) {
            const QString text =
                blockText(QString::fromLatin1(t.lineEnd), t.closingEnd, t.blankLastRow);
            // The selection, and the top-left cell the block fills from (none: refused).
            const struct {
                const char *name;
                int row, col, rowSel, colSel;
                std::optional<int> landsAt;
                QString refusal;
            } selections[] = {
                {"range of the block's size", 2, 1, 9, 3, 1, {}},
                {"range of the block's size, selected from its end",
                 9,
                 g.fromCol + 2,
                 2,
                 g.fromCol,
                 g.fromCol,
                 {}},
                {"one cell", 2, g.fromCol, 2, g.fromCol, g.fromCol, {}},
                {"one cell near the end",
                 g.edgeRow,
                 g.edgeCol,
                 g.edgeRow,
                 g.edgeCol,
                 {},
                 tooSmall.arg(g.roomRows).arg(g.roomCols)},
                {"range narrower than the block", 2, 1, 9, 2, {}, rangeTooSmall},
            };
            for (const auto &s : selections) {
                const auto &way = pasteWays[turn++ % std::size(pasteWays)];
                SCOPED_TRACE(std::string(g.name) + ", " + t.name + ", " + s.name + ", " + way.name);
                fillGrid(screen);
                screen.ChangeCount = 0;
                platform::setClipboardText(text);
                if (!s.refusal.isEmpty())
                    dialogs.answer(platform::MsgResult::OK);
                select(screen, s.row, s.col, s.rowSel, s.colSel);
                way.paste(screen);
                EXPECT_EQ(takeBoxes(),
                          s.refusal.isEmpty() ? QStringList{} : QStringList{s.refusal});
                EXPECT_FALSE(screen.txtForEdit->isOpen());
                // Paste is an edit; a refused one is none.
                EXPECT_EQ(screen.ChangeCount > 0, s.landsAt.has_value());
                for (int row = 2; row <= 9; ++row)
                    for (int col = 1; col < grid->Cols(); ++col) {
                        const int i = row - 2;
                        const int j = s.landsAt ? col - *s.landsAt : -1;
                        QString expected = heldText(row, col);
                        if (j >= 0 && j < BlockCols)
                            expected =
                                t.blankLastRow && i == BlockRows - 1 ? QString() : blockValue(i, j);
                        EXPECT_EQ(grid->TextMatrix(row, col), expected)
                            << "run " << i + 1 << ", column " << col;
                    }
                QStringList after;
                for (int row = 0; row < 2; ++row)
                    for (int col = 0; col < grid->Cols(); ++col)
                        after << grid->TextMatrix(row, col);
                EXPECT_EQ(after, captions);
                for (int run = 1; run <= 8; ++run)
                    EXPECT_EQ(grid->TextMatrix(run + 1, 0), QString::number(run));
            }
        }
    }
}
