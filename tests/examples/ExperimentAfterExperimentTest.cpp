#include "examples/ExampleRoad.h"

#include "datainput/basBnksDeclare.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frmTip.h"
#include "platform/Cp932.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/frm0Start.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>

#include <map>

// Experiments one after another in one run, each reached by another way in: the worked example
// played from its toolbar button, the plan road with every file opened on its own screen (a new
// specification), and "解析" with the plan called up. Whatever came before (nested parents, an
// outer factor, ordered classes, the levels stepped on the evaluation screen), every experiment
// shows the figures it shows when it runs first: the answers of the worked examples, worked out
// apart from the program (see WorkedExamplesTest.cpp and example_figures.py).
namespace {

enum class Way { Played, Planned, CalledUp };

// What the hints of a worked example have the user do after the data are in, and its answers.
struct Answers {
    int graph;                      // the linear graph chosen
    int relabelClicks;              // clicks on run 8 of column 3 of the array
    std::vector<const char *> kept; // rows kept from the pooling
    std::vector<std::pair<const char *, std::vector<const char *>>> stages; // caption, picks
    int pickColumn;                   // the level-mean grid's column clicked
    bool onBandGraph;                 // the levels are picked on the band graph
    const char *runs;                 // N of the confirmation
    const char *outerLevel;           // the outer level chosen for the limits
    std::vector<const char *> limits; // the confirmation's limits row
};

const Answers Examples[] = {
    {1,
     0,
     {"E", "D"},
     {{"Total", {"A1", "D1", "E2", "F1", "G2"}}},
     1,
     false,
     "1000",
     "",
     {"新水準", "1.99", "±2.25"}},
    {1,
     0,
     {},
     {{"Total", {"R1B2", "C2"}}},
     7,
     false,
     "1",
     "R1",
     {"R1", "90.12", "±46.42", "100.00", "±22.98"}},
    {2,
     0,
     {"E", "F"},
     {{"C1", {"D1", "E2"}}, {"C2", {"F1"}}, {"Total", {"C1", "B1"}}},
     1,
     false,
     "1",
     "",
     {"新水準", "2.63", "±0.44"}},
    {1,
     3,
     {},
     {{"Total", {"A3", "B2"}}},
     0,
     true,
     "200",
     "",
     {"新水準", "85.47", "±8.04", "96.83", "±4.00"}},
    // 5: the user's own multi-value experiment, three ordered classes given as shares of one
    // sample a run (the figures of MultiValueRoadTest.cpp, worked out there by hand).
    {1,
     0,
     {},
     {{"Total", {"A2", "B2"}}},
     3,
     false,
     "2",
     "",
     {"新水準", "54.71", "±2.49", "79.94", "±2.00"}},
};

// The user's own experiment 5: its specification, linear graph and data.
void answerShares(frm4RYN &spec) {
    clickOption(spec.optBunRyou);
    typeInto(spec.TxtBurTi, QStringLiteral("3"));
    clickOption(spec.Option5[0]);
}
const std::vector<const char *> SharesGraph = {"A", "B", "AB", "C", "e", "e", "e"};
const std::vector<std::vector<const char *>> SharesData = {
    {"20", "30", "50"}, {"22", "30", "48"}, {"35", "30", "35"}, {"37", "28", "35"},
    {"40", "30", "30"}, {"42", "28", "30"}, {"55", "25", "20"}, {"53", "27", "20"}};

QStringList texts(const std::vector<const char *> &list) {
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

class ExperimentAfterExperiment : public ExampleRoad {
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
        // A worked example followed by hand stays followed until another starts: its hints
        // must not reach the next test.
        basApi::AutoRunCase = 0;
        basCase8::CaseStudyNo = 0;
        ExampleRoad::TearDown();
    }

    QString planFile(int example) const {
        return folder.filePath(QStringLiteral("plan%1.txt").arg(example));
    }
    QString dataFile(int example) const {
        return example <= 4 ? exampleFile(example, 4)
                            : folder.filePath(QStringLiteral("data5.txt"));
    }
    frm5DBf &openData(int example) {
        frm5DBf &data = frm5DBf::instance();
        data.FocusHintCount = 1;
        openThrough(data.menuFileIndex[1], dataFile(example));
        EXPECT_EQ(newBoxes(), QStringList()) << "data file of example " << example;
        return data;
    }

    // Example `example` reached by `way` from the top screen, to the confirmation's "計算".
    void run(int example, Way way) {
        const Answers &a = Examples[example - 1];
        frm0Start &top = frm0Start::instance();
        ASSERT_TRUE(top.visible());
        if (way == Way::CalledUp) {
            ASSERT_TRUE(QFileInfo::exists(planFile(example))) << "the plan is saved earlier";
            press(top.cmdJikkou);
            newBoxes();
            frm5DBf &data = frm5DBf::instance();
            dialogs.answerFile(planFile(example));
            press(data.cmdYobidashi);
            newBoxes();
            analyse(example, openData(example));
        } else if (example == 5) {
            ownPlan(answerShares, SharesGraph, SharesData, planFile(5), dataFile(5), false);
            if (HasFatalFailure())
                return;
            analyse(example, frm5DBf::instance());
        } else {
            press(top.Command1);
            newBoxes();
            frm4RYN &spec = frm4RYN::instance();
            ASSERT_TRUE(spec.visible());
            if (way == Way::Played) {
                play(spec, example);
            } else {
                planAndSave(spec, example);
                if (HasFatalFailure())
                    return;
                analyse(example, dataStep(example));
            }
        }
        if (HasFatalFailure())
            return;
        frm8Kk &confirm = confirmation();
        ASSERT_TRUE(confirm.visible());
        EXPECT_EQ(gridRowTexts(*confirm.flxGridShinRai, 1), texts(a.limits))
            << gridText(*confirm.flxGrid8).toStdString()
            << gridText(*confirm.flxGridShinRai).toStdString();
        // "トップへ" for the next experiment.
        confirm.mnuFileItem[5]->trigger();
        QCoreApplication::processEvents();
        newBoxes();
    }

    // The plan road with every file opened on its own screen, the plan saved for a later
    // call-up, on to the data screen.
    void planAndSave(frm4RYN &spec, int example) {
        const Answers &a = Examples[example - 1];
        openThrough(spec.FileMenuItem[1], exampleFile(example, 1));
        ASSERT_EQ(newBoxes(), QStringList());
        confirmAndGoOn(spec);
        LinearGraphForm &graph = selectGraph(a.graph);
        closeGraphTips();
        graphStep(graph, example);
        arrayStep(a.relabelClicks);
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        openThrough(levels.FileMenuIndex[1], exampleFile(example, 3));
        press(levels.cmdKakutei);
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        QFile::remove(planFile(example));
        dialogs.answerFile(planFile(example));
        dialogs.answer(platform::MsgResult::OK);
        press(save.Command1);
        newBoxes();
        ASSERT_TRUE(frm5DBf::instance().visible());
        // The plan holds this experiment's design alone: saved again later in the run, after
        // other designs (a nested one among them), it is the same file.
        QFile saved(planFile(example));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const std::optional<QString> text = platform::decodeCp932(saved.readAll());
        ASSERT_TRUE(text.has_value());
        const QStringList items = text->split(QStringLiteral("\r\n"));
        const auto [first, isFirst] = firstPlans.try_emplace(example, items);
        if (!isFirst) {
            EXPECT_EQ(items, first->second) << "plan of example " << example;
        }
    }

    // From the data on the screen to the confirmation's "計算", as the hints say.
    void analyse(int example, frm5DBf &data) {
        const Answers &a = Examples[example - 1];
        handOver(data);
        keepFromPooling(texts(a.kept));
        runSteps();
        pressNext();
        dialogs.answer(platform::MsgResult::OK);
        press(evaluation().Command5);
        for (std::size_t s = 0; s < a.stages.size(); ++s) {
            const auto &[caption, picks] = a.stages[s];
            // The message of "始めます" names the level whose process average comes next.
            EXPECT_EQ(newBoxes(), QStringList{q(caption) + q("の工程平均を求めます")});
            ASSERT_EQ(evaluation().Command5->text(), q(caption));
            if (a.onBandGraph)
                estimateOnBandGraph(texts(picks));
            else
                estimateNew(texts(picks), a.pickColumn);
            if (s + 1 < a.stages.size()) {
                dialogs.answer(platform::MsgResult::OK);
                press(evaluation().Command1);
            }
        }
        nextFromEvaluation();
        frm8Kk &confirm = confirmation();
        ASSERT_TRUE(confirm.visible());
        typeInto(confirm.Text1, q(a.runs));
        if (*a.outerLevel)
            for (int i = 0; i < 4 && confirm.flxGridShinRai->TextMatrix(1, 0) != q(a.outerLevel);
                 ++i)
                QTest::mouseClick(confirm.cmdRsentaku, Qt::LeftButton);
        calculate();
        EXPECT_EQ(newBoxes(), QStringList());
    }

    // An experiment of the user's own on the plan road: the specification answered by
    // `answer` (over one sample a run, no outer factor, no split plot), the linear graph 1 typed
    // node by node, the split pattern's button pressed `splitPatternPresses` times on the array
    // screen, the plan saved to `plan`, the data typed run by run and saved to `data`; then
    // "トップへ", unless `toTop` is false.
    void ownPlan(const std::function<void(frm4RYN &)> &answer,
                 const std::vector<const char *> &nodes,
                 const std::vector<std::vector<const char *>> &values, const QString &plan,
                 const QString &data, bool toTop = true, int splitPatternPresses = 0) {
        frm0Start &top = frm0Start::instance();
        ASSERT_TRUE(top.visible());
        press(top.Command1);
        frm4RYN &spec = frm4RYN::instance();
        typeInto(spec.Text1, q("試作"));
        clickOption(spec.Option2[1]);
        clickOption(spec.Option4[0]);
        clickOption(spec.Option3[0]);
        typeInto(spec.Text4, QStringLiteral("1"));
        answer(spec);
        press(spec.cmdKakutei);
        press(spec.Command1);
        newBoxes();
        frm1SseLect &select = frm1SseLect::instance();
        clickOption(select.Option1[0]);
        press(select.cmdKakutei);
        press(select.Command1);
        newBoxes();
        LinearGraphForm &graph = *basL8Only::LinearGraphForm;
        closeGraphTips();
        // The one-time hint of the input switch comes at its first press in the run only, and a
        // later graph screen of the run may take a press to switch input on.
        if (graph.FirstPressCounts[1] == 0) {
            dialogs.answer(platform::MsgResult::No);
            dialogs.answer(platform::MsgResult::OK);
        }
        press(graph.Command4);
        if (graph.Command4->text() != q("入力ＯＮ"))
            press(graph.Command4);
        newBoxes();
        basStzLandSave::ResetLinearGraph();
        for (int box = 0; box < 7; ++box)
            graph.Text1[box]->setText(q(nodes[static_cast<std::size_t>(box)]));
        press(graph.cmdKakutei);
        press(graph.Command1);
        newBoxes();
        frm3Ck &array = frm3Ck::instance();
        QStringList headings;
        for (int c = 0; c < 7; ++c)
            headings << array.Text1[c]->text();
        ASSERT_EQ(headings, texts(nodes));
        for (int i = 0; i < splitPatternPresses; ++i)
            press(array.Command3);
        press(array.cmdKakutei);
        press(array.Command1);
        newBoxes();
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        press(levels.cmdKakutei);
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        dialogs.answerFile(plan);
        dialogs.answer(platform::MsgResult::OK);
        press(save.Command1);
        newBoxes();
        frm5DBf &screen = frm5DBf::instance();
        ASSERT_TRUE(screen.visible());
        screen.FocusHintCount = 1;
        platform::Grid *grid = screen.grid();
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(values[static_cast<std::size_t>(run)].size());
                 ++i) {
                if (!grid->ColIsVisible(i + 1))
                    grid->setLeftCol(i + 1);
                typeCell(screen, run + 2, i + 1,
                         q(values[static_cast<std::size_t>(run)][static_cast<std::size_t>(i)]));
            }
        dialogs.answerFile(data);
        QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("SAVE")), Qt::LeftButton);
        QCoreApplication::processEvents();
        newBoxes();
        if (!toTop)
            return;
        screen.menuFileIndex[5]->trigger(); // トップへ
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(top.visible());
    }

    QTemporaryDir folder;
    // The items of each example's plan as first saved in the run, one a line.
    std::map<int, QStringList> firstPlans;
};

