#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Cp932.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"
#include "shell/basPrterDiaLog.h"
#include "shell/frm0Start.h"
#include "shell/frm2tHozon.h"
#include "shell/mdlDeclare.h"
#include "support/FullDisk.h"

#include "PasteForms.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::MsgResult;

namespace {

QString arrayColumn(int column) {
    QString levels;
    for (int run = 0; run < 8; ++run) {
        const QString caption = frm3Ck::instance().levelCell(run, column)->text();
        levels += caption.isEmpty() ? QStringLiteral("-") : caption;
    }
    return levels;
}

// From a decided linear graph to the array screen, as the user goes.
// Confirms the array of the given graph and checks the level grid it builds: the captions
// of row 0, the counts, the widths and which factor rows are hidden.
struct Case {
    std::array<QString, 7> entries;
    int outerDf;
    int cols;
    QString captions;
    QString hidden; // rows 1..7 hidden
};

class PlanRoad : public ::testing::Test {
protected:
    void SetUp() override {
        basApi::AutoRunCase = 0;
        mdlDeclare::OuterFactorDf = 0;
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
    }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(u'|').toStdString();
    }

    // Graph 1 with the given node entries; blanks get automatic symbols. Confirms and moves
    // on to the array screen.
    LinearGraphForm &decide(const std::array<QString, 7> &entries) {
        frm1SseLect &selection = frm1SseLect::instance();
        selection.Show();
        selection.Option1[0]->setValue(true);
        platform::pressButton(selection.cmdKakutei);
        platform::pressButton(selection.Command1);
        LinearGraphForm &graph = *basL8Only::LinearGraphForm;
        dialogs.answer(MsgResult::No);
        dialogs.answer(MsgResult::OK);
        platform::pressButton(graph.Command4);
        basStzLandSave::ResetLinearGraph();
        for (int i = 0; i < 7; ++i)
            if (!entries[i].isEmpty())
                QTest::keyClicks(graph.Text1[i], entries[i]);
        basStz::AssignFactorSymbols(graph, 0);
        platform::pressButton(graph.cmdKakutei);
        platform::pressButton(graph.Command1);
        return graph;
    }

