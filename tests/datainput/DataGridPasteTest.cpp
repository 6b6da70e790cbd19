#include "DataInputTestSupport.h"
#include "PasteForms.h"

#include "platform/Toolbar.h"

#include <QMenu>

#include <functional>
#include <ostream>
#include <vector>

// A block of values pasted into the data grid arrives exactly as it was copied, cell for cell,
// into the cells that take data, whatever form the program it came from gave it on the
// clipboard and whichever cells are selected, on every layout of the grid; a block with no room
// is refused and changes nothing.
namespace {

using Kind = DataSpec::Kind;
using pasteforms::heldText;

void select(frm5DBf &screen, int row, int col, int rowSel, int colSel) {
    platform::Grid *grid = screen.grid();
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(rowSel);
    grid->setColSel(colSel);
}

// The ways a user pastes on the data screen.
std::vector<std::pair<std::string, std::function<void()>>> pasteWays(frm5DBf &s) {
    return {
        {"Ctrl+V",
         [&s] {
             s.grid()->setFocus();
             QTest::keyClick(s.grid(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"toolbar",
         [&s] { QTest::mouseClick(s.Toolbar2->button(QStringLiteral("PASTE")), Qt::LeftButton); }},
        {"context menu", [&s] { s.FlexPast->trigger(); }},
        {"Shift+Insert",
         [&s] {
             s.grid()->setFocus();
             QTest::keyClick(s.grid(), Qt::Key_Insert, Qt::ShiftModifier);
         }},
    };
}

// The data grids: every kind of data, with and without an outer factor, with constant counts
// (a "***" column after each block) and varying ones, and the multi-value kinds (a spare column
// after the class columns). The figures are paste_forms.py's.
const struct GridCase {
    const char *name;
    DataSpec spec;
    pasteforms::Layout layout;
} gridCases[] = {
    {"measured_5_repetitions", {Kind::Measured, 0, 0, 5}, {"#ddddd*", 3, 2, 3, 8, 2, 2}},
    {"measured_varying_repetitions", {Kind::Measured, 0, 0, 3, true}, {"#dddd", 3, 2, 2, 8, 2, 2}},
    {"outer_factor", {Kind::Measured, 0, 2, 2}, {"#dd*dd*", 2, 2, 4, 8, 2, 1}},
    {"outer_factor_varying_repetitions",
     {Kind::Measured, 0, 2, 2, true},
     {"#dddddd", 3, 2, 4, 8, 2, 2}},
    {"two_classes_outer_factor", {Kind::ClassifiedCounts, 2, 2, 10}, {"#d*d*", 1, 2, 3, 8, 2, 0}},
    {"three_classes", {Kind::ClassifiedCounts, 3, 0, 3}, {"#ddd*", 3, 2, 1, 8, 2, 2}},
    {"two_classes_outer_factor_varying",
     {Kind::ClassifiedCounts, 2, 2, 10, true},
     {"#dddd", 2, 2, 3, 8, 2, 1}},
    {"measured_shares", {Kind::MeasuredShares, 3, 0, 2}, {"#dddddd*", 3, 2, 4, 8, 2, 2}},
    {"multiple_counted", {Kind::MultipleCounted, 3, 0, 2}, {"#dddddd*", 3, 2, 4, 8, 2, 2}},
    {"multiple_measured_outer_factor",
     {Kind::MultipleMeasured, 2, 2, 1},
     {"#dddd*", 2, 2, 3, 8, 2, 1}},
};
static_assert(std::size(gridCases) == 10, "paste_forms.py works out ten data grids");

void PrintTo(const GridCase &g, std::ostream *os) {
    *os << g.name;
}

} // namespace

class DataGridPaste : public DataScreenFixture {
protected:
    frm5DBf &open(const DataSpec &spec) { return openDataScreen(spec); }
    // The data a user typed in, run by run, from the grid's first data column.
    void typeRuns(frm5DBf &screen, const std::vector<QStringList> &runs) {
        for (size_t run = 0; run < runs.size(); ++run)
            for (int j = 0; j < runs[run].size(); ++j)
                screen.grid()->setTextMatrix(static_cast<int>(run) + 2, j + 1, runs[run][j]);
    }
    QStringList run(frm5DBf &screen, int run) { return rowTexts(screen, run + 1).mid(1); }
};

class DataGridPasteForms : public DataScreenFixture,
                           public ::testing::WithParamInterface<GridCase> {};

TEST_P(DataGridPasteForms, EveryFormOfABlockPastesAsTheBlockIntoTheCellsThatTakeData) {
    const GridCase &g = GetParam();
    frm5DBf &screen = openDataScreen(g.spec);
    pasteforms::Subject subject;
    subject.grid = screen.grid();
    subject.ways = pasteWays(screen);
    subject.clearEdits = [&screen] { screen.ChangeCount = 0; };
    subject.edited = [&screen] { return screen.ChangeCount > 0; };
    subject.takeBoxes = [this] { return takeBoxes(); };
    subject.answerOk = [this] { dialogs.answer(platform::MsgResult::OK); };
    // 36 forms (three line ends, none, one or three line ends after the block, with and without
    // a tab ending each row, with only the fields that must be quoted or all) × 9 targets.
    EXPECT_EQ(pasteforms::checkEveryForm(subject, g.layout), 324);
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, DataGridPasteForms, ::testing::ValuesIn(gridCases),
                         [](const ::testing::TestParamInfo<GridCase> &info) {
                             return std::string(info.param.name);
                         });

// --- The faults as they were met -------------------------------------------------------------

// Four lines copied from an editor with the empty line below them fill runs 1 to 4 and leave
// run 5 as typed; the same block with its blank line fits an 8 × 2 selection of 8 lines.
TEST_F(DataGridPaste, BlankLinesAfterTheBlockAreNoRows) {
    const std::vector<QStringList> typed = {{"26", "38"}, {"16", "6"}, {"3", "17"}, {"18", "16"},
                                            {"0", "5"},   {"0", "1"},  {"4", "5"},  {"5", "3"}};
    for (const char *lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd);
        frm5DBf &screen = open({Kind::Measured, 0, 0, 2});
        typeRuns(screen, typed);
        const QString end = QString::fromLatin1(lineEnd);
        platform::setClipboardText(QStringList{"1\t2", "3\t4", "5\t6", "7\t8", "", ""}.join(end));
        select(screen, 2, 1, 2, 1);
        screen.grid()->setFocus();
        QTest::keyClick(screen.grid(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(takeBoxes(), QStringList{});
        EXPECT_EQ(run(screen, 1), (QStringList{"1", "2", ""}));
        EXPECT_EQ(run(screen, 4), (QStringList{"7", "8", ""}));
        EXPECT_EQ(run(screen, 5), (QStringList{"0", "5", ""}));
        EXPECT_EQ(run(screen, 8), (QStringList{"5", "3", ""}));

        QStringList lines;
        for (int i = 1; i <= 8; ++i)
            lines << QStringLiteral("%1\t%2").arg(i * 10).arg(i * 10 + 1);
        platform::setClipboardText(lines.join(end) + end + end);
        select(screen, 2, 1, 9, 2);
        screen.FlexPast->trigger();
        EXPECT_EQ(takeBoxes(), QStringList{});
        EXPECT_EQ(run(screen, 1), (QStringList{"10", "11", ""}));
        EXPECT_EQ(run(screen, 8), (QStringList{"80", "81", ""}));
    }
}

// Rows that each end in a tab add no column: repetition 4 of five keeps its values, and the
// block fits the 8 × 3 range of its own size.
TEST_F(DataGridPaste, ATabEndingEveryRowAddsNoColumn) {
    frm5DBf &screen = open({Kind::Measured, 0, 0, 5});
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("%1\t%2\t%3\t").arg(i).arg(i + 10).arg(i + 20);
    for (const bool range : {false, true}) {
        SCOPED_TRACE(range ? "8 x 3 range" : "one cell");
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col <= 5; ++col)
                screen.grid()->setTextMatrix(row, col, heldText(row, col));
        platform::setClipboardText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        select(screen, 2, 1, range ? 9 : 2, range ? 3 : 1);
        screen.grid()->setFocus();
        QTest::keyClick(screen.grid(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(takeBoxes(), QStringList{});
        EXPECT_EQ(run(screen, 1), (QStringList{"1", "11", "21", "204.5", "205.5", ""}));
        EXPECT_EQ(run(screen, 8), (QStringList{"8", "18", "28", "904.5", "905.5", ""}));
    }
}

// A cell a spreadsheet quoted because it holds a line end is one cell: run 2 takes it (as the
// number it stands for) and run 4 keeps its values.
TEST_F(DataGridPaste, AQuotedCellHoldingALineEndIsOneCell) {
    frm5DBf &screen = open({Kind::Measured, 0, 0, 2});
    typeRuns(screen, {{"26", "38"}, {"16", "6"}, {"3", "17"}, {"18", "16"}});
    platform::setClipboardText(QStringLiteral("1\t2\n\"3\n\"\t4\n5\t6\n"));
    select(screen, 2, 1, 2, 1);
    screen.Toolbar2_ButtonClick(QStringLiteral("PASTE"));
    EXPECT_EQ(takeBoxes(), QStringList{});
    EXPECT_EQ(run(screen, 1), (QStringList{"1", "2", ""}));
    EXPECT_EQ(run(screen, 2), (QStringList{"3", "4", ""}));
    EXPECT_EQ(run(screen, 3), (QStringList{"5", "6", ""}));
    EXPECT_EQ(run(screen, 4), (QStringList{"18", "16", ""}));
}

// The "***" column takes no value: four values a run copied from a sheet without it are
// refused where they would fill it, and next finds nothing pasted; the same values copied from
// a whole row of this grid, with its empty "***" cells, paste back as they were.
TEST_F(DataGridPaste, TheStarColumnTakesNoValue) {
    frm5DBf &screen = open({Kind::Measured, 0, 2, 2});
    ASSERT_EQ(rowTexts(screen, 1), (QStringList{"実験ＮＯ", "1", "2", "***", "1", "2", "***"}));
    QStringList sheet, copied;
    for (int i = 1; i <= 8; ++i) {
        const int v = 10 * i;
        sheet << QStringLiteral("%1\t%2\t%3\t%4").arg(v + 1).arg(v + 2).arg(v + 3).arg(v + 4);
        copied << QStringLiteral("%1\t%2\t\t%3\t%4\t").arg(v + 1).arg(v + 2).arg(v + 3).arg(v + 4);
    }
    platform::setClipboardText(sheet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    dialogs.answer(platform::MsgResult::OK);
    select(screen, 2, 1, 2, 1);
    screen.grid()->setFocus();
    QTest::keyClick(screen.grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(takeBoxes(), QStringList{pasteforms::tooLittleRoom(8, 4, 8, 2, false)});
    EXPECT_EQ(screen.ChangeCount, 0);
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(run(screen, r), (QStringList{"", "", "", "", "", ""})) << "run " << r;

    platform::setClipboardText(copied.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    select(screen, 2, 1, 9, 6);
    screen.FlexPast->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{});
    EXPECT_GT(screen.ChangeCount, 0);
    EXPECT_EQ(run(screen, 1), (QStringList{"11", "12", "", "13", "14", ""}));
    EXPECT_EQ(run(screen, 8), (QStringList{"81", "82", "", "83", "84", ""}));

    // Two values a run and no outer factor: the third column of a block would go into "***".
    frm5DBf &plain = open({Kind::Measured, 0, 0, 2});
    typeRuns(plain, {{"26", "38"}, {"16", "6"}});
    QStringList three;
    for (int i = 1; i <= 8; ++i)
        three << QStringLiteral("%1\t%2\t%3").arg(i).arg(i + 10).arg(i + 20);
    platform::setClipboardText(three.join(QLatin1Char('\n')));
    dialogs.answer(platform::MsgResult::OK);
    select(plain, 2, 1, 2, 1);
    plain.Toolbar2_ButtonClick(QStringLiteral("PASTE"));
    EXPECT_EQ(takeBoxes(), QStringList{pasteforms::tooLittleRoom(8, 3, 8, 2, false)});
    EXPECT_EQ(run(plain, 1), (QStringList{"26", "38", ""}));
    EXPECT_EQ(run(plain, 2), (QStringList{"16", "6", ""}));
    EXPECT_EQ(plain.ChangeCount, 0);
}

// What the grid copies reads back whole, cells holding tabs, line ends and quotes included:
// copied and pasted elsewhere, a block arrives as it was.
TEST_F(DataGridPaste, ACopiedBlockPastesBackAsItWas) {
    frm5DBf &screen = open({Kind::Measured, 0, 0, 3});
    const std::vector<QStringList> typed = {
        {"1.5", "a\tb", "\"q\""}, {"", "x\ny", "say \"hi\""}, {"7", "5\r\n6", ""}};
    typeRuns(screen, typed);
    select(screen, 2, 1, 4, 3);
    screen.grid()->setFocus();
    QTest::keyClick(screen.grid(), Qt::Key_C, Qt::ControlModifier);
    select(screen, 6, 1, 6, 1);
    QTest::keyClick(screen.grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(takeBoxes(), QStringList{});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run(screen, 5 + i), typed[i] + QStringList{""}) << "run " << 5 + i;
}
