// The guided demonstration of a worked example from the array screen to the evaluation screen:
// each screen's timer is stepped by hand, the synthesised clicks are delivered, and what every
// step did is checked on the screens. The worked example's files are small fixtures in a
// program folder of the test's own.

#include "datainput/DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/basJKD2.h"
#include "platform/AppInfo.h"
#include "platform/ItemLineText.h"
#include "platform/Timer.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>

#include <array>
#include <vector>

namespace {

using Kind = DataSpec::Kind;

// Stepping by hand: the clock itself must not tick in between.
void quiet(platform::Timer *timer) {
    if (timer)
        timer->setInterval(3'600'000);
}

void quietAll() {
    if (frm3Ck::isLoaded())
        quiet(frm3Ck::instance().Timer1);
    if (frm2SujHyoki::isLoaded())
        quiet(frm2SujHyoki::instance().Timer1);
    if (frm5DBf::isLoaded())
        quiet(frm5DBf::instance().Timer1);
    if (frm6BS::isLoaded())
        quiet(frm6BS::instance().Timer1);
    if (frm7KandS::isLoaded())
        quiet(frm7KandS::instance().Timer1);
}

// One tick, then the press or release it produced is handled.
void step(platform::Timer *timer) {
    quietAll();
    ASSERT_TRUE(timer->isRunning());
    timer->tick();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    quietAll();
}

void steps(platform::Timer *timer, int count) {
    for (int i = 0; i < count; ++i)
        step(timer);
}

// Measured values, two per run: A, B and F act strongly, C, D and E hardly, so the pooling
// proposal marks C, D and E (rows 4, 5 and 6 of the table) among others.
const std::array<std::array<const char *, 2>, 8> RunValues = {{{"35.9", "34.9"},
                                                               {"46.5", "45.5"},
                                                               {"54.5", "53.5"},
                                                               {"45.1", "44.1"},
                                                               {"50.7", "49.7"},
                                                               {"52.9", "51.9"},
                                                               {"60.1", "59.1"},
                                                               {"58.3", "57.3"}}};

struct Example {
    int number;
    const char *levelsFile;
    const char *dataFile;
    // The rows whose pooling marks the analysis-of-variance script erases (0: none).
    int erasedFirst;
    int erasedSecond;
    int anovaTicks;
};

const Example Examples[] = {
    {1, "KS8-1_3タイル-因子と水準値詳細.txt", "KS8-1_4タイル-データ.txt", 6, 5, 26},
    {2, "KS8-2_3部品洗浄-因子と水準値詳細.txt", "KS8-2_4部品洗浄-データ.txt", 0, 0, 16},
    {3, "KS8-3_3擬因子-因子と水準値詳細.txt", "KS8-3_4擬因子-データ.txt", 5, 4, 26},
    {4, "KS8-4_3鋳造-因子と水準値詳細.txt", "KS8-4_4鋳造-データ.txt", 0, 0, 21},
};

class WorkedExampleDemo : public DataScreenFixture, public ::testing::WithParamInterface<Example> {
protected:
    void SetUp() override {
        // The demonstration's presses come a second or more apart; stepped by hand they come
        // within milliseconds, which would make a second press on one place a double click.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        DataScreenFixture::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("データファイル")));
        platform::setProgramFolder(folder.path());
        basL8Only::LinearGraphForm = nullptr;
        basJKD2::ColumnLevels.fill(0);
    }
    void TearDown() override {
        basApi::AutoRunCase = 0;
        platform::setProgramFolder(QString());
        frm7KandS::Unload();
        frm6BS::Unload();
        frm2SujHyoki::Unload();
        frm3Ck::Unload();
        DataScreenFixture::TearDown();
    }

    QString exampleFile(const char *name) const {
        return folder.filePath(QStringLiteral("データファイル/") + QString::fromUtf8(name));
    }