// The design kinds, each after each other: nested parents (3), an outer factor with two classes
// (2), ordered classes on the band graph (4), a plain design (1) and several values a sample (5);
// the order runs every kind after a nested one and after an outer factor, by every way in. The
// input switch of graph 1 is first pressed in 5, and graph 1 comes again in 2; the plain plan of
// 1 is saved again after the nested 3.
TEST_F(ExperimentAfterExperiment, EveryExperimentShowsItsOwnFiguresWhateverCameBefore) {
    const std::pair<int, Way> order[] = {
        {1, Way::Planned}, {3, Way::Played},   {1, Way::CalledUp}, {4, Way::Played},
        {2, Way::Played},  {5, Way::Planned},  {3, Way::Planned},  {5, Way::CalledUp},
        {2, Way::Planned}, {3, Way::CalledUp}, {4, Way::Planned},  {2, Way::CalledUp},
        {3, Way::Played},  {1, Way::Planned},  {4, Way::CalledUp}, {1, Way::Played},
    };
    for (const auto &[example, way] : order) {
        static const char *const ways[] = {"played", "planned", "called up"};
        SCOPED_TRACE(testing::Message()
                     << "example " << example << " " << ways[static_cast<int>(way)]);
        run(example, way);
        if (HasFatalFailure())
            return;
    }
}

