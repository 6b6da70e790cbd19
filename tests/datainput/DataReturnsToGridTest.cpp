/*
 * Checks that an unsaved edit in the data grid is still offered for saving after a command has
 * sent the user back to the grid. A table of returns supplies a specification, a way to fill the
 * grid and a command that ends in a refusal, a question or a cancelled dialog; a second table
 * supplies the ways off the screen, and the parameterized test runs the pairs. Answers are queued
 * before the button is pressed, and the boxes shown are compared in order afterwards. The last
 * test covers the opposite outcome: once the data has gone on to the analysis or been saved,
 * leaving asks nothing.
 */
#include "DataInputTestSupport.h"

#include "anova/AnovaTestSupport.h"
#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/mdlProTect.h"
#include "platform/EndProgram.h"

#include <QFile>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

// The data screen's edits against the ways back to its grid: a question or refusal at next (or
// at another command) that leaves the user on the grid leaves the edits unsaved, so every way
// off the screen afterwards still offers to save them.
namespace {

using Kind = DataSpec::Kind;

const QString SaveQuestion = QStringLiteral("データをセーブしますか？");

// The count goes in first because arg() replaces the lowest-numbered marker left, so %1 takes the
// number and %2 the cell description. The description is UTF-8 and must match the screen's wording
// exactly, as the whole text is compared.
QString emptyCellQuestion(int count, const char *first) {
    return QStringLiteral("データの空欄が %1 か所あります（最初は%2）。空欄は 0 として解析します"
                          "が、よろしいですか？「いいえ」を選ぶとその欄に戻ります。")
        .arg(count)
        .arg(QString::fromUtf8(first));
}

// Every data cell a number of its own, as a finished grid holds them.
void fillGrid(frm5DBf &screen) {
    // Rows 2 to 9 hold the eight runs, so run n sits in row n + 1. The fill writes straight to the
    // grid and leaves column 0 alone. Cell (2, 1) gets 2 + 1 = 3, so a "5" typed there later is a
    // real change.
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col < grid->Cols(); ++col)
            grid->setTextMatrix(row, col, QString::number(row + col));
}

// Shares of three classes per sample, 20, 30 and 50 %.
void fillShares(frm5DBf &screen) {
    const int shares[3] = {20, 30, 50};
    // The last column is left out of the fill. The column index wraps by three, so columns 1, 2
    // and 3 get 20, 30 and 50, and column 4 starts the next sample at 20 again.
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col < grid->Cols() - 1; ++col)
            grid->setTextMatrix(row, col, QString::number(shares[(col - 1) % 3]));
}

// One way back to the grid. The test opens the screen with spec, runs prepare, then take, and
// finally looks for typedText in the typed cell, so these members have to agree with what prepare
// types.
struct Return {
    const char *name;
    DataSpec spec;
    // Fills the grid and makes the typed edit the user must not lose; the typed cell is
    // (typedRow, typedCol) and holds typedText afterwards.
    std::function<void(frm5DBf &)> prepare;
    int typedRow, typedCol;
    const char *typedText;
    // The command that returns to the grid, with its scripted answers after "No" to saving; it
    // returns the boxes expected after the save question.
    std::function<QStringList(frm5DBf &, platform::ScriptedDialogs &)> take;
};

// Next, "No" to saving, then the refusal (or question) given, answered as given.
std::function<QStringList(frm5DBf &, platform::ScriptedDialogs &)>
nextRefusedWith(const QString &message, platform::MsgResult answer = platform::MsgResult::OK) {
    // The message and answer are captured by value because the returned function runs long after
    // this call has ended. Both answers are queued before the press, in box order: "No" goes to
    // the save question, the second to the refusal or question after it.
    return [message, answer](frm5DBf &screen, platform::ScriptedDialogs &dialogs) {
        dialogs.answer(platform::MsgResult::No);
        dialogs.answer(answer);
        platform::pressButton(screen.Command1);
        return QStringList{message};
    };
}

