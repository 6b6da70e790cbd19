#include "examples/ExampleRoad.h"

// The carbon-resistor example (measured values, two a run) with one value deleted on the data
// screen: the empty cell is analysed as 0, but only after the user was told and chose to go on.
// The whole of St moves: 6.435 with every value, 20.425 with run 1's second value as 0
// (tests/examples/example_figures.py, example3_with_an_empty_cell).
namespace {

class ExampleWithAnEmptyCell : public ExampleRoad {};

TEST_F(ExampleWithAnEmptyCell, IsToldAtNextAndGoesBackOrOnWithAZero) {
    frm4RYN &spec = specStep(3);
    confirmAndGoOn(spec);
    graphStep(selectGraph(2), 3);
    arrayStep();
    levelsStep(3);
    frm5DBf &data = dataStep(3);

    // Every value there: no word about empty cells (the "***" column holds none).
    handOver(data);
    EXPECT_EQ(cell(anovaRow(q("St")), 3), q("6.435"));
    frm6BS::instance().cmdBack_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(data.visible());

    typeCell(data, 2, 2, QString()); // Delete, Enter: run 1's second value is gone
    data.grid()->setRow(5);
    data.grid()->setCol(1);
    const QString message =
        q("データの空欄が 1 か所あります（最初は実験ＮＯ 1 の「2」列）。空欄は 0 として解析します"
          "が、よろしいですか？「いいえ」を選ぶとその欄に戻ります。");
    // The deletion is an unsaved edit: 次へ offers to save it first.
    const QString save = q("データをセーブしますか？");
    dialogs.answer(platform::MsgResult::No); // not saved
    dialogs.answer(platform::MsgResult::No); // back to the cell
    press(data.Command1);
    EXPECT_EQ(newBoxes(), (QStringList{save, message}));
    EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_EQ(data.grid()->Row(), 2);
    EXPECT_EQ(data.grid()->Col(), 2);

    // Back on the grid the deletion is still unsaved, so 次へ offers to save it again.
    dialogs.answer(platform::MsgResult::No);  // not saved
    dialogs.answer(platform::MsgResult::Yes); // on with a zero
    press(data.Command1);
    EXPECT_EQ(newBoxes(), (QStringList{save, message}));
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_EQ(cell(anovaRow(q("St")), 3), q("20.425"));
}

} // namespace
