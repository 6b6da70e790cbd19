#include "examples/ExampleRoad.h"
#include "leveltables/LinearGraphRoad.h"

#include "lineargraph/basGandS2.h"
#include "multivalue/basKRBnRui.h"
#include "platform/ItemLineText.h"
#include "shell/basApi.h"

#include <functional>
#include <map>
#include <vector>

// With nested parents the evaluation steps through the parents' levels ("始めます"), and each
// level's estimate is written back into its rows of the level tables ("データ変更") for the
// levels after it to pick. An evaluation file holds the picks of one step. It reads at that step
// whether or not the screen's earlier levels were written back: the figures the file's terms
// carry for written-back rows come with it. At any other step it is refused, and the message
// names the step it was saved at, the step of the screen and the way there.
namespace {

using Kind = DataSpec::Kind;

struct Stage {
    const char *caption;
    std::vector<const char *> picks;
};

// What a user sees of a step's selection: the new terms, their estimates and the level-mark
// grid.
struct Selection {
    QStringList terms, estimates, marks;
    bool operator==(const Selection &) const = default;
    friend void PrintTo(const Selection &s, std::ostream *out) {
        for (const QStringList *cells : {&s.terms, &s.estimates, &s.marks}) {
            for (const QString &cell : *cells)
                if (!cell.isEmpty())
                    *out << " " << cell.toStdString();
            *out << "\n";
        }
    }
};

class EvaluationFileSteps;

// A design, its road with the picks of every step, and where its figures stand in the level
// tables: the rows the file of "Total" carries written back and those no term of it carries, the
// value and the half-width columns of a row.
struct NestedDesign {
    const char *name;
    std::function<void(EvaluationFileSteps &)> analyse;
    std::vector<Stage> stages;
    std::vector<const char *> carried, notCarried;
    std::vector<int> valueColumns, limitColumns;
    // Refusals shown whole: the file of stage `file` opened at stage `at` (-1 before "始めます").
    struct Refusal {
        int file, at;
        const char *message;
    };
    std::vector<Refusal> refusals;
};

class EvaluationFileSteps : public ExampleRoad {
protected:
    void SetUp() override {
        ExampleRoad::SetUp();
        basApi::AutoRunCase = 0;
    }
    void TearDown() override {
        ExampleRoad::TearDown();
        basL8Only::LinearGraphForm = nullptr;
        frm2Stz2L::Unload();
        basGandS2::CompositeFactorFlag = false;
    }

public:
    // Worked example 3 followed from its files up to the evaluation screen.
    void carbonResistors() {
        confirmAndGoOn(specStep(3));
        LinearGraphForm &graph = selectGraph(2);
        graphStep(graph, 3);
        arrayStep(0);
        levelsStep(3);
        handOver(dataStep(3));
        keepFromPooling({q("E"), q("F")});
        runSteps();
        pressNext();
    }