// The position in this list is the test parameter and part of the case name, so inserting an entry
// renumbers those after it. The specs are filled in member order: kind, classes, outer levels,
// repetitions, varying, unordered.
std::vector<Return> returnsToTheGrid() {
    // Returns a prepare step that fills the whole grid and then types one cell, so the typed text
    // is the only thing wrong with the data.
    const auto typeOne = [](int row, int col, const char *text) {
        return [=](frm5DBf &s) {
            fillGrid(s);
            typeCell(s, row, col, QString::fromUtf8(text));
        };
    };
    return {
        // Fifteen values typed by hand, one cell left empty.
        {"empty cell, いいえ",
         {Kind::Measured, 0, 0, 2},
         [](frm5DBf &s) {
             // Run 3, repetition 2 is skipped, leaving 15 of 16 cells filled. The last value typed
             // is 10 * 8 + 2 = 82 in row 9, column 2, which is the cell checked afterwards.
             for (int run = 1; run <= 8; ++run)
                 for (int rep = 1; rep <= 2; ++rep)
                     if (run != 3 || rep != 2)
                         typeCell(s, run + 1, rep, QString::number(10 * run + rep));
         },
         9,
         2,
         "82",
         nextRefusedWith(emptyCellQuestion(1, "実験ＮＯ 3 の「2」列"), platform::MsgResult::No)},
        {"empty cell with an outer factor",
         {Kind::Measured, 0, 2, 3},
         [](frm5DBf &s) {
             fillGrid(s);
             typeCell(s, 2, 1, QStringLiteral("5"));
             // Row 6 is run 5, and column 7 is the third value of R2, whose block starts at column
             // 5. The cleared cell is a different one from the typed "5", so the edit to be kept
             // stays recognizable.
             typeCell(s, 6, 7, QString());
         },
         2,
         1,
         "5",
         nextRefusedWith(emptyCellQuestion(1, "R2 の実験ＮＯ 5 の「3」列"),
                         platform::MsgResult::No)},
        {"empty cell of a split-plot design",
         {Kind::Measured, 0, 0, 2},
         [](frm5DBf &s) {
             // The columns are assigned and split-plot mode is switched on before the array
             // screen's button is pressed, and the grid is filled only after that. The mode is
             // global and outlasts the screen, so TearDown switches it off.
             assignArrayColumns({"A", "B", "e", "C", "D", "e", "e"});
             basBnksDeclare::SplitPlotOn();
             platform::pressButton(frm3Ck::instance().Command3);
             fillGrid(s);
             typeCell(s, 2, 1, QStringLiteral("5"));
             typeCell(s, 4, 2, QString());
         },
         2,
         1,
         "5",
         nextRefusedWith(emptyCellQuestion(1, "実験ＮＯ 3 の「2」列"), platform::MsgResult::No)},
        {"empty cell of the multi-value grid",
         {Kind::MultipleMeasured, 2, 0, 2},
         [](frm5DBf &s) {
             fillGrid(s);
             typeCell(s, 2, 1, QStringLiteral("5"));
             // Columns run through the sets within a repetition: with two sets, column 2 is the
             // second set of the first repetition. Row 5 is run 4, which gives the cell named in
             // the question.
             typeCell(s, 5, 2, QString());
         },
         2,
         1,
         "5",
         nextRefusedWith(emptyCellQuestion(1, "実験ＮＯ 4 の 1回「2組」列"),
                         platform::MsgResult::No)},
        {"a cell that is no number",
         {Kind::Measured, 0, 0, 3},
         typeOne(4, 2, "12abc"),
         4,
         2,
         "12abc",
         nextRefusedWith(QStringLiteral("実験ＮＯ 3 の「2」列のデータ「12abc」は数値として読め"
                                        "ません。数値を入力し直してください。"))},
        {"data too large",
         {Kind::Measured, 0, 0, 3},
         typeOne(4, 2, "1E+300"),
         4,
         2,
         "1E+300",
         // Its wording is the magnitude check's own; the return is what matters here.
         [](frm5DBf &screen, platform::ScriptedDialogs &dialogs) {
             dialogs.answer(platform::MsgResult::No);
             dialogs.answer(platform::MsgResult::OK);
             platform::pressButton(screen.Command1);
             // A single null string stands for one box of whatever wording; the test then checks
             // only the number of boxes. An empty list would mean that no box follows the save
             // question.
             return QStringList{QString()};
         }},
        {"a run without a sample count",
         {Kind::Measured, 0, 2, 4, true},
         [](frm5DBf &s) {
             fillGrid(s);
             // With up to four values per level, the sample count sits in every fifth column, here
             // 5 and 10. fillGrid has put row + column there too, 7 in cell (2, 5), which is above
             // the maximum of 4, so the counts are set to 2 before one of them is cleared.
             for (int row = 2; row <= 9; ++row)
                 for (int col = 5; col < s.grid()->Cols(); col += 5)
                     s.grid()->setTextMatrix(row, col, QStringLiteral("2"));
             typeCell(s, 2, 1, QStringLiteral("5"));
             typeCell(s, 6, 10, QString());
         },
         2,
         1,
         "5",
         nextRefusedWith(
             QStringLiteral("繰り返し数は １ 以上が必要です。サンプル数欄に入力して下さい。"))},
        {"an empty class",
         {Kind::ClassifiedCounts, 4, 0, 10, false, true},
         [](frm5DBf &s) {
             // Column 3 stays empty in all eight runs, so the third of the four classes has no
             // data at all, which is what the refusal is about.
             for (int run = 1; run <= 8; ++run)
                 for (const int col : {1, 2, 4})
                     s.grid()->setTextMatrix(run + 1, col, QStringLiteral("1"));
             typeCell(s, 2, 1, QStringLiteral("2"));
         },
         2,
         1,
         "2",
         nextRefusedWith(QStringLiteral("少なくとも一組目の分類欄にデータが一つも無く解析が出来"
                                        "ません。分類をやり直してください。"))},
        {"a share beyond 100 %",
         {Kind::MeasuredShares, 3, 0, 1},
         [](frm5DBf &s) {
             fillShares(s);
             // The typed 120 replaces the 20 of run 1, first sample, first class, so here the
             // typed cell is also the one refused.
             typeCell(s, 2, 1, QStringLiteral("120"));
         },
         2,
         1,
         "120",
         nextRefusedWith(QStringLiteral("実験 1 の 1回 1組 の割合 120 は 0 から 100 の範囲にあり"
                                        "ません。データを直して下さい。"))},
        // Values that would carry the weighted sums beyond a double are refused by their cell.
        {"weighted sums beyond a double",
         {Kind::MultipleMeasured, 2, 0, 1},
         [](frm5DBf &s) {
             platform::Grid *grid = s.grid();
             for (int row = 2; row <= 9; ++row)
                 for (int col = 1; col < grid->Cols(); ++col)
                     grid->setTextMatrix(row, col, QStringLiteral("0"));
             // The refusal names the negative value in row 3, which is run 2, and not the typed
             // cell. The edit to be kept is the "1" in row 2, column 2, where a zero stood before.
             grid->setTextMatrix(2, 1, QStringLiteral("1E+7"));
             grid->setTextMatrix(3, 1, QStringLiteral("-1E+7"));
             grid->setTextMatrix(4, 1, QStringLiteral("1E-300"));
             typeCell(s, 2, 2, QStringLiteral("1"));
         },
         2,
         2,
         "1",
         nextRefusedWith(QStringLiteral("実験ＮＯ 2 の 1回「1組」列のデータ「-1E+7」が負の値"
                                        "です。多計量値は組ごとの平均に比例するばらつきで重み"
                                        "付けするため、0 以上の値で入力して下さい。"))},
        {"class counts beyond the sample count",
         {Kind::ClassifiedCounts, 3, 0, 10},
         [](frm5DBf &s) {
             platform::Grid *grid = s.grid();
             for (int row = 2; row <= 9; ++row)
                 for (int col = 1; col < grid->Cols(); ++col)
                     grid->setTextMatrix(row, col, QStringLiteral("1"));
             // Row 4 then holds 1 + 9 + 1 = 11 counts against a sample count of 10, the two
             // numbers quoted in the refusal.
             typeCell(s, 4, 2, QStringLiteral("9"));
         },
         4,
         2,
         "9",
         nextRefusedWith(QStringLiteral("実験ＮＯ 3 の「1組」列から「3組」列までの個数の合計 11 "
                                        "がサンプル数 10 を超えています。各組の個数の合計は"
                                        "サンプル数以下で入力して下さい。"))},
        {"plan call-up cancelled",
         {Kind::Measured, 0, 0, 3},
         typeOne(2, 1, "5"),
         2,
         1,
         "5",
         [](frm5DBf &screen, platform::ScriptedDialogs &dialogs) {
             dialogs.answer(platform::MsgResult::No);
             // The file dialog takes its answer from the script too. Cancelling it brings up no
             // message box, so nothing is expected after the save question.
             dialogs.cancelFile();
             platform::pressButton(screen.cmdYobidashi);
             return QStringList{};
         }},
        {"back's plan question cancelled",
         {Kind::Measured, 0, 0, 3},
         typeOne(2, 1, "5"),
         2,
         1,
         "5",
         [](frm5DBf &screen, platform::ScriptedDialogs &dialogs) {
             // openDataScreen clears PlanCalledUp, so it can only be set once the screen is open.
             // Back then asks about the plan after the save question, and Cancel there keeps the
             // user on the grid.
             screen.PlanCalledUp = true;
             mdlProTect::LoadingFlag = -1;
             dialogs.answer(platform::MsgResult::No);
             dialogs.answer(platform::MsgResult::Cancel);
             platform::pressButton(screen.cmdBack);
             return QStringList{QStringLiteral("計画を確認しますか？")};
         }},
    };
}