    platform::Grid &levelGrid() { return *frm2SujHyoki::instance().SujFlxGrid; }
    void expectLevelGrid(const Case &c);

    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PlanRoad, ClicksRelabelTheGroupsOfAFourLevelColumnInTurn) {
    decide({"", "", "4A", "", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    ASSERT_TRUE(array.visible());
    EXPECT_EQ(arrayColumn(2), QStringLiteral("11223344"));

    const struct {
        int column;
        int run;
        QString levels;
    } clicks[] = {
        {2, 2, "11113344"}, // counter 1 on the level-2 group
        {2, 7, "11113322"}, // 2 on the level-4 group
        {3, 0, "11113322"}, // a two-level column: nothing, and the counter stays
        {2, 0, "11113322"}, // a level-1 run: no cell changes, the counter moves to 3
        {2, 4, "11114422"}, // 4 on the level-3 group
        {2, 5, "11111122"}, // the counter starts again at 1
    };
    for (const auto &click : clicks) {
        platform::pressButton(array.cmdKakutei);
        QTest::mouseClick(array.levelCell(click.run, click.column), Qt::LeftButton);
        EXPECT_EQ(arrayColumn(2), click.levels) << click.column << "/" << click.run;
        EXPECT_TRUE(array.cmdKakutei->isEnabled()); // every click arms the step again
    }
}

void PlanRoad::expectLevelGrid(const Case &c) {
    mdlDeclare::OuterFactorDf = c.outerDf;
    decide(c.entries);
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::Grid &g = levelGrid();
    QStringList captions;
    for (int col = 0; col < g.Cols(); ++col)
        captions << g.TextMatrix(0, col);
    EXPECT_EQ(captions.join(u'|'), c.captions);
    EXPECT_EQ(basSuj::LevelGridRows, c.outerDf ? 12 : 11);
    EXPECT_EQ(basSuj::LevelGridCols, c.cols);
    EXPECT_EQ(g.ColWidth(0), 855); // 850 twips in whole pixels
    for (int col = 1; col < g.Cols(); ++col)
        EXPECT_EQ(g.ColWidth(col), 2835);
    QString hidden;
    for (int r = 1; r <= 7; ++r)
        if (g.RowHeight(r) == 0)
            hidden += QString::number(r);
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_EQ(basSuj::HiddenRowCount, c.hidden.size());
    EXPECT_EQ(g.TextMatrix(8, 0), c.outerDf ? QStringLiteral("R") : QString());
    // Blank rows fill the view, one more and one per hidden row.
    const int rows = g.Rows();
    EXPECT_GE((rows - c.hidden.size() - 1) * 270.0, platform::heightTwips(&g))
        << rows << " rows, hidden " << c.hidden.size();
    platform::pressButton(array.cmdKakutei); // unchanged array: the same shape again
    EXPECT_EQ(g.Rows(), rows);
}

// Each assignment in a run of its own: a fresh linear graph every time.
TEST_F(PlanRoad, LevelGridForTwoLevelFactorsHasTwoLevelColumns) {
    expectLevelGrid(
        {{"A", "B", "AB", "C", "e", "e", "D"}, 0, 5, "記号|因子名|1水準|2水準|適用", ""});
}

TEST_F(PlanRoad, LevelGridForAFourLevelColumnHasFourLevelsAndHidesItsAbsorbedRows) {
    expectLevelGrid(
        {{"", "", "4A", "", "", "", ""}, 0, 7, "記号|因子名|1水準|2水準|3水準|4水準|適用", "12"});
}

TEST_F(PlanRoad, LevelGridWithAnOuterFactorShowsItsRow) {
    expectLevelGrid(
        {{"A", "B", "AB", "C", "e", "e", "D"}, 1, 5, "記号|因子名|1水準|2水準|適用", ""});
}

TEST_F(PlanRoad, LevelValuesSurviveAConfirmAndTheWayBackRestoresTheArray) {
    decide({"A", "B", "AB", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    ASSERT_TRUE(levels.visible());
    EXPECT_EQ(levels.caption(), QStringLiteral("スペックまとめ "));
    EXPECT_EQ(levelGrid().TextMatrix(1, 0), QStringLiteral("A"));

    // Typing on the grid opens the editor; Enter writes the text and moves down.
    platform::pressButton(levels.cmdKakutei);
    levelGrid().setRow(1);
    levelGrid().setCol(2);
    levelGrid().setFocus();
    QTest::keyClick(&levelGrid(), '1'); // the first key opens the editor with it
    QTest::keyClicks(levels.txtForEdit.data(), QStringLiteral("60C"));
    QTest::keyClick(levels.txtForEdit.data(), Qt::Key_Return);
    EXPECT_EQ(levelGrid().TextMatrix(1, 2), QStringLiteral("160C"));
    EXPECT_EQ(levelGrid().Row(), 2);
    EXPECT_TRUE(levels.cmdKakutei->isEnabled()); // the key re-armed the step

    // Later steps rewrite the array; back restores it as confirmed.
    array.Text1[0]->setText(QStringLiteral("A12"));
    array.lblSjnA[0]->setText(QString());
    platform::pressButton(levels.cmdBack);
    EXPECT_TRUE(array.visible());
    EXPECT_EQ(array.Text1[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(arrayColumn(0), QStringLiteral("11112222"));

    platform::pressButton(array.cmdKakutei);
    EXPECT_EQ(levelGrid().TextMatrix(1, 2), QStringLiteral("160C"));
}

TEST_F(PlanRoad, LevelValuesFileRoundTripsAndLoadsFromAnyWindowSize) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &g = levelGrid();
    g.setTextMatrix(1, 2, QStringLiteral("高\"温\""));
    g.setTextMatrix(4, 4, QStringLiteral("ロット"));
    levels.LabelJmei->setText(QStringLiteral("焼成の実験"));
    const QString file = dir.filePath(QStringLiteral("levels.txt"));
    dialogs.answerFile(file);
    levels.FileMenuIndex[2]->trigger(); // before any file: save as
    const int rows = g.Rows();

    platform::ItemReader count = platform::ItemReader::fromFile(file);
    int items = 0;
    while (count.ok()) {
        count.readAny();
        if (count.ok())
            ++items;
    }
    EXPECT_EQ(items, rows * (g.Cols() - 2) + 1);

    // A window three rows taller wrote three more blank rows; a shorter one fewer.
    for (const int extra : {3, -4}) {
        QStringList cells;
        platform::ItemReader reader = platform::ItemReader::fromFile(file);
        for (int i = 0; i < items - 1; ++i)
            cells << reader.readText();
        platform::ItemWriter writer;
        const int kept = (rows + extra) * (g.Cols() - 2);
        for (int i = 0; i < kept; ++i)
            writer.addText(i < cells.size() ? cells[i] : QString());
        writer.addText(QStringLiteral("焼成の実験"));
        const QString other = dir.filePath(QStringLiteral("other%1.txt").arg(extra));
        ASSERT_TRUE(writer.writeTo(other));

        g.setTextMatrix(1, 2, QString());
        levels.LabelJmei->setText(QStringLiteral("別"));
        dialogs.answerFile(other);
        levels.FileMenuIndex[1]->trigger();
        EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("高\"温\"")) << extra;
        EXPECT_EQ(g.TextMatrix(4, 4), QStringLiteral("ロット")) << extra;
        EXPECT_EQ(levels.LabelJmei->text(), QStringLiteral("焼成の実験"));
        EXPECT_GE(g.Rows(), rows + std::max(extra, 0));
    }

    // A file that fits no row of this grid, or a missing one, changes nothing.
    platform::ItemWriter odd;
    for (int i = 0; i < g.Cols(); ++i)
        odd.addText(QStringLiteral("x"));
    const QString oddFile = dir.filePath(QStringLiteral("odd.txt"));
    ASSERT_TRUE(odd.writeTo(oddFile));
    for (const QString &bad : {oddFile, dir.filePath(QStringLiteral("none.txt"))}) {
        dialogs.answerFile(bad);
        dialogs.answer(MsgResult::OK);
        levels.FileMenuIndex[1]->trigger();
        EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("高\"温\""));
        EXPECT_EQ(levels.LabelJmei->text(), QStringLiteral("焼成の実験"));
    }
    EXPECT_EQ(dialogs.boxes().size(), 4u); // the two tip answers and the two failures
}

// The rows come from the file, but only whole rows of this grid's shape with the title last:
// half a table, a row cut short, or the table of another level count is refused, and "上書き"
// keeps writing to the file read before.
TEST_F(PlanRoad, ALevelValuesFileCutShortOrOfAnotherShapeIsRefused) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &g = levelGrid();
    const int perRow = g.Cols() - 2;
    ASSERT_EQ(perRow, 3); // two levels and the remark
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, 2, QStringLiteral("値%1").arg(r));
    levels.LabelJmei->setText(QStringLiteral("焼成の実験"));
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    dialogs.answerFile(good);
    levels.FileMenuIndex[3]->trigger();
    QStringList items;
    platform::ItemReader reader = platform::ItemReader::fromFile(good);
    while (!reader.atEnd())
        items << reader.readText();
    ASSERT_GE(items.size(), 11 * perRow + 1);
    g.setTextMatrix(1, 2, QStringLiteral("今の値"));

    // A table of four levels: its rows are as long as three of this grid's would be.
    QStringList fourLevels = {"1水準", "2水準", "3水準", "4水準", "適用"};
    while (fourLevels.size() < 12 * 5)
        fourLevels << QString();
    struct Case {
        const char *name;
        QStringList items;
        int item; // the item the message names
    };
    const Case cases[] = {
        {"half the rows", items.mid(0, 6 * perRow + 1), 6 * perRow + 1},
        {"a row cut short", items.mid(0, 10 * perRow + 2), 10 * perRow + 2},
        {"another level count", fourLevels.mid(0, 12 * 4) << QStringLiteral("題"), 3},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::ItemWriter writer;
        for (const QString &item : c.items)
            writer.addText(item);
        const QString bad = dir.filePath(QStringLiteral("bad%1.txt").arg(++n));
        ASSERT_TRUE(writer.writeTo(bad));
        const QByteArray badBytes = fileBytesOf(bad);
        const auto shown = dialogs.boxes().size();
        dialogs.answerFile(bad);
        dialogs.answer(MsgResult::OK);
        levels.FileMenuIndex[1]->trigger();
        ASSERT_EQ(dialogs.boxes().size(), shown + 1);
        EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("項目 %1").arg(c.item)))
            << dialogs.boxes().back().text.toStdString();
        EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("今の値"));
        EXPECT_EQ(g.TextMatrix(8, 2), QStringLiteral("値8"));
        EXPECT_EQ(levels.LabelJmei->text(), QStringLiteral("焼成の実験"));

        levels.FileMenuIndex[2]->trigger();
        EXPECT_EQ(fileBytesOf(bad), badBytes);
    }
    platform::ItemReader overwritten = platform::ItemReader::fromFile(good);
    overwritten.readText();
    overwritten.readText();
    overwritten.readText();
    EXPECT_EQ(overwritten.readText(), QStringLiteral("今の値"));
}