    // The level-values file of the example: the grid as the array built it, with the meaning
    // of A's first level filled in, and the example's title.
    void writeLevelsFile(const char *name) {
        const platform::Grid &g = *frm2SujHyoki::instance().SujFlxGrid;
        platform::ItemWriter writer;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 2; c < g.Cols(); ++c)
                writer.addText(r == 1 && c == 2 ? QStringLiteral("石灰 5 %") : g.TextMatrix(r, c));
        writer.addText(QStringLiteral("タイルの実験（例題）"));
        ASSERT_TRUE(writer.writeTo(exampleFile(name)));
    }

    // The data file of the example: the grid's headings and run numbers, the values above.
    void writeDataFile(const char *name) {
        platform::Grid &g = *frm5DBf::instance().grid();
        ASSERT_EQ(g.Rows(), 10);
        platform::ItemWriter writer;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                writer.addText(r >= 2 && c >= 1 && c <= 2
                                   ? QString::fromUtf8(RunValues[r - 2][c - 1])
                                   : g.TextMatrix(r, c));
        ASSERT_TRUE(writer.writeTo(exampleFile(name)));
    }

    QStringList poolingMarks() {
        QStringList marks;
        for (int r = 2; r <= 8; ++r)
            marks << frm6BS::instance().flxGrid->TextMatrix(r, 8);
        return marks;
    }
};

} // namespace

