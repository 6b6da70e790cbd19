#include "examples/ExampleRoad.h"

#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/frm0Start.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>

// Experiments one after another in one run, each following another way in: whatever the user did
// before (the analysis road left without a plan, the specification left with "戻る", "トップへ",
// another design's plan road with its data file, its plan called up, a worked example played), an
// experiment's data screen and level values are laid out for its own design, on the plan road and
// again when its plan is called up. The shapes are the layout rules of the two screens: one block
// of repetition columns and a sample-count column per outer level ("***" when the count is
// constant), one column per class, one column per class of every sample on the multi-value grid
// with an unheaded last column, and the level values' row "R" for an outer factor.
namespace {

struct Design {
    const char *name;
    std::function<void(frm4RYN &)> answer;
    int splitPatternPresses;
    std::vector<const char *> captions; // row 1 of the data grid
    std::vector<const char *> labels;   // the caption boxes over it, outer levels first
    bool outer;                         // the level values end with the outer factor's row
};

const Design Designs[] = {
    {"outer2x2",
     [](frm4RYN &spec) {
         clickOption(spec.optTanRyou);
         clickOption(spec.Option2[0]);
         typeInto(spec.Text3, QStringLiteral("2"));
         clickOption(spec.Option4[0]);
         clickOption(spec.Option3[0]);
         typeInto(spec.Text4, QStringLiteral("2"));
     },
     0,
     {"実験ＮＯ", "1", "2", "***", "1", "2", "***"},
     {"R1", "R2"},
     true},
    {"classes3",
     [](frm4RYN &spec) {
         clickOption(spec.optBunKSuu);
         typeInto(spec.TxtBurTi, QStringLiteral("3"));
         clickOption(spec.Option2[1]);
         clickOption(spec.Option4[0]);
         clickOption(spec.Option3[0]);
         typeInto(spec.Text4, QStringLiteral("20"));
     },
     0,
     {"実験ＮＯ", "1組", "2組", "3組", "***"},
     {},
     false},
    {"varying3",
     [](frm4RYN &spec) {
         clickOption(spec.optTanRyou);
         clickOption(spec.Option2[1]);
         clickOption(spec.Option4[0]);
         clickOption(spec.Option3[1]);
         typeInto(spec.Text5, QStringLiteral("3"));
     },
     0,
     {"実験ＮＯ", "1", "2", "3", "サンプル数"},
     {},
     false},
    {"split3",
     [](frm4RYN &spec) {
         clickOption(spec.optTanRyou);
         clickOption(spec.Option2[0]);
         typeInto(spec.Text3, QStringLiteral("3"));
         clickOption(spec.Option4[1]);
         clickOption(spec.Option3[0]);
         typeInto(spec.Text4, QStringLiteral("1"));
     },
     2,
     {"実験ＮＯ", "1", "***", "1", "***", "1", "***"},
     {"R1", "R2", "R3"},
     true},
    {"shares3",
     [](frm4RYN &spec) {
         clickOption(spec.optBunRyou);
         typeInto(spec.TxtBurTi, QStringLiteral("3"));
         clickOption(spec.Option2[0]);
         typeInto(spec.Text3, QStringLiteral("2"));
         clickOption(spec.Option4[0]);
         clickOption(spec.Option3[0]);
         typeInto(spec.Text4, QStringLiteral("1"));
     },
     0,
     {"実験ＮＯ", "1組", "2組", "3組", "1組", "2組", "3組", ""},
     {"Ｒ1", "Ｒ2", "1回", "1回"},
     true},
};

QStringList texts(const std::vector<const char *> &list) {
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

class WaysIntoAnExperiment : public ExampleRoad {
protected:
    void SetUp() override {
        // The demonstrations' presses come a second apart; stepped by hand they would make a
        // second press on one place a double click.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        ExampleRoad::SetUp();
        ASSERT_TRUE(folder.isValid());
        frm0Start::instance().Show();
    }
    void TearDown() override {
        basApi::AutoRunCase = 0;
        basCase8::CaseStudyNo = 0;
        ExampleRoad::TearDown();
    }

    frm0Start &top() { return frm0Start::instance(); }

    void toTop(QAction *item) {
        item->trigger();
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(top().visible());
    }

    // "計画": the specification screen, its start hint closed when it shows one.
    frm4RYN &plan() {
        press(top().Command1);
        newBoxes();
        frm4RYN &spec = frm4RYN::instance();
        if (spec.Picture1->isVisible())
            press(spec.cmdOK);
        return spec;
    }
    void answer(frm4RYN &spec, const Design &design) {
        typeInto(spec.Text1, QString::fromUtf8(design.name));
        design.answer(spec);
        clickOption(spec.Option5[1]);
    }

    // What the data screen shows of its layout: its size, the captions of row 1 and the caption
    // boxes over the grid.
    static QStringList dataGridShape(frm5DBf &data) {
        const platform::Grid &grid = *data.grid();
        QStringList captions;
        for (int c = 0; c < grid.Cols(); ++c)
            captions << grid.TextMatrix(1, c);
        QStringList labels;
        for (auto *boxes : {&data.txtHyoji, &data.txtKuRi})
            for (const int i : boxes->indices())
                if (!(*boxes)[i]->isHidden())
                    labels << (*boxes)[i]->text();
        return {QStringLiteral("%1 rows, %2 columns").arg(grid.Rows()).arg(grid.Cols()),
                captions.join(QLatin1Char(' ')), labels.join(QLatin1Char(' '))};
    }
    static QStringList expectedShape(const Design &design) {
        return {QStringLiteral("10 rows, %1 columns").arg(design.captions.size()),
                texts(design.captions).join(QLatin1Char(' ')),
                texts(design.labels).join(QLatin1Char(' '))};
    }
    // The factor symbols of the level values' rows in view, and their headings.
    static QStringList levelRows() {
        const platform::Grid &grid = *frm2SujHyoki::instance().SujFlxGrid;
        QStringList rows;
        for (int c = 0; c < grid.Cols(); ++c)
            rows << grid.TextMatrix(0, c);
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.RowHeight(r) > 0 && !grid.TextMatrix(r, 0).isEmpty())
                rows << grid.TextMatrix(r, 0);
        return rows;
    }
    static QStringList expectedLevelRows(const Design &design) {
        QStringList rows = {q("記号"), q("因子名"), q("1水準"), q("2水準"), q("適用"), "A",
                            "B",       "C",         "D",        "E",        "F",       "G"};
        if (design.outer)
            rows << "R";
        return rows;
    }

    // The user goes on from a plan step as the screen offers: next while it is lit, else confirm
    // first. A screen left lit for a design that is no longer in force would pass it on as it is.
    template <class Step> void goOn(Step &step) {
        if (!step.Command1->isEnabled()) {
            press(step.cmdKakutei);
            EXPECT_EQ(newBoxes(), QStringList()) << "confirm of " << step.caption().toStdString();
        }
        press(step.Command1);
        newBoxes();
    }

    // The user answers the specification of `design`, confirms it and goes back to the top
    // screen to do something else first.
    void prepare(const Design &design) {
        frm4RYN &spec = plan();
        answer(spec, design);
        press(spec.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList());
        ASSERT_TRUE(confirmDone(spec));
        press(spec.cmdBack);
        ASSERT_TRUE(top().visible());
    }

    // The plan road of `design` from "計画" to the data screen, through the worked example 1's
    // linear graph, the plan saved on the way; then "トップへ".
    void planRoad(const Design &design, const QString &planFile) {
        frm4RYN &spec = plan();
        if (spec.Text1->text() == QString::fromUtf8(design.name)) {
            // The answers still stand on the screen, but the way in between forgot what their
            // confirm derived: the screen asks for it again.
            EXPECT_TRUE(confirmArmed(spec));
        } else {
            answer(spec, design);
        }
        goOn(spec);
        LinearGraphForm &graph = selectGraph(1);
        if (frmTip::isLoaded() && frmTip::instance().visible())
            closeGraphTips();
        graphStep(graph, 1);
        frm3Ck &array = frm3Ck::instance();
        for (int i = 0; i < design.splitPatternPresses; ++i)
            press(array.Command3);
        goOn(array);
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        ASSERT_TRUE(levels.visible());
        EXPECT_EQ(levelRows(), expectedLevelRows(design)) << "level values on the plan road";
        dialogs.answer(platform::MsgResult::OK); // the plan-save question comes next
        goOn(levels);
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        QFile::remove(planFile);
        dialogs.answerFile(planFile);
        dialogs.answer(platform::MsgResult::OK); // "計画を保存しました"
        press(save.Command1);
        newBoxes();
        frm5DBf &data = frm5DBf::instance();
        ASSERT_TRUE(data.visible());
        EXPECT_EQ(dataGridShape(data), expectedShape(design)) << "data screen on the plan road";
        toTop(data.menuFileIndex[5]);
    }

    // "解析" with the plan of `design` called up; back to its level values and "トップへ".
    void calledUp(const Design &design, const QString &planFile) {
        press(top().cmdJikkou);
        newBoxes();
        dialogs.answerFile(planFile);
        press(frm5DBf::instance().cmdYobidashi);
        EXPECT_EQ(newBoxes(), QStringList());
        frm5DBf &data = frm5DBf::instance();
        ASSERT_TRUE(data.visible());
        EXPECT_EQ(dataGridShape(data), expectedShape(design))
            << "data screen of the plan called up";
        dialogs.answer(platform::MsgResult::Yes); // "計画を確認しますか？"
        press(data.cmdBack);
        newBoxes();
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        ASSERT_TRUE(levels.visible());
        EXPECT_EQ(levelRows(), expectedLevelRows(design)) << "level values of the plan called up";
        toTop(levels.FileMenuIndex[5]);
    }

    // --- The ways in, each from the top screen back to it ----------------------------------

    void analysisWithoutPlan() {
        press(top().cmdJikkou);
        newBoxes();
        press(frm5DBf::instance().cmdBack);
        newBoxes();
        ASSERT_TRUE(top().visible());
    }
    void topFromSpecification() { toTop(plan().FileMenuItem[5]); }
    // The nested worked example 3 on the plan road, each of its files opened on its own screen,
    // its plan saved; "トップへ" from its data.
    void otherPlanRoadWithData() {
        frm4RYN &spec = plan();
        openThrough(spec.FileMenuItem[1], exampleFile(3, 1));
        ASSERT_EQ(newBoxes(), QStringList());
        confirmAndGoOn(spec);
        LinearGraphForm &graph = selectGraph(2);
        if (frmTip::isLoaded() && frmTip::instance().visible())
            closeGraphTips();
        graphStep(graph, 3);
        arrayStep();
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        openThrough(levels.FileMenuIndex[1], exampleFile(3, 3));
        press(levels.cmdKakutei);
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        QFile::remove(otherPlan());
        dialogs.answerFile(otherPlan());
        dialogs.answer(platform::MsgResult::OK);
        press(save.Command1);
        newBoxes();
        toTop(dataStep(3).menuFileIndex[5]);
    }
    // "解析" with the plan of example 3 called up and its data opened.
    void otherPlanCalledUpWithData() {
        ASSERT_TRUE(QFileInfo::exists(otherPlan())) << "the plan is saved by an earlier way";
        press(top().cmdJikkou);
        newBoxes();
        dialogs.answerFile(otherPlan());
        press(frm5DBf::instance().cmdYobidashi);
        EXPECT_EQ(newBoxes(), QStringList());
        toTop(dataStep(3).menuFileIndex[5]);
    }
    // "解析" with the plan of example 3 called up, left with "戻る": the plan question cancelled,
    // then "戻る" once more, which goes to the top screen.
    void otherPlanCalledUpAndLeft() {
        ASSERT_TRUE(QFileInfo::exists(otherPlan())) << "the plan is saved by an earlier way";
        press(top().cmdJikkou);
        newBoxes();
        dialogs.answerFile(otherPlan());
        press(frm5DBf::instance().cmdYobidashi);
        EXPECT_EQ(newBoxes(), QStringList());
        dialogs.answer(platform::MsgResult::Cancel); // "計画を確認しますか？"
        press(frm5DBf::instance().cmdBack);
        press(frm5DBf::instance().cmdBack);
        newBoxes();
        ASSERT_TRUE(top().visible());
    }
    // Worked example 2 (an outer factor over two classes) played to its confirmation.
    void workedExamplePlayed() {
        play(plan(), 2);
        ASSERT_TRUE(confirmation().visible());
        toTop(confirmation().mnuFileItem[5]);
    }

    QString otherPlan() const { return folder.filePath(QStringLiteral("other-plan.txt")); }

    QTemporaryDir folder;
};

// Every way in, each followed by every design. The specification of the design is confirmed
// before the way in and left with "戻る": where the way leaves it on the screen, next is not lit
// again until it is confirmed anew. Each case follows all the cases before it in the run.
TEST_F(WaysIntoAnExperiment, EveryWayInLaysTheNextExperimentOutForItsOwnDesign) {
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"the analysis road left without a plan", [this] { analysisWithoutPlan(); }},
        {"the specification's own 戻る", [] {}},
        {"トップへ from the specification", [this] { topFromSpecification(); }},
        {"another design's plan road and data file", [this] { otherPlanRoadWithData(); }},
        {"another design's plan called up with its data", [this] { otherPlanCalledUpWithData(); }},
        {"another design's plan called up and left with 戻る",
         [this] { otherPlanCalledUpAndLeft(); }},
        {"a worked example played", [this] { workedExamplePlayed(); }},
    };
    int cases = 0;
    for (const auto &[wayName, way] : ways)
        for (const Design &design : Designs) {
            SCOPED_TRACE(testing::Message() << design.name << " after " << wayName);
            const QString planFile =
                folder.filePath(QStringLiteral("%1.txt").arg(QString::fromUtf8(design.name)));
            prepare(design);
            if (HasFatalFailure())
                return;
            way();
            if (HasFatalFailure())
                return;
            planRoad(design, planFile);
            if (HasFatalFailure())
                return;
            calledUp(design, planFile);
            if (HasFatalFailure())
                return;
            ++cases;
        }
    ASSERT_EQ(cases, 7 * 5);
}

} // namespace