// What a file may ask for is bounded by the largest table the screen writes, so a huge one is
// refused at once instead of laying out tens of thousands of rows.
TEST_F(PlanRoad, AHugeLevelValuesFileIsRefusedAtOnceAndASaveOnAFullDiskKeepsTheOld) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &g = levelGrid();
    const int rows = g.Rows();
    QByteArray huge = "\"1水準\"\r\n\"2水準\"\r\n\"適用\"\r\n";
    for (int r = 1; r < 60000; ++r)
        huge += "\"\"\r\n\"\"\r\n\"\"\r\n";
    huge += "\"題\"\r\n";
    const QString hugeFile = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile out(hugeFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(platform::encodeCp932(QString::fromUtf8(huge)).bytes);
    }
    QElapsedTimer clock;
    clock.start();
    dialogs.answerFile(hugeFile);
    dialogs.answer(MsgResult::OK);
    levels.FileMenuIndex[1]->trigger();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("多すぎます")))
        << dialogs.boxes().back().text.toStdString();
    EXPECT_EQ(g.Rows(), rows);

    const QString file = dir.filePath(QStringLiteral("levels.txt"));
    dialogs.answerFile(file);
    levels.FileMenuIndex[3]->trigger();
    g.setTextMatrix(1, 2, QStringLiteral("高温"));
    expectFullDiskKeepsOldFile(dialogs, file, [&] { levels.FileMenuIndex[2]->trigger(); });
}