// A worked example followed from the specification screen starts a new experiment of its own,
// also when the user came back to that screen from the analysis of another one: after the
// nested example 3 was handed over, example 1 followed by its hints saves the plan it saves
// first in the run.
TEST_F(ExperimentAfterExperiment, AWorkedExampleFollowedAfterGoingBackPlansAsItsOwn) {
    run(1, Way::Planned);
    ASSERT_FALSE(HasFatalFailure());
    frm0Start &top = frm0Start::instance();
    press(top.Command1);
    newBoxes();
    frm4RYN &spec = frm4RYN::instance();
    planAndSave(spec, 3);
    ASSERT_FALSE(HasFatalFailure());
    handOver(dataStep(3));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frm6BS::instance().visible());

    // Back, screen by screen, to the specification.
    press(frm6BS::instance().cmdBack);
    press(frm5DBf::instance().cmdBack);
    press(frm2SujHyoki::instance().cmdBack);
    press(frm3Ck::instance().cmdBack);
    press(basL8Only::LinearGraphForm->cmdBack);
    press(frm1SseLect::instance().cmdBack);
    newBoxes();
    ASSERT_TRUE(spec.visible());

    dialogs.answer(platform::MsgResult::OK); // the hint to open its specification
    spec.Kstudy1Item[1]->trigger();
    QCoreApplication::processEvents();
    newBoxes();
    planAndSave(spec, 1);
}