// A command that leaves the data screen, run after the return to the grid has been made.
struct WayOff {
    const char *name;
    std::function<void(frm5DBf &)> take;
};

// The order here has to match the names in returnCaseName, which looks them up by the same index.
const std::vector<WayOff> waysOff = {
    {"back", [](frm5DBf &s) { platform::pressButton(s.cmdBack); }},
    {"to the top", [](frm5DBf &s) { s.menuFileIndex[5]->trigger(); }},
    {"close box", [](frm5DBf &s) { s.window()->close(); }},
};

class DataInputReturns : public DataScreenFixture {
protected:
    // The base class check comes first, so it judges the boxes of the test itself and not those of
    // the clean-up below.
    void TearDown() override {
        DataScreenFixture::TearDown();
        frm6BS::Unload();
        // What the split-plot case chose on the array screen.
        if (basBnksDeclare::SplitPlotMode) {
            // Mode and series widths are global and would carry over into the next test's screens.
            // The array screen is unloaded as well, so that the column assignment made there goes
            // with it.
            basBnksDeclare::SplitPlotOff();
            basBnksDeclare::SplitSeriesWidths = {};
            frm3Ck::Unload();
        }
    }
};

} // namespace

// One case a return to the grid and a way off after it, each in a screen of its own.
class DataInputReturnThenLeave : public DataInputReturns,
                                 public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Makes the edit, goes through the return with "No" to saving, then tries to leave. That "No" must