// A level value or remark that the files cannot hold is refused by the factor and the level the
// screen shows it under, by the level-values file's save and by the plan's, and nothing is
// written.
TEST_F(PlanRoad, ALevelValueTheFilesCannotHoldIsNamedByItsFactorAndLevel) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &g = levelGrid();
    ASSERT_EQ(g.TextMatrix(1, 0), QStringLiteral("A"));
    ASSERT_EQ(g.TextMatrix(0, 3), QStringLiteral("2水準"));
    ASSERT_EQ(g.TextMatrix(4, 0), QStringLiteral("C"));
    ASSERT_EQ(g.TextMatrix(0, g.Cols() - 1), QStringLiteral("適用"));
    g.setTextMatrix(1, 2, QStringLiteral("高温"));
    g.setTextMatrix(1, 3, QStringLiteral("5²"));
    g.setTextMatrix(4, 1, QStringLiteral("ロット"));
    g.setTextMatrix(4, g.Cols() - 1, QStringLiteral("€建て"));
    const QString square =
        QStringLiteral("因子 A の 2水準「5²」の文字 「²」(U+00B2) はシフト JIS で保存できないため、"
                       "ファイルを書きませんでした。");

    const QString file = dir.filePath(QStringLiteral("levels.txt"));
    dialogs.answerFile(file);
    dialogs.answer(MsgResult::OK);
    levels.FileMenuIndex[3]->trigger();
    EXPECT_EQ(dialogs.boxes().back().text.toStdString(), square.toStdString());
    EXPECT_FALSE(QFileInfo::exists(file));

    // The plan: the first text it cannot hold, then, with that one mended, the next.
    const QString plan = dir.filePath(QStringLiteral("plan.txt"));
    platform::pressButton(levels.cmdKakutei);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(levels.Command1);
    frm2tHozon &save = frm2tHozon::instance();
    ASSERT_TRUE(save.visible());
    save.Option1[0]->setValue(true);
    save.Option2[1]->setValue(true);
    for (const QString &expected :
         {square,
          QStringLiteral("因子 C（ロット）の 適用「€建て」の文字 「€」(U+20AC) はシフト JIS "
                         "で保存できないため、ファイルを書きませんでした。")}) {
        // The name is asked for once; the second press writes to it.
        if (expected == square)
            dialogs.answerFile(plan);
        dialogs.answer(MsgResult::OK);
        platform::pressButton(save.Command1);
        EXPECT_EQ(dialogs.boxes().back().text.toStdString(), expected.toStdString());
        EXPECT_FALSE(QFileInfo::exists(plan));
        EXPECT_TRUE(save.visible());
        g.setTextMatrix(1, 3, QStringLiteral("5"));
    }
}

