#include "examples/ExampleRoad.h"

// The four worked examples shipped beside the program, followed as their hints tell the user:
// each file opened from its own screen, the rows kept from pooling that the hints name, the
// levels the hints pick, and the confirmation screen filled in as the hints say. What the
// screens show at the end must be the hints' answers.
//
// The figures are worked out apart from the program: example 1 by hand from the 1953 tile data,
// example 2 in tools/examples/design.py, examples 3 and 4 in tests/examples/example_figures.py
// (analysis of variance, pooling, F tests, process average on its scale, effective replications
// and the confirmation limit). The checks below hold the screens to those answers:
//   1  process average 1.99, ±2.25 for 1000 confirmation runs, 0.494 from an old field 6 %
//      (the field estimate is shown to two decimals: 0.49);
//   2  class I 90.12 ±46.42, class II (cumulative) 100 ±23.3 for one run at R1. A cumulative
//      share of 100 % takes the boundary limit, which depends on the effective replications
//      alone, and with class I at 90.12 ±46.42 they fix the ratio of the two limits: seven parts
//      a run give ±22.98, six give ±24.78; no whole count of parts gives 23.3, so the nearest
//      is shipped;
//   3  carbon resistors: C1 is D1 + E2 - C1 = 2.985, shown 2.99; Total 2.99 + B1 3.56 - mean
//      3.92 = 2.63; Ve 0.027 with 10 df (e, G and the error within runs pooled) and
//      1/n_e = 1/4 + 1/4 - 1/8 + 1/8 - 1/16 give ±0.44 for one run;
//   4  castings, three ordered classes judged on 36 to 50 castings a run: A3 and B2 picked on the
//      band graph give 85.47 % good and 96.83 % good or reworkable; the pooled error 0.022510
//      with 680 df, carried as the table shows it (0.023), n_e = 16 / 6 and the harmonic mean
//      42.507 of the counts give ±8.04 and ±4.00 for 200 castings.
namespace {

using Stage = std::pair<const char *, std::vector<const char *>>; // caption, levels picked

struct Example {
    int number;
    int graph;                             // the linear graph the hints choose
    int relabelClicks;                     // clicks on run 8 of column 3 of the array
    std::vector<const char *> headings;    // the array's column headings after the graph
    std::vector<const char *> proposed;    // rows the analysis proposes to pool
    std::vector<const char *> kept;        // rows the hints keep out of the pooling
    std::vector<const char *> significant; // rows marked after the F evaluation
    int pickColumn;                        // the level-mean grid's column clicked
    bool onBandGraph;                      // the levels are picked by name on the band graph
    std::vector<Stage> stages;             // the estimates, one per caption of "始めます"
    std::vector<const char *> oldLevels;   // compared with the old levels (example 1)
    std::vector<const char *> estimate;    // the new process average at "Total"
    const char *runs;                      // N of the confirmation
    const char *oldField;                  // the old field value, when the hints give one
    const char *outerLevel;                // the outer level chosen for the limits
    std::vector<const char *> limits;      // the confirmation's limits row
    const char *fieldEstimate;
};

const Example Examples[] = {
    {1,
     1,
     0,
     {"A", "B", "C", "D", "E", "F", "G"},
     {"B", "C", "D", "E"},
     {"E", "D"},
     {"A**", "D**", "E**", "F**", "G**"},
     1,
     false,
     {{"Total", {"A1", "D1", "E2", "F1", "G2"}}},
     {"A2", "D1", "E2", "F2", "G2"},
     {"1.99"},
     "1000",
     "6",
     "",
     {"新水準", "1.99", "±2.25"},
     "0.49"},
    {2,
     1,
     0,
     {"A", "B", "e", "C", "e", "e", "D"},
     {"A", "RD"},
     {},
     {"B**", "C**", "R**", "RB**"},
     7,
     false,
     {{"Total", {"R1B2", "C2"}}},
     {},
     {"90.12", "100.00"},
     "1",
     "",
     "R1",
     {"R1", "90.12", "±46.42", "100.00", "±22.98"},
     ""},
    {3,
     2,
     0,
     {"C", "DF", "", "EG", "", "e", "B"},
     {"F", "E", "G"},
     {"E", "F"},
     {"C**", "D**", "F*", "E**", "B**"},
     1,
     false,
     {{"C1", {"D1", "E2"}}, {"C2", {"F1"}}, {"Total", {"C1", "B1"}}},
     {},
     {"2.63"},
     "1",
     "",
     "",
     {"新水準", "2.63", "±0.44"},
     ""},
    {4,
     1,
     3,
     {"", "", "A", "B", "C", "D", "e"},
     {"C", "D"},
     {},
     {"A**", "B**"},
     0,
     true,
     {{"Total", {"A3", "B2"}}},
     {},
     {"85.47", "96.83"},
     "200",
     "",
     "",
     {"新水準", "85.47", "±8.04", "96.83", "±4.00"},
     ""},
};

void PrintTo(const Example &example, std::ostream *os) {
    *os << "example " << example.number;
}

class FollowedExamples : public ExampleRoad {
protected:
    void follow(const Example &ex);
    // The plan, the data and the analysis of variance, up to the evaluation screen.
    void planAndAnalyse(const Example &ex);
};

class WorkedExamples : public FollowedExamples, public ::testing::WithParamInterface<Example> {};

QStringList texts(const std::vector<const char *> &list) {
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

void FollowedExamples::planAndAnalyse(const Example &ex) {
    // The plan: every file opened from its screen, each step confirmed.
    frm4RYN &spec = specStep(ex.number);
    confirmAndGoOn(spec);
    LinearGraphForm &graph = selectGraph(ex.graph);
    graphStep(graph, ex.number);
    frm3Ck &array = frm3Ck::instance();
    QStringList headings;
    for (int c = 0; c < 7; ++c)
        headings << array.Text1[c]->text();
    EXPECT_EQ(headings, texts(ex.headings));
    arrayStep(ex.relabelClicks);
    levelsStep(ex.number);
    // Every factor of the plan has its level values.
    const platform::Grid &levels = *frm2SujHyoki::instance().SujFlxGrid;
    for (int r = 1; r < levels.Rows(); ++r)
        if (!levels.TextMatrix(r, 0).isEmpty() && levels.TextMatrix(r, 0) != q("e")) {
            EXPECT_FALSE(levels.TextMatrix(r, 2).isEmpty())
                << levels.TextMatrix(r, 0).toStdString();
        }

    // The data and the analysis of variance.
    handOver(dataStep(ex.number));
    EXPECT_EQ(proposedRows(), texts(ex.proposed)) << anovaTable().toStdString();
    keepFromPooling(texts(ex.kept));
    runSteps();
    EXPECT_EQ(significantRows(), texts(ex.significant)) << anovaTable().toStdString();
    pressNext();
}

void FollowedExamples::follow(const Example &ex) {
    SCOPED_TRACE(ex.number);
    planAndAnalyse(ex);
    if (HasFatalFailure())
        return;

    // The evaluation, level by level of a nested design, then "Total".
    startLevel();
    for (std::size_t s = 0; s < ex.stages.size(); ++s) {
        const auto &[caption, picks] = ex.stages[s];
        ASSERT_EQ(evaluation().Command5->text(), q(caption));
        QStringList picked;
        for (const char *level : picks)
            picked << q(level);
        if (ex.onBandGraph)
            estimateOnBandGraph(picked);
        else
            estimateNew(picked, ex.pickColumn);
        if (s + 1 < ex.stages.size()) {
            dialogs.answer(platform::MsgResult::OK); // "<level>の工程平均を求めます"
            nextFromEvaluation();
        }
    }
    QStringList estimate;
    for (std::size_t i = 0; i < ex.estimate.size(); ++i)
        estimate << evaluation().flxGridKs->TextMatrix(static_cast<int>(i + 1), 0);
    EXPECT_EQ(estimate, texts(ex.estimate))
        << gridText(*evaluation().flxGridKs).toStdString()
        << gridText(*evaluation().flxGridS).toStdString() << gridText(levelGrid()).toStdString();
    if (!ex.oldLevels.empty())
        estimateOld(texts(ex.oldLevels));
    nextFromEvaluation();

    // The confirmation screen as the hints fill it in.
    frm8Kk &confirm = confirmation();
    ASSERT_TRUE(confirm.visible());
    typeInto(confirm.Text1, q(ex.runs));
    if (*ex.oldField)
        typeActual(1, q(ex.oldField));
    if (*ex.outerLevel)
        for (int i = 0; i < 4 && confirm.flxGridShinRai->TextMatrix(1, 0) != q(ex.outerLevel); ++i)
            QTest::mouseClick(confirm.cmdRsentaku, Qt::LeftButton);
    calculate();
    EXPECT_EQ(newBoxes(), QStringList());
    EXPECT_EQ(gridRowTexts(*confirm.flxGridShinRai, 1), texts(ex.limits))
        << gridText(*confirm.flxGrid8).toStdString()
        << gridText(*confirm.flxGridShinRai).toStdString();
    if (*ex.fieldEstimate) {
        EXPECT_EQ(confirm.flxGridSuitei->TextMatrix(1, 1), q(ex.fieldEstimate));
    }
}

TEST_P(WorkedExamples, FollowedWithTheHintsGiveTheirAnswers) {
    follow(GetParam());
}

// The carbon resistors' evaluation saved at "Total" (C1 picked after each level's data change,
// C1 + B1 - mean = 2.63 ± 0.24) and opened on a fresh evaluation screen that "始めます" alone took
// to "Total": the file is this experiment's and reads, bringing the estimate C1's data change
// wrote (D1 + E2 - C1 = 2.99) and its 5 degrees of freedom; next leads on to the example's answer
// ±0.44 for one run (tests/examples/example_figures.py).
TEST_F(FollowedExamples, ANestedDesignsFileSavedAtTotalReadsWhereStartAloneLeads) {
    const Example &ex = Examples[2];
    ASSERT_EQ(ex.number, 3);
    planAndAnalyse(ex);
    ASSERT_FALSE(HasFatalFailure());
    startLevel();
    for (const auto &[caption, picks] : ex.stages) {
        ASSERT_EQ(evaluation().Command5->text(), q(caption));
        estimateNew(texts(picks));
        if (evaluation().Command5->text() != q("Total")) {
            dialogs.answer(platform::MsgResult::OK);
            nextFromEvaluation();
        }
    }
    ASSERT_EQ(gridRowTexts(*evaluation().flxGridKs, 1).mid(0, 2),
              QStringList({q("2.63"), q("0.24")}));
    const QString file = path(q("total.txt"));
    dialogs.answerFile(file);
    evaluation().mnuFileItem[3]->trigger();
    EXPECT_EQ(newBoxes(), QStringList());

    // Back to the analysis and on again: a fresh screen, taken to "Total" by "始めます" alone.
    press(evaluation().cmdBack);
    newBoxes();
    pressNext();
    for (int level = 0; level < 3; ++level)
        startLevel();
    ASSERT_EQ(evaluation().Command5->text(), q("Total"));
    ASSERT_EQ(levelGrid().TextMatrix(levelRow(q("C1")), 1), q("3.51"));
    dialogs.answerFile(file);
    QTest::mouseClick(evaluation().Toolbar2->button(q("OPEN")), Qt::LeftButton);
    EXPECT_EQ(newBoxes(), QStringList());
    EXPECT_EQ(gridRowTexts(*evaluation().flxGridKs, 1).mid(0, 2),
              QStringList({q("2.63"), q("0.24")}));
    EXPECT_EQ(gridRowTexts(levelGrid(), levelRow(q("C1"))).mid(0, 4),
              QStringList({q("C1"), q("2.99"), QString(), QString()}));
    EXPECT_EQ(markGrid().TextMatrix(levelRow(q("C1")), 0), q("5"));

    nextFromEvaluation();
    ASSERT_TRUE(confirmation().visible());
    typeInto(confirmation().Text1, q("1"));
    calculate();
    EXPECT_EQ(newBoxes(), QStringList());
    EXPECT_EQ(gridRowTexts(*confirmation().flxGridShinRai, 1), texts(ex.limits));
}

// One experiment leaves nothing of its own to the next in the same run: example 2 after
// example 1 (which compares old levels and estimates the field) ends as it does alone, with no
// old-level row, no field section and no message about their outer level.
TEST_F(FollowedExamples, AnExampleAfterAnotherInOneRunGivesItsOwnAnswers) {
    follow(Examples[0]);
    // "トップへ(&T)" of the confirmation screen, and the next example from the top.
    confirmation().mnuFileItem[5]->trigger();
    QCoreApplication::processEvents();
    newBoxes();
    follow(Examples[1]);
    frm8Kk &confirm = confirmation();
    EXPECT_EQ(confirm.flxGrid8->RowHeight(1), 0);
    EXPECT_FALSE(confirm.flxGridHonto->isVisibleTo(confirm.window()));
    EXPECT_FALSE(confirm.flxGridSuitei->isVisibleTo(confirm.window()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorkedExamples, ::testing::ValuesIn(Examples),
                         [](const ::testing::TestParamInfo<Example> &info) {
                             return "Example" + std::to_string(info.param.number);
                         });

TEST(WorkedExampleFiles, EveryExampleHasItsFourFilesBesideTheProgram) {
    for (int example = 1; example <= 4; ++example)
        for (int kind = 1; kind <= 4; ++kind) {
            const QString path = ExampleRoad::exampleFile(example, kind);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            // Screen files are code page 932 with CR LF line ends, whatever the build machine.
            EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
            EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << path.toStdString();
        }
}

} // namespace