// not count as having dealt with the edit, so the save question has to come up a second time.
TEST_P(DataInputReturnThenLeave, TheWayOffStillOffersToSaveTheEdits) {
    // Copied, because the vector returned by the call is gone at the end of this statement. The
    // way off can be a reference, since its table lives as long as the program.
    const Return r = returnsToTheGrid()[static_cast<size_t>(std::get<0>(GetParam()))];
    const WayOff &way = waysOff[static_cast<size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(std::string(r.name) + " / " + way.name);
    platform::EndProgramRecorder ending;
    frm5DBf &screen = openDataScreen(r.spec);
    r.prepare(screen);
    // Without a counted change there would be no save question to test, so the case stops here if
    // prepare's typing was not registered.
    ASSERT_GT(screen.ChangeCount, 0);
    // Discards the boxes shown while preparing, so the next call returns only those raised by the
    // command under test.
    takeBoxes();

    const QStringList expected = r.take(screen, dialogs);
    QStringList boxes = takeBoxes();
    ASSERT_FALSE(boxes.isEmpty());
    // Taking the save question off the list leaves just the boxes that followed it, which is what
    // the table's expected list describes.
    EXPECT_EQ(boxes.takeFirst(), SaveQuestion);
    if (expected == QStringList{QString()})
        EXPECT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    else
        EXPECT_EQ(boxes, expected);
    // Being loaded is tested first, so that the analysis screen's object is asked for only when
    // there is one. A visible analysis screen would mean the command went ahead instead of
    // returning.
    EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
    ASSERT_TRUE(frm5DBf::isLoaded() && screen.visible());

    // The way off asks again; Cancel keeps the user on the grid with the edit.
    dialogs.answer(platform::MsgResult::Cancel);
    way.take(screen);
    // Exactly one box is expected: an empty list would mean the earlier "No" had made the screen
    // forget the edit.
    EXPECT_EQ(takeBoxes(), QStringList{SaveQuestion});
    EXPECT_FALSE(ending.ended());
    ASSERT_TRUE(frm5DBf::isLoaded() && screen.visible());
    EXPECT_EQ(screen.grid()->TextMatrix(r.typedRow, r.typedCol), QString::fromUtf8(r.typedText));
}

// Case names in ASCII: the return's index and the way off.
std::string returnCaseName(const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
    // Indexed by position in waysOff, so a way added there needs a name here. Parameters 2 and 1
    // give "Return2_ToTheTop".
    static const char *const ways[] = {"Back", "ToTheTop", "CloseBox"};
    return "Return" + std::to_string(std::get<0>(info.param)) + "_" + ways[std::get<1>(info.param)];
}

// Range leaves out its upper end, so the table sizes give just the valid indexes, and new table
// entries are picked up without a change here.
INSTANTIATE_TEST_SUITE_P(
    EveryReturnAndWayOff, DataInputReturnThenLeave,
    ::testing::Combine(::testing::Range(0, static_cast<int>(returnsToTheGrid().size())),
                       ::testing::Range(0, static_cast<int>(waysOff.size()))),
    returnCaseName);

// Dealt with, the edits ask nothing more: "No" at a next that goes on to the analysis, and a save
// at a next that is then refused.
TEST_F(DataInputReturns, EditsSavedOrLeftUnsavedByAHandOverAskNothingMore) {
    {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2});
        fillGrid(screen);
        typeCell(screen, 2, 1, QStringLiteral("5"));
        // One answer is enough because the grid is complete: after "No" the command goes on to the
        // analysis without a further question.
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{SaveQuestion});
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
        // Coming back from the analysis shows the same data screen with its edit still unsaved,
        // yet Back now closes it without a box. This is the difference from a "No" followed by a
        // refusal.
        frm6BS::instance().cmdBack_Click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen.visible());
        platform::pressButton(screen.cmdBack);
        EXPECT_EQ(takeBoxes(), QStringList{});
        EXPECT_FALSE(frm5DBf::isLoaded());
    }
    {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2});
        fillGrid(screen);
        typeCell(screen, 4, 2, QString());
        const QString file = path(QStringLiteral("saved.txt"));
        // The answers follow the boxes: "Yes" to saving, the file name, "OK" to the saved message,
        // then "No" to the empty-cell question for run 3, which returns to the grid.
        dialogs.answer(platform::MsgResult::Yes);
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), (QStringList{SaveQuestion, QStringLiteral("データをセーブしました"),
                                            emptyCellQuestion(1, "実験ＮＯ 3 の「2」列")}));
        ASSERT_TRUE(screen.visible());
        EXPECT_TRUE(QFile::exists(file));
        // The save went through before the refusal, so Back has nothing left to offer even though
        // the hand-over to the analysis did not take place.
        platform::pressButton(screen.cmdBack);
        EXPECT_EQ(takeBoxes(), QStringList{});
        EXPECT_FALSE(frm5DBf::isLoaded());
    }
}