    // B nested in A1 and C in A2 ("aB2C2" on the linear graph), the rest of the design's own
    // data typed cell by cell: values[outer level][run] holds a run's row of the data grid.
    void nested(const DataSpec &spec, const std::vector<std::vector<std::vector<double>>> &values,
                const std::vector<const char *> &marked) {
        openDataScreen(spec);
        frm5DBf::instance().Hide();
        frm3Ck::instance();
        walkLinearGraphToDataInput(dialogs, {{0, "A"}, {2, "X"}, {1, "aB2C2"}});
        shownBefore = dialogs.boxes().size();
        frm5DBf &screen = frm5DBf::instance();
        for (std::size_t o = 0; o < values.size(); ++o)
            for (int run = 0; run < 8; ++run)
                for (std::size_t i = 0; i < values[o][run].size(); ++i) {
                    const int column =
                        static_cast<int>(o) * basDateInput::BlockWidth() + static_cast<int>(i) + 1;
                    screen.grid()->setTextMatrix(run + 2, column,
                                                 QString::number(values[o][run][i], 'g', 15));
                }
        handOver(screen);
        runSteps();
        for (const char *symbol : marked) {
            const int row = anovaRow(q(symbol));
            ASSERT_GT(row, 0) << symbol;
            if (cell(row, 6).isEmpty())
                markByHand(row);
        }
        pressNext();
    }

protected:
    static Selection selection() {
        frm7KandS &s = frm7KandS::instance();
        return {allCells(*s.flxGridS), allCells(*s.flxGridKs), allCells(*s.flxGridKomeH)};
    }
    static QStringList allCells(const platform::Grid &grid) {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << gridRowTexts(grid, r);
        return texts;
    }
    // Everything the screen shows: the selection, the level tables and the step buttons.
    static QStringList screenPicture() {
        frm7KandS &s = frm7KandS::instance();
        QStringList texts = allCells(*s.flxGrid) + allCells(*s.flxGridS) + allCells(*s.flxGridKs) +
                            allCells(*s.flxGridKomeH);
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
                 s.Command1, s.Command2, s.Command3, s.Command4, s.Command5, s.Check1})
            texts << button->text() + (button->isEnabled() ? q(" on") : q(" off"));
        return texts;
    }

    void saveAs(const QString &file) {
        dialogs.answerFile(file);
        evaluation().mnuFileItem[3]->trigger();
        ASSERT_EQ(newBoxes(), QStringList());
        ASSERT_TRUE(QFile::exists(file));
    }
    // The toolbar's open: the messages it showed, one answered when `refused`.
    QStringList open(const QString &file, bool refused) {
        dialogs.answerFile(file);
        if (refused)
            dialogs.answer(platform::MsgResult::OK);
        QTest::mouseClick(evaluation().Toolbar2->button(q("OPEN")), Qt::LeftButton);
        return newBoxes();
    }
    void undo() { QTest::mouseClick(evaluation().Toolbar2->button(q("F7UNDO")), Qt::LeftButton); }

    // A new experiment: the screens of the last one go.
    void startAfresh() {
        frm8Kk::Unload();
        frm7KandS::Unload();
        frm7Back::Unload();
        frm6BS::Unload();
        frm3Ck::Unload();
        basCmdBack::ArrayLabelSnapshot = {};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore = dialogs.boxes().size();
    }

    QStringList rowCells(const QString &label, const std::vector<int> &columns) {
        QStringList texts;
        for (const int c : columns)
            texts << levelGrid().TextMatrix(levelRow(label), c);
        return texts;
    }

    // The road of a design, then its files opened at every step: the reads and refusals are
    // counted.
    void design(const NestedDesign &d, int &reads, int &refusals);
};

} // namespace