// A micro sign typed in a level value is saved, by the level-values file and by the plan, as
// the μ the code page holds, which reads the same; it comes back as that μ.
TEST_F(PlanRoad, AMicroSignInALevelValueIsSavedAsTheMuThatReadsTheSame) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &g = levelGrid();
    g.setTextMatrix(1, 2, QStringLiteral("5µm"));
    const QString file = dir.filePath(QStringLiteral("levels.txt"));
    const auto shown = dialogs.boxes().size();
    dialogs.answerFile(file);
    levels.FileMenuIndex[3]->trigger();
    EXPECT_EQ(dialogs.boxes().size(), shown);
    g.setTextMatrix(1, 2, QString());
    dialogs.answerFile(file);
    levels.FileMenuIndex[1]->trigger();
    EXPECT_EQ(dialogs.boxes().size(), shown);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("5μm"));

    g.setTextMatrix(1, 2, QStringLiteral("5µm"));
    const QString plan = dir.filePath(QStringLiteral("plan.txt"));
    platform::pressButton(levels.cmdKakutei);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(levels.Command1);
    frm2tHozon &save = frm2tHozon::instance();
    ASSERT_TRUE(save.visible());
    save.Option1[0]->setValue(true);
    save.Option2[1]->setValue(true);
    dialogs.answerFile(plan);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(save.Command1);
    EXPECT_EQ(dialogs.boxes().back().text, QStringLiteral("計画を保存しました"));
    platform::ItemReader reader = platform::ItemReader::fromFile(plan);
    EXPECT_TRUE(reader.readTextsToEnd(1000).contains(QStringLiteral("5μm")));
}