TEST_P(WorkedExampleDemo, PlaysFromTheArrayToTheEvaluationScreen) {
    const Example &example = GetParam();
    // Two measured values per run on the array as designed: factors A to G on columns 1 to 7.
    openDataScreen({Kind::Measured, 0, 0, 2, false});
    frm5DBf::Unload();
    frm3Ck::Unload();
    basCmdBack::AnalysisMode = false;
    mdlDeclare::ExperimentName = QStringLiteral("タイル");
    frm3Ck &array = frm3Ck::instance();
    array.Show();
    basApi::AutoRunCase = example.number;
    array.Timer1->setEnabled(true);

    // The array screen confirms and goes on, which starts the level-values screen's script.
    // Example 4 first clicks the last run of column 3 three times (a two-level column here, so
    // the clicks only keep the step armed).
    const int arrayConfirmed = example.number == 4 ? 12 : 3;
    steps(array.Timer1, arrayConfirmed);
    EXPECT_FALSE(array.cmdKakutei->isEnabled());
    EXPECT_TRUE(array.Command1->isEnabled());
    steps(array.Timer1, 3);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    ASSERT_TRUE(levels.visible());
    EXPECT_FALSE(array.visible());
    EXPECT_TRUE(levels.Timer1->enabled());
    // The rest of its script falls while it is hidden, then its timer stops.
    steps(array.Timer1, 18 - arrayConfirmed - 3);
    EXPECT_FALSE(array.Timer1->enabled());
    EXPECT_EQ(array.demoTick(), 0);

    // The level-values screen idles a second, then opens the example's file with its toolbar,
    // without a dialog.
    writeLevelsFile(example.levelsFile);
    steps(levels.Timer1, 3);
    EXPECT_EQ(levels.SujFlxGrid->TextMatrix(1, 2), QString());
    step(levels.Timer1);
    EXPECT_TRUE(dialogs.files().empty());
    EXPECT_EQ(levels.SujFlxGrid->TextMatrix(1, 2), QStringLiteral("石灰 5 %"));
    EXPECT_EQ(levels.LabelJmei->text(), QStringLiteral("タイルの実験（例題）"));
    EXPECT_EQ(QDir(levels.fileName()), QDir(exampleFile(example.levelsFile)));
    // Its reader started the timer again; the script goes on from the fifth step.
    EXPECT_TRUE(levels.Timer1->enabled());
    EXPECT_EQ(levels.demoTick(), 4);
    steps(levels.Timer1, 3);
    EXPECT_TRUE(levels.Command1->isEnabled());
    // Next goes straight to data input, with no question about saving the plan.
    steps(levels.Timer1, 3);
    frm5DBf &data = frm5DBf::instance();
    ASSERT_TRUE(data.visible());
    EXPECT_FALSE(levels.visible());
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_TRUE(data.Timer1->enabled());
    steps(levels.Timer1, 4);
    EXPECT_FALSE(levels.Timer1->enabled());
    EXPECT_EQ(levels.demoTick(), 0);

    // The data input screen idles a second, then opens the example's data with "OPEN".
    writeDataFile(example.dataFile);
    steps(data.Timer1, 3);
    EXPECT_EQ(data.grid()->TextMatrix(2, 1), QString());
    step(data.Timer1);
    EXPECT_EQ(data.grid()->TextMatrix(2, 1), QStringLiteral("35.9"));
    EXPECT_EQ(data.grid()->TextMatrix(9, 2), QStringLiteral("57.3"));
    EXPECT_EQ(QDir(data.DataFileName), QDir(exampleFile(example.dataFile)));
    EXPECT_TRUE(dialogs.files().empty());
    ASSERT_TRUE(data.Timer1->enabled());
    EXPECT_EQ(data.DemoStep, 4);
    // Then next: the analysis-of-variance screen opens with its own script running.
    steps(data.Timer1, 3);
    ASSERT_TRUE(frm6BS::isLoaded());
    frm6BS &anova = frm6BS::instance();
    ASSERT_TRUE(anova.visible());
    EXPECT_FALSE(data.visible());
    EXPECT_TRUE(anova.Timer1->enabled());
    EXPECT_EQ(anova.flxGrid->TextMatrix(2, 1), QStringLiteral("A"));
    steps(data.Timer1, 4);
    EXPECT_FALSE(data.Timer1->enabled());
    EXPECT_EQ(data.DemoStep, 0);

    // The analysis-of-variance screen: examples 1 and 3 take two proposed rows out of the
    // error first; then pooling, F evaluation, contributions and next.
    QStringList marks = poolingMarks();
    ASSERT_EQ(marks, (QStringList{"", "", "○", "○", "○", "", "○"}));
    int done = 0;
    if (example.erasedFirst != 0) {
        steps(anova.Timer1, 9);
        done = 9;
        marks[example.erasedFirst - 2].clear();
        marks[example.erasedSecond - 2].clear();
        EXPECT_EQ(poolingMarks(), marks);
    }
    steps(anova.Timer1, 3);
    EXPECT_FALSE(anova.cmdGtougou->isEnabled());
    EXPECT_TRUE(anova.cmdFhyouka->isEnabled());
    steps(anova.Timer1, 3);
    EXPECT_TRUE(anova.cmdKiyo->isEnabled());
    steps(anova.Timer1, 3);
    EXPECT_TRUE(anova.cmdNext->isEnabled());

    dialogs.answer(platform::MsgResult::OK);
    steps(anova.Timer1, 3);
    done += 12;
    ASSERT_TRUE(frm7KandS::isLoaded());
    EXPECT_TRUE(frm7KandS::instance().visible());
    EXPECT_FALSE(anova.visible());
    EXPECT_EQ(takeBoxes().value(0), QStringLiteral("選択する因子のどれかをクリックして下さい。"
                                                   "例えばＡの因子のＡ１ｏｒＡ２のどちらか"));
    EXPECT_TRUE(frm7KandS::instance().Timer1->enabled());
    frm7KandS::instance().Timer1->setEnabled(false);

    // The remaining ticks do nothing; the last one ends the script.
    steps(anova.Timer1, example.anovaTicks - done - 1);
    EXPECT_TRUE(anova.Timer1->enabled());
    step(anova.Timer1);
    EXPECT_FALSE(anova.Timer1->enabled());
    EXPECT_EQ(anova.demoStep(), 0);
    EXPECT_TRUE(frm7KandS::instance().visible());
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleDemo, ::testing::ValuesIn(Examples),
                         [](const auto &info) {
                             return "Example" + std::to_string(info.param.number);
                         });