// Each design is evaluated along its road, picking at every level and writing every level's
// estimate back, with a file saved at each step. Then a fresh evaluation screen steps along the
// same road with "始めます" alone, so that nothing is written back, and at each step every file is
// opened: the file of the step reads and shows its terms, estimates and half-widths as saved,
// those written back on the road included; every other file is refused, naming its step, and
// the screen stays as it was. Designs: worked example 3 (C1 D1 + E2 - C1 = 2.99, C2 F1 4.15,
// Total C1 + B1 - mean = 2.63 ± 0.24, tests/examples/example_figures.py); a parent at the outer
// levels (R × A marked, the steps RA1 and RA2 each written into R1 and R2); multiple measured
// values, two a sample (each level written into its cumulative classes).
TEST_F(EvaluationFileSteps, AFileReadsAtTheStepItWasSavedAtAndIsRefusedElsewhereByName) {
    const std::vector<std::vector<double>> runs = {{10, 10.4}, {12, 12.9}, {20, 20.3}, {22, 22.8},
                                                   {30, 30.5}, {32, 32.2}, {40, 40.6}, {42, 42.1}};
    std::vector<std::vector<double>> shifted = runs;
    for (int run = 0; run < 4; ++run)
        for (double &v : shifted[static_cast<std::size_t>(run)])
            v += 3;
    const std::vector<std::vector<double>> classes = {{10, 11}, {12, 14}, {20, 21}, {22, 25},
                                                      {30, 31}, {32, 35}, {40, 41}, {42, 44}};
    const std::vector<NestedDesign> designs = {
        {"worked example 3",
         [](EvaluationFileSteps &t) { t.carbonResistors(); },
         {{"C1", {"D1", "E2"}}, {"C2", {"F1"}}, {"Total", {"C1", "B1"}}},
         {"C1"},
         {"C2"},
         {1},
         {3},
         {{1, -1,
           "このファイルは、新水準の「C2」で選んだ項を保存したものです。\nこの画面は「始めます」"
           "を押す前です。「始めます」のボタンで「C2」まで進んでから開いて下さい。"},
          {2, 0,
           "このファイルは、新水準の「Total」で選んだ項を保存したものです。\nこの画面は新水準の"
           "「C1」です。「C1」のボタンで「Total」まで進んでから開いて下さい。"},
          {0, 2,
           "このファイルは、新水準の「C1」で選んだ項を保存したものです。\nこの画面は新水準の"
           "「Total」まで進んでいます。「戻る」で分散分析表に戻り、「次へ」から「始めます」で新"
           "水準の「C1」まで進んでから開いて下さい。"}}},
        {"a parent at the outer levels",
         [&](EvaluationFileSteps &t) {
             t.nested({Kind::Measured, 0, 2, 2}, {runs, shifted}, {"A", "B", "C", "R", "RA"});
         },
         {{"RA1", {"B2"}}, {"RA2", {"C2"}}, {"Total", {"R1A1"}}},
         {"R1A1", "R2A1"},
         {"R1A2", "R2A2"},
         {1},
         {3},
         {}},
        {"multiple measured values",
         [&](EvaluationFileSteps &t) {
             t.nested({Kind::MultipleMeasured, 2, 0, 1}, {classes}, {"A", "B", "C"});
         },
         {{"A1", {"B2"}}, {"A2", {"C2"}}, {"Total", {"A1"}}},
         {"A1"},
         {"A2"},
         {5, 6},
         {8, 9},
         {}},
    };
    int reads = 0;
    int refusals = 0;
    for (const NestedDesign &d : designs) {
        SCOPED_TRACE(d.name);
        design(d, reads, refusals);
        if (HasFatalFailure())
            return;
    }
    // Three steps a design: each file read at its own step and refused before "始めます" and at
    // the two other steps.
    EXPECT_EQ(reads, 9);
    EXPECT_EQ(refusals, 27);
}