// A plan called up over another one on the data screen is a new experiment: the specification's
// notes have no step back to the notes of the plan before, and the plain example 1 called up
// over the nested example 3 gives its own figures.
TEST_F(ExperimentAfterExperiment, APlanCalledUpOverAnotherKeepsNothingOfIt) {
    frm0Start &top = frm0Start::instance();
    for (const int example : {3, 1}) {
        press(top.Command1);
        newBoxes();
        planAndSave(frm4RYN::instance(), example);
        ASSERT_FALSE(HasFatalFailure());
        frm5DBf::instance().menuFileIndex[5]->trigger(); // トップへ
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(top.visible());
    }

    press(top.cmdJikkou);
    newBoxes();
    frm5DBf &data = frm5DBf::instance();
    dialogs.answerFile(planFile(3));
    press(data.cmdYobidashi);
    newBoxes();
    const QString notesBefore = frm4RYN::instance().notesValue();
    ASSERT_FALSE(notesBefore.isEmpty());
    dialogs.answerFile(planFile(1));
    press(frm5DBf::instance().cmdYobidashi);
    newBoxes();
    frm4RYN &spec = frm4RYN::instance();
    ASSERT_NE(spec.notesValue(), notesBefore);
    for (int step = 0; step <= spec.NotesPosition + 1; ++step)
        EXPECT_NE(spec.notesHistoryEntry(step), notesBefore) << "step " << step;

    analyse(1, openData(1));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(gridRowTexts(*confirmation().flxGridShinRai, 1), texts(Examples[0].limits));
}