TEST_F(PlanRoad, NextAsksAboutThePlanAndOpensThePlanSaveDialog) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    ASSERT_TRUE(levels.visible());
    platform::pressButton(levels.cmdKakutei);

    const auto before = dialogs.boxes().size();
    dialogs.answer(MsgResult::OK);
    platform::pressButton(levels.Command1);
    ASSERT_EQ(dialogs.boxes().size(), before + 1);
    EXPECT_EQ(dialogs.boxes().back().text,
              QStringLiteral("ここまで進めてきた実験計画の内容を保存するかを選択してください"));
    EXPECT_TRUE(frm2tHozon::instance().visible());
    EXPECT_TRUE(levels.visible());
}

// "トップへ" while the plan-save question is up ends the step with its question: nothing of this
// plan is left on the screen for the next experiment to answer.
TEST_F(PlanRoad, ToTheTopWhileThePlanSaveQuestionIsUpTakesTheQuestionAway) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::pressButton(levels.cmdKakutei);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(levels.Command1);
    ASSERT_TRUE(frm2tHozon::instance().visible());

    levels.FileMenuIndex[5]->trigger();
    EXPECT_TRUE(frm0Start::instance().visible());
    EXPECT_FALSE(frm2SujHyoki::isLoaded());
    EXPECT_FALSE(frm2tHozon::isLoaded());
}

TEST_F(PlanRoad, NextDuringAWorkedExampleGoesStraightToDataInput) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::pressButton(levels.cmdKakutei);

    basApi::AutoRunCase = 1;
    const auto before = dialogs.boxes().size();
    platform::pressButton(levels.Command1);
    EXPECT_EQ(dialogs.boxes().size(), before);
    EXPECT_FALSE(levels.visible());
    EXPECT_TRUE(frm5DBf::instance().visible());
    EXPECT_TRUE(frm5DBf::instance().Timer1->enabled());
    EXPECT_FALSE(frm2tHozon::isLoaded());
    basApi::AutoRunCase = 0;
}