void EvaluationFileSteps::design(const NestedDesign &d, int &reads, int &refusals) {
    startAfresh();
    d.analyse(*this);
    ASSERT_FALSE(HasFatalFailure());
    const int steps = static_cast<int>(d.stages.size());
    const auto caption = [&](int step) {
        return q(d.stages[static_cast<std::size_t>(step)].caption);
    };

    // The road with its picks, a file at every step, every level written back.
    std::vector<QString> files;
    std::vector<Selection> saved;
    startLevel();
    for (int step = 0; step < steps; ++step) {
        ASSERT_EQ(evaluation().Command5->text(), caption(step));
        QStringList picks;
        for (const char *label : d.stages[static_cast<std::size_t>(step)].picks)
            picks << q(label);
        estimateNew(picks);
        files.push_back(path(QStringLiteral("step%1.txt").arg(step)));
        saveAs(files.back());
        saved.push_back(selection());
        if (step + 1 < steps) {
            dialogs.answer(platform::MsgResult::OK);
            nextFromEvaluation();
        }
    }
    std::map<QString, QStringList> writtenBack;
    for (const char *label : d.carried)
        writtenBack[q(label)] = rowCells(q(label), d.valueColumns);

    // A fresh screen, stepped with "始めます" alone.
    press(evaluation().cmdBack);
    newBoxes();
    pressNext();
    ASSERT_FALSE(HasFatalFailure());
    // The rows no term of the last file carries, as the analysis gives them: value, half-width
    // and degrees of freedom.
    std::map<QString, QStringList> asAnalysed;
    for (const char *label : d.notCarried)
        asAnalysed[q(label)] = rowCells(q(label), d.valueColumns) +
                               rowCells(q(label), d.limitColumns) +
                               QStringList{markGrid().TextMatrix(levelRow(q(label)), 0)};
    for (int at = -1; at < steps; ++at) {
        if (at >= 0) {
            startLevel();
            ASSERT_EQ(evaluation().Command5->text(), caption(at));
        }
        for (int file = 0; file < steps; ++file) {
            if (file == at)
                continue;
            SCOPED_TRACE("the file of " + caption(file).toStdString() + " at " +
                         evaluation().Command5->text().toStdString());
            const QStringList before = screenPicture();
            const QStringList shown = open(files[static_cast<std::size_t>(file)], true);
            ASSERT_EQ(shown.size(), 1);
            ++refusals;
            EXPECT_TRUE(shown[0].startsWith(
                q("このファイルは、新水準の「%1」で選んだ項を保存したものです。\n")
                    .arg(caption(file))))
                << shown[0].toStdString();
            EXPECT_TRUE(shown[0].contains(at < 0 ? q("「始めます」を押す前")
                                                 : q("新水準の「%1」").arg(caption(at))))
                << shown[0].toStdString();
            for (const NestedDesign::Refusal &r : d.refusals)
                if (r.file == file && r.at == at) {
                    EXPECT_EQ(shown[0], q(r.message));
                }
            EXPECT_EQ(screenPicture(), before);
        }
        if (at < 0)
            continue;

        SCOPED_TRACE("the file of " + caption(at).toStdString() + " at its own step");
        const QStringList before = screenPicture();
        EXPECT_EQ(open(files[static_cast<std::size_t>(at)], false), QStringList());
        ++reads;
        const Selection read = selection();
        const Selection &own = saved[static_cast<std::size_t>(at)];
        EXPECT_EQ(read.terms, own.terms);
        EXPECT_EQ(read.estimates, own.estimates);
        // The stars: every third cell of a level-mark row after its degrees of freedom.
        for (int i = 0; i < own.marks.size(); ++i)
            if (i % 5 != 0) {
                EXPECT_EQ(read.marks[i], own.marks[i]) << "level-mark cell " << i;
            }
        if (at + 1 == steps) {
            // The rows the file's terms carry stand as the road wrote them, without the
            // half-width the file does not keep; the rows it does not carry stay as analysed.
            for (const char *label : d.carried) {
                EXPECT_EQ(rowCells(q(label), d.valueColumns), writtenBack[q(label)]) << label;
                EXPECT_EQ(rowCells(q(label), d.limitColumns).join(QString()), QString()) << label;
            }
            for (const char *label : d.notCarried) {
                EXPECT_EQ(rowCells(q(label), d.valueColumns) + rowCells(q(label), d.limitColumns) +
                              QStringList{markGrid().TextMatrix(levelRow(q(label)), 0)},
                          asAnalysed[q(label)])
                    << label;
            }
        }
        // The read is one step of undo: the screen comes back as it was before it.
        undo();
        EXPECT_EQ(screenPicture(), before);
        EXPECT_EQ(open(files[static_cast<std::size_t>(at)], false), QStringList());
    }
}