// A specification confirmed and left standing on its screen: every way into an experiment that
// forgets what the confirm derived leaves its answers on the screen, with confirm lit and next
// dark, so the road cannot go on before the design is taken from them again.
TEST_F(WaysIntoAnExperiment, AConfirmedSpecificationWaitsForItsConfirmAfterEveryWayIn) {
    const std::pair<const char *, std::function<void(frm4RYN &)>> ways[] = {
        {"戻る, then 計画",
         [this](frm4RYN &spec) {
             press(spec.cmdBack);
             plan();
         }},
        {"戻る, 解析 left without a plan, then 計画",
         [this](frm4RYN &spec) {
             press(spec.cmdBack);
             analysisWithoutPlan();
             plan();
         }},
        // Last: the hints of the example followed stay with the run until the test ends.
        {"a worked example followed with its hints",
         [this](frm4RYN &spec) {
             dialogs.answer(platform::MsgResult::OK); // the hint to open its specification
             spec.Kstudy1Item[1]->trigger();
             QCoreApplication::processEvents();
             newBoxes();
         }},
    };
    const Design &design = Designs[0];
    for (const auto &[wayName, way] : ways) {
        SCOPED_TRACE(wayName);
        frm4RYN &spec = plan();
        answer(spec, design);
        press(spec.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList());
        ASSERT_TRUE(confirmDone(spec));
        way(spec);
        frm4RYN &shown = frm4RYN::instance();
        ASSERT_TRUE(shown.visible());
        EXPECT_EQ(shown.Text1->text(), QString::fromUtf8(design.name));
        EXPECT_TRUE(confirmArmed(shown));
        toTop(shown.FileMenuItem[5]);
    }
}