// A plain design on the analysis road after the nested example 3: "始めます" goes straight to
// "Total", and the process average of A2, C2 and D1 is taken against the grand mean, with the
// figures of tests/examples/analysis_road_figures.py (31.40 ±0.55), not against the level mean
// of the example's parent C.
TEST_F(ExperimentAfterExperiment, APlainPlanCalledUpAfterANestedExampleHasNoParentsToStepThrough) {
    const QString plan = folder.filePath(QStringLiteral("plain-plan.txt"));
    const QString data = folder.filePath(QStringLiteral("plain-data.txt"));
    frm0Start &top = frm0Start::instance();

    // The plan: one measured value a run, linear graph 1 with A B AB C e D F, saved; the data
    // typed and saved.
    ownPlan(
        [](frm4RYN &spec) {
            clickOption(spec.optTanRyou);
            clickOption(spec.Option5[1]);
        },
        {"A", "B", "AB", "C", "e", "D", "F"},
        {{"24.8"}, {"25.9"}, {"22.4"}, {"28.6"}, {"27.1"}, {"29.1"}, {"25.1"}, {"31.6"}}, plan,
        data);
    ASSERT_FALSE(HasFatalFailure());

    // Example 3 played to its end, then the plain plan on the analysis road.
    run(3, Way::Played);
    ASSERT_FALSE(HasFatalFailure());
    press(top.cmdJikkou);
    newBoxes();
    dialogs.answerFile(plan);
    press(frm5DBf::instance().cmdYobidashi);
    newBoxes();
    frm5DBf &called = frm5DBf::instance();
    called.FocusHintCount = 1;
    openThrough(called.menuFileIndex[1], data);
    EXPECT_EQ(newBoxes(), QStringList());
    handOver(called);
    EXPECT_EQ(proposedRows(), (QStringList{"B", "AB", "F"})) << anovaTable().toStdString();
    runSteps();
    EXPECT_EQ(significantRows(), (QStringList{"A**", "C**", "D**"})) << anovaTable().toStdString();
    pressNext();
    dialogs.answer(platform::MsgResult::OK);
    press(evaluation().Command5);
    EXPECT_EQ(newBoxes(), QStringList{q("Totalの工程平均を求めます")});
    ASSERT_EQ(evaluation().Command5->text(), q("Total"));
    estimateNew({q("A2"), q("C2"), q("D1")});
    EXPECT_EQ(gridRowTexts(*evaluation().flxGridS, 1).mid(0, 5),
              (QStringList{q("新水準"), "28.23", "28.80", "28.03", "-2*26.83"}));
    EXPECT_EQ(gridRowTexts(*evaluation().flxGridKs, 1), (QStringList{"31.40", "0.55"}))
        << gridText(*evaluation().flxGridKs).toStdString()
        << gridText(*evaluation().flxGridS).toStdString();
}