TEST_F(PlanRoad, ToolbarButtonsDoWhatTheirMenusDo) {
    decide({"A", "B", "", "C", "", "", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &grid = *levels.SujFlxGrid;
    const auto click = [&levels](const char *key) {
        QTest::mouseClick(levels.Toolbar2->button(QString::fromLatin1(key)), Qt::LeftButton);
    };

    // Copy, then paste into another cell; cut empties the cell and keeps its text.
    grid.setTextMatrix(1, 2, QStringLiteral("1200℃"));
    grid.setRow(1);
    grid.setCol(2);
    click("COPY");
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1200℃"));
    grid.setRow(2);
    grid.setCol(2);
    click("PASTE");
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("1200℃"));
    grid.setTextMatrix(1, 3, QStringLiteral("1300℃"));
    grid.setRow(1);
    grid.setCol(3);
    click("CUT");
    EXPECT_EQ(grid.TextMatrix(1, 3), QString());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1300℃"));

    // Open and save ask for a file (no name yet: save asks for one); print opens the print
    // dialog for this screen.
    dialogs.cancelFile();
    click("OPEN");
    dialogs.cancelFile();
    click("SAVE");
    ASSERT_EQ(dialogs.files().size(), 2u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Open);
    EXPECT_EQ(dialogs.files()[1].kind, platform::ScriptedDialogs::FileKind::Save);
    click("PRINT");
    EXPECT_EQ(basPrterDiaLog::PrintCaller, basPrterDiaLog::PrintCallerCode::LevelValues);
}

// Level values pasted from another program land as a block from the cell chosen, whatever line
// ends its rows carry, and ask for the step to be confirmed again as typed values do; a block
// with no room there changes no cell and leaves the step confirmed.
TEST_F(PlanRoad, LevelValuesPasteAsABlockFromTheCellChosenOrNotAtAll) {
    decide({"A", "B", "AB", "C", "e", "e", "D"});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &grid = *levels.SujFlxGrid;
    ASSERT_EQ(grid.Cols(), 5); // 記号, 因子名, 1水準, 2水準, 適用
    const auto texts = [&grid] {
        QStringList all;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                all << grid.TextMatrix(r, c);
        return all;
    };
    const int lastRow = grid.Rows() - 1;
    const struct {
        const char *name;
        int row, col, rowSel, colSel;
        const char *clip;
        // Cells (row, column, text) the paste writes; none: refused with the message.
        std::vector<std::tuple<int, int, QString>> cells;
        QString refusal;
    } cases[] = {
        {"LF from one cell",
         1,
         2,
         1,
         2,
         "100℃\t200℃\n300℃\t400℃\n",
         {{1, 2, "100℃"}, {1, 3, "200℃"}, {2, 2, "300℃"}, {2, 3, "400℃"}},
         {}},
        {"CR LF into a range",
         3,
         3,
         4,
         4,
         "低\t高\r\n10\t20",
         {{3, 3, "低"}, {3, 4, "高"}, {4, 3, "10"}, {4, 4, "20"}},
         {}},
        {"CR, a column from one cell",
         5,
         4,
         5,
         4,
         "○\r×\r○\r",
         {{5, 4, "○"}, {6, 4, "×"}, {7, 4, "○"}},
         {}},
        {"beyond the last column",
         1,
         3,
         1,
         3,
         "1\t2\t3\n",
         {},
         QStringLiteral("貼り付ける値は 1 行 3 列ありますが、選んだ欄から右下に入力できる欄は "
                        "%1 行 2 列です。何も貼り付けていません。")
             .arg(lastRow)},
        {"beyond the last row",
         lastRow - 1,
         2,
         lastRow - 1,
         2,
         "1\n2\n3",
         {},
         QStringLiteral("貼り付ける値は 3 行 1 列ありますが、選んだ欄から右下に入力できる欄は "
                        "2 行 3 列です。何も貼り付けていません。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::pressButton(levels.cmdKakutei);
        ASSERT_FALSE(levels.cmdKakutei->isEnabled());
        QStringList expected = texts();
        for (const auto &[r, col, text] : c.cells)
            expected[r * grid.Cols() + col] = text;
        platform::setClipboardText(QString::fromUtf8(c.clip));
        const auto seen = static_cast<qsizetype>(dialogs.boxes().size());
        if (!c.refusal.isEmpty())
            dialogs.answer(MsgResult::OK);
        grid.setRow(c.row);
        grid.setCol(c.col);
        grid.setRowSel(c.rowSel);
        grid.setColSel(c.colSel);
        QTest::mouseClick(levels.Toolbar2->button(QStringLiteral("PASTE")), Qt::LeftButton);
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(dialogs.boxTexts().mid(seen),
                  c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal});
        EXPECT_EQ(levels.cmdKakutei->isEnabled(), c.refusal.isEmpty());
    }
}

// Every form of a block pastes on the level grid as the block itself, by the keys and the
// toolbar alike: rows the grid hides stop its room as its last row does, and a paste refused
// changes nothing and leaves the step confirmed. The figures are paste_forms.py's.
TEST_F(PlanRoad, EveryFormOfABlockPastesOnTheLevelGridAsTheBlock) {
    // A four-level factor on node 6 absorbs the rows of columns 2 and 4, which the grid hides.
    decide({"", "", "", "", "", "4A", ""});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &grid = *levels.SujFlxGrid;
    ASSERT_EQ(grid.RowHeight(2), 0);
    ASSERT_EQ(grid.RowHeight(4), 0);
    pasteforms::Subject subject;
    subject.grid = &grid;
    subject.ways = {
        {"Ctrl+V",
         [&grid] {
             grid.setFocus();
             QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
         }},
        {"toolbar",
         [&levels] {
             QTest::mouseClick(levels.Toolbar2->button(QStringLiteral("PASTE")), Qt::LeftButton);
         }},
        {"Shift+Insert",
         [&grid] {
             grid.setFocus();
             QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
         }},
    };
    // The step confirmed before each paste is to be confirmed again after one that wrote.
    subject.clearEdits = [&levels] { platform::pressButton(levels.cmdKakutei); };
    subject.edited = [&levels] { return levels.cmdKakutei->isEnabled(); };
    qsizetype seen = 0;
    subject.takeBoxes = [this, &seen] {
        const QStringList texts = dialogs.boxTexts().mid(seen);
        seen = dialogs.boxTexts().size();
        return texts;
    };
    subject.answerOk = [this] { dialogs.answer(MsgResult::OK); };
    // 36 forms × 9 targets.
    EXPECT_EQ(pasteforms::checkEveryForm(subject, {"##ddddd", 3, 5, 4, 3, 1, 2}), 324);
}

// Level values copied from an editor with the empty line below them fill factor A's row and
// leave factor B's as typed.
TEST_F(PlanRoad, ABlankLineAfterLevelValuesIsNoRow) {
    decide({"A", "B", "AB", "D", "F", "BD", "G"});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &grid = *levels.SujFlxGrid;
    ASSERT_EQ(grid.TextMatrix(1, 0), QStringLiteral("A"));
    ASSERT_EQ(grid.TextMatrix(2, 0), QStringLiteral("B"));
    const qsizetype seen = dialogs.boxTexts().size();
    grid.setTextMatrix(2, 2, QStringLiteral("低"));
    grid.setTextMatrix(2, 3, QStringLiteral("高"));
    platform::setClipboardText(QStringLiteral("5\t6\n\n"));
    grid.setRow(1);
    grid.setCol(2);
    QTest::mouseClick(levels.Toolbar2->button(QStringLiteral("PASTE")), Qt::LeftButton);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("5"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("6"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("低"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("高"));
    EXPECT_EQ(dialogs.boxTexts().mid(seen), QStringList{});
}

// The level grid's clipboard keys do what its toolbar buttons do; a key that is not one of them
// still asks for the step to be confirmed again, and the editor opens for no clipboard key.
TEST_F(PlanRoad, TheLevelGridsClipboardKeysDoWhatItsToolbarDoes) {
    decide({"A", "B", "AB", "C", "e", "e", "D"});
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    platform::Grid &grid = *levels.SujFlxGrid;
    const auto texts = [&grid] {
        QStringList all;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                all << grid.TextMatrix(r, c);
        return all;
    };
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *button;
    } keys[] = {
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "PASTE"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "PASTE"},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "COPY"},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, "COPY"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "CUT"},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, "CUT"},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        const auto run = [&](const std::function<void()> &act) {
            for (int r = 1; r <= 7; ++r)
                for (int c = 2; c < grid.Cols(); ++c)
                    grid.setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
            platform::setClipboardText(QStringLiteral("800℃\t900℃\r\n1.5\t2.5\r\n"));
            grid.setRow(2);
            grid.setCol(2);
            grid.setRowSel(3);
            grid.setColSel(3);
            act();
            EXPECT_FALSE(levels.txtForEdit->isOpen());
            return std::make_pair(texts(), platform::clipboardText());
        };
        const auto byButton = run([&] {
            QTest::mouseClick(levels.Toolbar2->button(QString::fromLatin1(k.button)),
                              Qt::LeftButton);
        });
        const auto byKey = run([&] {
            grid.setFocus();
            QTest::keyClick(&grid, k.key, k.modifiers);
        });
        EXPECT_EQ(byKey, byButton);
    }
    const qsizetype seen = dialogs.boxTexts().size();
    platform::setClipboardText(QStringLiteral("800℃\t900℃"));
    grid.setRow(1);
    grid.setCol(2);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("800℃"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("900℃"));
    EXPECT_EQ(dialogs.boxTexts().mid(seen), QStringList{});
}