// The old levels of a parent at the outer levels, compared after the new levels' "Total": the
// old levels step along the same road at the outer level chosen with "Ｒ選択" (R1), and their
// file reads at its old level, bringing the figure its old "Total" picks of R1A1, written back
// by the old levels' "RA1データ変更". A screen still at the new levels is told to compare first.
TEST_F(EvaluationFileSteps, AFileOfTheOldLevelsReadsAtItsOldLevelAndOuterLevel) {
    const std::vector<std::vector<double>> runs = {{10, 10.4}, {12, 12.9}, {20, 20.3}, {22, 22.8},
                                                   {30, 30.5}, {32, 32.2}, {40, 40.6}, {42, 42.1}};
    std::vector<std::vector<double>> shifted = runs;
    for (int run = 0; run < 4; ++run)
        for (double &v : shifted[static_cast<std::size_t>(run)])
            v += 3;
    DataSpec spec{Kind::Measured, 0, 2, 2};
    spec.compareOldLevels = true;
    nested(spec, {runs, shifted}, {"A", "B", "C", "R", "RA"});
    ASSERT_FALSE(HasFatalFailure());
    frm7KandS &s = evaluation();
    // The new levels to "Total", then the compare step at R1.
    const auto toOldLevels = [&](bool writeBack) {
        startLevel();
        for (const char *picked : {"B2", "C2"}) {
            estimateNew({q(picked)});
            dialogs.answer(platform::MsgResult::OK);
            press(writeBack ? s.Command1 : s.Command5);
            newBoxes();
        }
        ASSERT_EQ(s.Command5->text(), q("Total"));
        estimateNew({q("R1A1")});
        press(s.Check1);
        press(s.cmdRsentaku);
        ASSERT_EQ(s.cmdRsentaku->text(), q("R1"));
        EXPECT_EQ(newBoxes(), QStringList());
    };
    const auto estimateOld = [&](const char *picked) {
        pick(q(picked));
        press(s.Command4);
        press(s.Command2);
        EXPECT_EQ(newBoxes(), QStringList());
    };
    toOldLevels(true);
    ASSERT_FALSE(HasFatalFailure());
    startLevel();
    ASSERT_EQ(s.Command5->text(), q("RA1"));
    estimateOld("B1");
    const QString atRA1 = path(q("oldRA1.txt"));
    saveAs(atRA1);
    const QStringList oldRA1 = allCells(*s.flxGridR) + allCells(*s.flxGridKr);
    dialogs.answer(platform::MsgResult::OK);
    press(s.Command1);
    newBoxes();
    ASSERT_EQ(s.Command5->text(), q("RA2"));
    estimateOld("C1");
    dialogs.answer(platform::MsgResult::OK);
    press(s.Command1);
    ASSERT_EQ(s.Command5->text(), q("Total"));
    newBoxes();
    estimateOld("R1A1");
    const QString atTotal = path(q("oldTotal.txt"));
    saveAs(atTotal);
    const QStringList oldTotal = allCells(*s.flxGridR) + allCells(*s.flxGridKr);
    const QStringList writtenBack = rowCells(q("R1A1"), {1});

    // A fresh screen at the new levels' "Total", stepped there without writing back.
    press(s.cmdBack);
    newBoxes();
    pressNext();
    ASSERT_FALSE(HasFatalFailure());
    startLevel();
    for (int step = 0; step < 2; ++step)
        startLevel();
    ASSERT_EQ(s.Command5->text(), q("Total"));
    estimateNew({q("R1A1")});
    const QStringList r2a1 = rowCells(q("R2A1"), {1, 3});
    QStringList before = screenPicture();
    EXPECT_EQ(open(atRA1, true),
              QStringList{q("このファイルは、旧水準の「RA1」で選んだ項を保存したものです。\n"
                            "この画面は新水準の「Total」です。新水準の「Total」まで進んで工程平均"
                            "を求め、「旧水準と比較」から旧水準の「RA1」まで進んでから開いて下さ"
                            "い。")});
    EXPECT_EQ(screenPicture(), before);

    press(s.Check1);
    press(s.cmdRsentaku);
    startLevel();
    ASSERT_EQ(s.Command5->text(), q("RA1"));
    before = screenPicture();
    EXPECT_EQ(open(atTotal, true),
              QStringList{q("このファイルは、旧水準の「Total」で選んだ項を保存したものです。\n"
                            "この画面は旧水準の「RA1」です。「RA1」のボタンで「Total」まで進ん"
                            "でから開いて下さい。")});
    EXPECT_EQ(screenPicture(), before);
    EXPECT_EQ(open(atRA1, false), QStringList());
    EXPECT_EQ(allCells(*s.flxGridR) + allCells(*s.flxGridKr), oldRA1);
    EXPECT_EQ(s.cmdRsentaku->text(), q("R1"));

    startLevel();
    startLevel();
    ASSERT_EQ(s.Command5->text(), q("Total"));
    EXPECT_EQ(open(atTotal, false), QStringList());
    EXPECT_EQ(allCells(*s.flxGridR) + allCells(*s.flxGridKr), oldTotal);
    // The old levels' estimate at RA1, written into R1's row only; R2's stays as analysed.
    EXPECT_EQ(rowCells(q("R1A1"), {1, 3}), writtenBack + QStringList{QString()});
    EXPECT_EQ(rowCells(q("R2A1"), {1, 3}), r2a1);
}