// A split-plot experiment of the user's own, analysed first in the run, then again on the
// analysis road after the nested example 3 and the outer factor of example 2: its table and
// level means are what they were. Example 4 after it still gives its own answers.
TEST_F(ExperimentAfterExperiment, ASplitPlotPlanGivesItsOwnTablesAfterOtherDesigns) {
    const QString plan = folder.filePath(QStringLiteral("split-plan.txt"));
    const QString data = folder.filePath(QStringLiteral("split-data.txt"));
    // Two values a run; columns 1 to 3 form the first series, 4 to 7 the second.
    const auto answer = [](frm4RYN &spec) {
        clickOption(spec.optTanRyou);
        clickOption(spec.Option4[1]);
        typeInto(spec.Text4, QStringLiteral("2"));
        clickOption(spec.Option5[1]);
    };
    const auto analysed = [this](frm5DBf &screen) {
        handOver(screen);
        runSteps();
        const QString table = anovaTable();
        pressNext();
        const QString means = gridText(levelGrid());
        evaluation().mnuFileItem[5]->trigger(); // トップへ
        QCoreApplication::processEvents();
        newBoxes();
        return table + means;
    };
    ownPlan(answer, {"A", "B", "e", "C", "D", "e", "e"},
            {{"2", "4"},
             {"2", "2"},
             {"3", "5"},
             {"5", "5"},
             {"6", "8"},
             {"7", "9"},
             {"9", "11"},
             {"12", "10"}},
            plan, data, false, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
    const QString first = analysed(frm5DBf::instance());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(first.contains(q("e2"))) << first.toStdString();

    run(3, Way::Played);
    run(2, Way::Planned);
    ASSERT_FALSE(HasFatalFailure());
    frm0Start &top = frm0Start::instance();
    press(top.cmdJikkou);
    newBoxes();
    dialogs.answerFile(plan);
    press(frm5DBf::instance().cmdYobidashi);
    newBoxes();
    frm5DBf &called = frm5DBf::instance();
    called.FocusHintCount = 1;
    openThrough(called.menuFileIndex[1], data);
    EXPECT_EQ(newBoxes(), QStringList());
    EXPECT_EQ(analysed(called), first);

    run(4, Way::Played);
}

// The analysis road takes the experiment from the plan it calls up, also when the specification
// screen, left with "戻る", still shows its answers: the data screen, the analysis of variance
// and the evaluation carry its name in their titles, and the old levels can be compared, as on
// the road without that step.
TEST_F(ExperimentAfterExperiment, TheAnalysisRoadTakesTheNameAndTheAnswersFromThePlan) {
    for (const bool specOpenedFirst : {true, false}) {
        SCOPED_TRACE(specOpenedFirst ? "specification opened first" : "straight to the plan");
        frm0Start &top = frm0Start::instance();
        press(top.Command1);
        frm4RYN &spec = frm4RYN::instance();
        planAndSave(spec, 1);
        ASSERT_FALSE(HasFatalFailure());
        const QString name = spec.Text1->text();
        ASSERT_FALSE(name.isEmpty());
        frm5DBf::instance().menuFileIndex[5]->trigger(); // トップへ
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(top.visible());

        if (specOpenedFirst) {
            press(top.Command1);
            openThrough(frm4RYN::instance().FileMenuItem[1], exampleFile(1, 1));
            ASSERT_EQ(newBoxes(), QStringList());
            press(frm4RYN::instance().cmdBack);
            ASSERT_TRUE(top.visible());
        }
        press(top.cmdJikkou);
        newBoxes();
        dialogs.answerFile(planFile(1));
        press(frm5DBf::instance().cmdYobidashi);
        newBoxes();
        frm5DBf &data = dataStep(1);
        EXPECT_EQ(data.LabelJmei->text(), name);
        handOver(data);
        EXPECT_EQ(frm6BS::instance().LabelJmei->text(), name + q(" 　分散分析表"));
        keepFromPooling({q("E"), q("D")});
        runSteps();
        pressNext();
        EXPECT_EQ(evaluation().LabelJmei->text(), name + q("  要因評価"));
        // The plan's answer to the old-level question holds too: after the new process average
        // the old levels can be compared.
        startLevel();
        estimateNew({q("A1"), q("D1"), q("E2"), q("F1"), q("G2")});
        EXPECT_TRUE(evaluation().Check1->isEnabled());
        evaluation().mnuFileItem[5]->trigger(); // トップへ
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(top.visible());
    }
}

} // namespace
