#include "LevelTablesTestSupport.h"

#include "anova/basSecond8.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"

#include <QLineEdit>

#include <vector>

// Factors entered on the linear graph as a three-level factor ("3A" beside the idle column
// "0") or as factors nested in the levels of a parent ("aB2C2"), taken along the whole plan road
// to the data input, analysed and handed on to the evaluation screen.
namespace {

using platform::MsgResult;

class CompositeFactorTables : public LevelTablesFixture {
protected:
    void SetUp() override {
        LevelTablesFixture::SetUp();
        basApi::AutoRunCase = 0;
        openDataScreen(DataSpec{DataSpec::Kind::Measured, 0, 0, 2, false});
        frm5DBf::instance().Hide();
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
        basGandS2::CompositeFactorFlag = false;
    }
    void TearDown() override {
        LevelTablesFixture::TearDown();
        basL8Only::LinearGraphForm = nullptr;
        frm2Stz2L::Unload();
        basGandS2::CompositeFactorFlag = false;
    }

    // Graph 1 with the entries made, the remaining boxes with automatic symbols; graph and
    // array confirmed; the level values passed on to data input without saving the plan.
    void walkToDataInput(const std::vector<std::pair<int, const char *>> &entries) {
        frm2Stz2L::Unload();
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
        for (const auto &[box, text] : entries)
            graph.Text1[box]->setText(QString::fromUtf8(text));
        basStz::AssignFactorSymbols(graph, 0);
        platform::pressButton(graph.cmdKakutei);
        platform::pressButton(graph.Command1);
        frm3Ck &array = frm3Ck::instance();
        platform::pressButton(array.cmdKakutei);
        platform::pressButton(array.Command1);
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        ASSERT_TRUE(levels.visible());
        platform::pressButton(levels.cmdKakutei);
        dialogs.answer(MsgResult::OK);
        platform::pressButton(levels.Command1);
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[1]);
        clickOption(save.Option2[1]);
        platform::pressButton(save.Command1);
        ASSERT_TRUE(frm5DBf::instance().visible());
        shownBefore = dialogs.boxes().size();
    }

    void typeRuns(const double (&data)[8][2]) {
        frm5DBf &screen = frm5DBf::instance();
        for (int run = 1; run <= 8; ++run)
            for (int rep = 1; rep <= 2; ++rep)
                typeData(screen, run, 1, rep, data[run - 1][rep - 1]);
    }

    QStringList tableSymbols() {
        QStringList symbols;
        for (int r = 1; r < 14; ++r)
            symbols << cell(r, 1) + q("|") + cell(r, 6) + q("|") + cell(r, 9);
        return symbols;
    }
};

} // namespace

TEST_F(CompositeFactorTables, Probe) {
    walkToDataInput({{0, "0"}, {1, "3A"}});
    const double data[8][2] = {{10, 11}, {12, 13}, {14, 15}, {16, 17},
                               {20, 21}, {18, 19}, {30, 31}, {28, 29}};
    typeRuns(data);
    handOver(frm5DBf::instance());
    qDebug() << tableSymbols();
    for (int c = 0; c < 7; ++c)
        qDebug() << frm3Ck::instance().Text1[c]->text();
}
