#include "evaluation/EvaluationRoadSupport.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "datainput/frm3Ck.h"
#include "multivalue/basKRBnRui.h"
#include "support/FullDisk.h"

#include <QFile>

#include <functional>
#include <vector>

// A table file belongs to the experiment it was saved from. Once the data have been handed over,
// a table is read only when its hand-over part (every row's symbol, degrees of freedom, sum of
// squares and variance, the error rows and St) is what this experiment's data give; otherwise it
// is refused at the first row that differs and nothing on the screen changes. Own tables come
// back at the step they were saved at, whatever their marks. The porosity figures are worked out
// apart by table_owner_figures.py.
namespace {

using namespace outerfactorexamples;

using Kind = DataSpec::Kind;

// The porosity plan: linear graph 1, A B AB D E BD G on columns 1 to 7, two values a run.
const std::vector<const char *> Porosity = {"A", "B", "AB", "D", "E", "BD", "G"};
const Cells PorosityData = {
    {{{26, 38}}, {{16, 6}}, {{3, 17}}, {{18, 16}}, {{0, 5}}, {{0, 1}}, {{4, 5}}, {{5, 3}}}};

// One value of the data: outer level, run, class (each from 0), sample, and the text it takes.
struct Datum {
    int outer, run, cls, sample;
    double value;
};

struct Design {
    const char *name;
    Kind kind;
    int outerLevels;
    int samples;
    Cells data;
    std::vector<const char *> columns;
    int splitPattern = 0;           // presses of the split-pattern button; 0: no split plot
    std::vector<int> counts = {};   // varying repetitions: each run's count
    std::vector<Datum> change = {}; // the data changed, as a correction would
};

const QString NotThisExperiment = q("このファイルは、この画面の実験のものではありません。\n");

class AnovaTableOwner : public EvaluationRoadFixture {
protected:
    bool multi(const Design &d) const {
        return d.kind == Kind::MultipleCounted || d.kind == Kind::MultipleMeasured ||
               d.kind == Kind::MeasuredShares;
    }
    int classes(const Design &d) const { return static_cast<int>(d.data[0][0].size()); }

    void typeDatum(const Design &d, const Datum &v) {
        const int column =
            multi(d)
                ? static_cast<int>(basKRBnRui::DataColumn(v.outer + 1, v.sample + 1, v.cls + 1))
                : v.outer * basDateInput::BlockWidth() + (classes(d) > 1 ? v.cls : v.sample) + 1;
        frm5DBf::instance().grid()->setTextMatrix(v.run + 2, column,
                                                  QString::number(v.value, 'g', 15));
    }

    // The specification, the columns and the data typed on the data input screen.
    void typeDesign(const Design &d) {
        startAfresh();
        frm5DBf &screen = openDataScreen({d.kind, classes(d) > 1 ? classes(d) : 0, d.outerLevels,
                                          d.samples, !d.counts.empty(), multi(d), true});
        assignColumns(d.columns);
        if (d.splitPattern > 0) {
            basBnksDeclare::SplitPlotOn();
            for (int i = 0; i < d.splitPattern; ++i)
                platform::pressButton(frm3Ck::instance().Command3);
        }
        for (int o = 0; o < std::max(d.outerLevels, 1); ++o)
            for (int run = 0; run < 8; ++run)
                for (int k = 0; k < classes(d); ++k)
                    for (int s = 0; s < static_cast<int>(d.data[o][run][k].size()); ++s)
                        typeDatum(d, {o, run, k, s, d.data[o][run][k][s]});
        for (int run = 0; run < static_cast<int>(d.counts.size()); ++run)
            screen.grid()->setTextMatrix(run + 2, 4, QString::number(d.counts[run]));
    }

    // Next on the data input screen; with an outer factor the outer rows of A and C are pooled
    // by hand, as the outer error needs.
    void handOverDesign(const Design &d) {
        handOver(frm5DBf::instance());
        if (HasFatalFailure() || d.outerLevels == 0)
            return;
        frm6BS::instance().optMarutuika->setValue(true);
        for (const char *pooled : {"RA", "RC"})
            if (const int row = anovaRow(q(pooled)); row > 0)
                clickTableCell(row, 8);
    }

    // Back from the analysis-of-variance screen, step by step, to the data input screen.
    void backToData() {
        for (int i = 0; i < 4 && frm6BS::isLoaded() && frm6BS::instance().visible(); ++i)
            platform::pressButton(frm6BS::instance().cmdBack);
        ASSERT_TRUE(frm5DBf::instance().visible());
    }

    void saveAs(const QString &file) {
        dialogs.answerFile(file);
        frm6BS::instance().mnuFileItem[3]->trigger();
        ASSERT_TRUE(QFile::exists(file));
    }

    // An open through the toolbar: the messages it showed (one answered when `refused`).
    QStringList open(const QString &file, bool refused = false) {
        dialogs.answerFile(file);
        if (refused)
            dialogs.answer(platform::MsgResult::OK);
        frm6BS::instance().mnuFileItem[1]->trigger();
        const QStringList shown = dialogs.boxTexts().mid(static_cast<int>(shownBefore));
        shownBefore = dialogs.boxes().size();
        return shown;
    }

    // What the user sees of the table and of the steps.
    struct Screen {
        std::vector<QStringList> cells; // rows 0 to 49, columns 0 to 11
        std::vector<int> heights;
        QString caption;
        std::vector<bool> states; // gtougou, fhyouka, kiyo, syokyo, marutuika, kometuika, next
        bool operator==(const Screen &) const = default;
        friend void PrintTo(const Screen &screen, std::ostream *os) {
            *os << screen.caption.toStdString() << " states";
            for (bool on : screen.states)
                *os << ' ' << on;
            for (std::size_t r = 0; r < screen.cells.size(); ++r)
                *os << "\n" << screen.heights[r] << ' ' << screen.cells[r].join('|').toStdString();
        }
    };
    Screen seen() {
        frm6BS &s = frm6BS::instance();
        Screen shown;
        for (int r = 0; r < 50; ++r) {
            QStringList row;
            for (int c = 0; c <= 11; ++c)
                row << cell(r, c);
            shown.cells.push_back(row);
            shown.heights.push_back(s.flxGrid->RowHeight(r));
        }
        shown.caption = s.LabelJmei->text();
        QWidget *bar = s.Toolbar1;
        shown.states = {s.cmdGtougou->isEnabledTo(bar),
                        s.cmdFhyouka->isEnabledTo(bar),
                        s.cmdKiyo->isEnabledTo(bar),
                        s.optSyokyo->isEnabledTo(bar),
                        s.optMarutuika->isEnabledTo(bar),
                        s.optKometuika->isEnabledTo(bar),
                        s.cmdNext->isEnabled()};
        return shown;
    }
    const std::vector<bool> Pooled = {false, true, false, false, false, false, false};
    const std::vector<bool> Contributed = {false, false, false, true, false, true, true};

    // A refused open, and what it must leave: the screen as it was and the road back through the
    // snapshots.
    void expectRefusedAndNothingChanged(const QString &file, const Screen &handedOver,
                                        const QString &says) {
        const Screen before = seen();
        ASSERT_EQ(before.states, Pooled);
        const QStringList shown = open(file, true);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(NotThisExperiment)) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(says)) << shown[0].toStdString();
        EXPECT_EQ(seen(), before);
        platform::pressButton(frm6BS::instance().cmdBack);
        EXPECT_EQ(seen(), handedOver);
        platform::pressButton(frm6BS::instance().cmdGtougou);
        EXPECT_EQ(seen(), before);
    }
};

// Runs of the porosity data with a spread no factor stands out of; R adds a little at level 2.
Cells spreadWithoutEffects(int outerLevels) {
    const double spread[8][2] = {{10.2, 13.1}, {12.9, 10.4}, {11.5, 12.2}, {10.8, 12.6},
                                 {12.4, 10.9}, {11.1, 12.0}, {12.7, 10.6}, {10.5, 12.8}};
    Cells cells;
    for (int o = 0; o < std::max(outerLevels, 1); ++o) {
        cells.emplace_back(8);
        for (int run = 0; run < 8; ++run)
            cells[o][run] = {{spread[run][0] + 0.1 * o, spread[(run + o) % 8][1]}};
    }
    return cells;
}

} // namespace

// Over the designs: the own table, saved after the contributions, comes back at that step; with
// one datum corrected the same file is refused at the first row that differs, and so is the
// table of the design before, each leaving the screen, its road back and the file name as they
// were.
TEST_F(AnovaTableOwner, OwnTablesReadBackAndTablesOfOtherDataOrLayoutsAreRefused) {
    const std::vector<Design> designs = {
        {"repetitions", Kind::Measured, 0, 2, PorosityData, Porosity, 0, {}, {{0, 0, 0, 0, 36}}},
        {"outer factor",
         Kind::Measured,
         2,
         1,
         MeasuredExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {},
         {{1, 3, 0, 0, 20.5}}},
        {"split plot",
         Kind::Measured,
         0,
         2,
         {{{{2, 4}}, {{2, 2}}, {{3, 5}}, {{5, 5}}, {{6, 8}}, {{7, 9}}, {{9, 11}}, {{12, 10}}}},
         {"A", "B", "e", "C", "D", "e", "e"},
         1,
         {},
         {{0, 7, 0, 1, 11}}},
        {"varying repetitions",
         Kind::Measured,
         0,
         3,
         {{{{30.5, 31}},
           {{31.5, 32, 32.5}},
           {{30}},
           {{31.5, 32}},
           {{21, 21.5, 22}},
           {{20.5, 21}},
           {{21}},
           {{20.5, 21}}}},
         {"A", "B", "e", "C", "e", "e", "e"},
         0,
         {2, 3, 1, 2, 3, 2, 1, 2},
         {{0, 1, 0, 2, 33}}},
        {"classified counts",
         Kind::ClassifiedCounts,
         2,
         20,
         ClassExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {},
         {{0, 2, 0, 0, 8}, {0, 2, 1, 0, 9}}},
        {"multiple counted",
         Kind::MultipleCounted,
         2,
         2,
         CountExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {},
         {{1, 4, 2, 1, 5}}},
    };
    QString earlier;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Design &d = designs[i];
        SCOPED_TRACE(d.name);
        typeDesign(d);
        handOverDesign(d);
        ASSERT_FALSE(HasFatalFailure());
        runSteps();
        ASSERT_FALSE(HasFatalFailure());
        const Screen saved = seen();
        ASSERT_EQ(saved.states, Contributed);
        const QString own = path(QStringLiteral("own%1.txt").arg(i));
        saveAs(own);

        // One datum corrected: the old table is not this experiment's any more.
        backToData();
        ASSERT_FALSE(HasFatalFailure());
        for (const Datum &v : d.change)
            typeDatum(d, v);
        handOverDesign(d);
        ASSERT_FALSE(HasFatalFailure());
        const Screen handedOver = seen();
        platform::pressButton(frm6BS::instance().cmdGtougou);
        {
            SCOPED_TRACE("a datum corrected");
            expectRefusedAndNothingChanged(own, handedOver, q("この実験のデータでは"));
        }
        if (!earlier.isEmpty()) {
            SCOPED_TRACE("the design before");
            expectRefusedAndNothingChanged(earlier, handedOver, q("この実験のデータでは"));
        }

        // The data as they were: the own table comes back at its step, as it was saved.
        backToData();
        ASSERT_FALSE(HasFatalFailure());
        for (const Datum &v : d.change)
            typeDatum(d,
                      {v.outer, v.run, v.cls, v.sample, d.data[v.outer][v.run][v.cls][v.sample]});
        handOverDesign(d);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(open(own).isEmpty());
        EXPECT_EQ(seen(), saved);
        earlier = own;
    }
}

// The corrected datum of the porosity experiment: the table saved before the correction
// (St 1730.438, A **, B×D *) is refused after it (St 2140.438, A *) at the general mean,
// 163² / 16 = 1660.563 against 173² / 16 = 1870.563; the screen keeps its own table and next.
TEST_F(AnovaTableOwner, ATableSavedBeforeADatumWasCorrectedIsRefusedAfterIt) {
    const Design porosity{"porosity", Kind::Measured, 0, 2, PorosityData, Porosity};
    typeDesign(porosity);
    handOverDesign(porosity);
    ASSERT_FALSE(HasFatalFailure());
    runSteps();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cell(anovaRow(q("St")), 3), q("1730.438"));
    EXPECT_EQ(cell(anovaRow(q("A")), 6), q("**"));
    EXPECT_EQ(cell(anovaRow(q("BD")), 6), q("*"));
    const QString before = path(q("before.txt"));
    saveAs(before);

    backToData();
    ASSERT_FALSE(HasFatalFailure());
    typeDatum(porosity, {0, 0, 0, 0, 36});
    handOverDesign(porosity);
    ASSERT_FALSE(HasFatalFailure());
    runSteps();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cell(anovaRow(q("St")), 3), q("2140.438"));
    EXPECT_EQ(cell(anovaRow(q("A")), 6), q("*"));
    EXPECT_EQ(cell(anovaRow(q("BD")), 6), QString());
    const QString after = path(q("after.txt"));
    saveAs(after);
    const Screen corrected = seen();
    const QByteArray beforeBytes = fileBytesOf(before);
    EXPECT_EQ(open(before, true),
              QStringList{NotThisExperiment +
                          q("分散分析表の 2行 4列目（「(m)」の変動）は、ファイルでは「1660.563」、"
                            "この実験のデータでは「1870.563」です。")});
    EXPECT_EQ(seen(), corrected);
    // "上書き保存" still writes the file this table was saved to, not the refused one.
    QFile::remove(after);
    frm6BS::instance().mnuFileItem[2]->trigger();
    EXPECT_TRUE(QFile::exists(after));
    EXPECT_EQ(fileBytesOf(before), beforeBytes);
    pressNext();
}

// Tables of other experiments: the same plan with runs 5 and 6 = 30 35 / 20 21 (its general mean
// 263² / 16 = 4323.063), and the porosity data laid out as factors A to G, whose row C stands
// where this experiment has A×B.
TEST_F(AnovaTableOwner, TablesOfOtherExperimentsAreRefusedByTheirFirstForeignRow) {
    Design other{"other", Kind::Measured, 0, 2, PorosityData, Porosity};
    other.data[0][4] = {{30, 35}};
    other.data[0][5] = {{20, 21}};
    Design lettered{"A to G", Kind::Measured, 0,
                    2,        PorosityData,   {"A", "B", "C", "D", "E", "F", "G"}};
    const std::vector<std::pair<Design, const char *>> foreign = {
        {other, "分散分析表の 2行 4列目（「(m)」の変動）は、ファイルでは「4323.063」、この実験"
                "のデータでは「1660.563」です。"},
        {lettered, "分散分析表の 5行 2列目（「AB」の記号）は、ファイルでは「C」、この実験のデータ"
                   "では「AB」です。"},
    };
    const Design porosity{"porosity", Kind::Measured, 0, 2, PorosityData, Porosity};
    for (const auto &[design, says] : foreign) {
        SCOPED_TRACE(design.name);
        typeDesign(design);
        handOverDesign(design);
        ASSERT_FALSE(HasFatalFailure());
        runSteps();
        ASSERT_FALSE(HasFatalFailure());
        const QString file = path(QString::fromUtf8(design.name) + q(".txt"));
        saveAs(file);

        typeDesign(porosity);
        handOverDesign(porosity);
        ASSERT_FALSE(HasFatalFailure());
        runSteps();
        ASSERT_FALSE(HasFatalFailure());
        const Screen own = seen();
        EXPECT_EQ(open(file, true), QStringList{NotThisExperiment + q(says)});
        EXPECT_EQ(seen(), own);
    }
}

// A table whose evaluation marked no factor (only the general mean) is the same table before and
// after the contributions: saved after them, it comes back there with next on, with or without a
// mark the user put on afterwards, and next leads on. With and without an outer factor.
TEST_F(AnovaTableOwner, ATableContributedWithoutAFactorMarkComesBackWithNextOn) {
    for (const int outerLevels : {0, 2}) {
        SCOPED_TRACE(outerLevels);
        const Design flat{
            "no effects", Kind::Measured, outerLevels, 2, spreadWithoutEffects(outerLevels),
            Porosity};
        typeDesign(flat);
        handOverDesign(flat);
        ASSERT_FALSE(HasFatalFailure());
        runSteps();
        ASSERT_FALSE(HasFatalFailure());
        for (int r = 2; r < 50; ++r)
            ASSERT_EQ(cell(r, 6), QString()) << "row " << r << " is marked";
        ASSERT_EQ(cell(1, 6).isEmpty(), false) << "the general mean is marked";
        const QString unmarked = path(q("unmarked.txt"));
        saveAs(unmarked);
        const Screen saved = seen();
        ASSERT_EQ(saved.states, Contributed);
        markByHand(anovaRow(q("A")));
        ASSERT_FALSE(HasFatalFailure());
        const QString marked = path(q("marked.txt"));
        saveAs(marked);
        const Screen savedMarked = seen();

        for (const auto &[file, expected] :
             {std::pair{unmarked, saved}, std::pair{marked, savedMarked}}) {
            backToData();
            ASSERT_FALSE(HasFatalFailure());
            handOverDesign(flat);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(open(file).isEmpty());
            EXPECT_EQ(seen(), expected);
        }
        pressNext();
    }
}
// A table shown for reading from a later screen opens no file: the porosity plan pooled and
// saved, then evaluated to A1 + B1D1 = 21.19 ± 5.98 (porosity_estimate.py); its table viewed from
// the evaluation screen offers neither "開く" nor the open button, and a try of either asks for
// no file and changes nothing, the evaluation's estimate included. The view's close, and the
// evaluation screen's back while the view is open, give the working table its open again. The
// same holds for the views of the confirmation screen: the table, and the evaluation screen.
TEST_F(AnovaTableOwner, AScreenShownForReadingOpensNoFile) {
    const Design porosity{"porosity", Kind::Measured, 0, 2, PorosityData, Porosity};
    typeDesign(porosity);
    handOverDesign(porosity);
    ASSERT_FALSE(HasFatalFailure());
    frm6BS &table = frm6BS::instance();
    platform::pressButton(table.cmdGtougou);
    const QString pooled = path(q("pooled.txt"));
    saveAs(pooled);
    platform::pressButton(table.cmdFhyouka);
    platform::pressButton(table.cmdKiyo);
    const Screen contributed = seen();
    ASSERT_EQ(contributed.states, Contributed);

    frm7KandS &evaluation = frm7KandS::instance();
    const auto estimate = [&] {
        pressNext();
        ASSERT_FALSE(HasFatalFailure());
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(evaluation.Command5);
        for (const char *label : {"A1", "B1D1"}) {
            platform::Grid &grid = levelGrid();
            int row = -1;
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.TextMatrix(r, 0) == q(label))
                    row = r;
            ASSERT_GT(row, 0) << label;
            const QPoint at(grid.ColPos(1) / 15 + grid.ColWidth(1) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at - grid.viewport()->pos());
        }
        platform::pressButton(evaluation.Command3);
        platform::pressButton(evaluation.Command2);
        shownBefore = dialogs.boxes().size();
        ASSERT_EQ(evaluation.flxGridKs->TextMatrix(1, 0), q("21.19"));
        ASSERT_EQ(evaluation.flxGridKs->TextMatrix(1, 1), q("5.98"));
    };
    // "開く" and the open button of a screen shown for reading: not offered, and tried anyway,
    // no file dialog and no change.
    const auto opensNothing = [&](QAction *open, platform::Toolbar *toolbar,
                                  const std::function<QStringList()> &picture) {
        EXPECT_FALSE(open->isEnabled());
        EXPECT_FALSE(toolbar->button(q("OPEN"))->isEnabled());
        const QStringList before = picture();
        const std::size_t asked = dialogs.files().size();
        dialogs.answerFile(pooled);
        open->trigger();
        QTest::mouseClick(toolbar->button(q("OPEN")), Qt::LeftButton);
        EXPECT_EQ(dialogs.files().size(), asked);
        dialogs.dropUnusedAnswers();
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(evaluation.flxGridKs->TextMatrix(1, 0), q("21.19"));
    };
    const auto tablePicture = [&] {
        QStringList texts;
        for (const QStringList &row : seen().cells)
            texts << row.join(u'|');
        return texts;
    };
    estimate();
    ASSERT_FALSE(HasFatalFailure());

    // 表示 > 分散分析表 of the evaluation screen.
    evaluation.formVewItem[0]->trigger();
    ASSERT_TRUE(table.visible());
    opensNothing(table.mnuFileItem[1], table.Toolbar2, tablePicture);
    table.mnuViewItem[4]->trigger();
    EXPECT_TRUE(table.mnuFileItem[1]->isEnabled());
    EXPECT_TRUE(table.Toolbar2->button(q("OPEN"))->isEnabled());

    // Back from the evaluation screen while its view of the table is open: the table is the
    // working screen again, at its contributions, with its open.
    evaluation.formVewItem[0]->trigger();
    platform::pressButton(evaluation.cmdBack);
    ASSERT_TRUE(table.visible());
    EXPECT_EQ(seen(), contributed);
    EXPECT_TRUE(table.cmdBack->isEnabled());
    EXPECT_TRUE(table.mnuFileItem[1]->isEnabled());
    EXPECT_TRUE(table.Toolbar2->button(q("OPEN"))->isEnabled());

    // The confirmation screen's views of the table and of the evaluation screen.
    estimate();
    ASSERT_FALSE(HasFatalFailure());
    platform::pressButton(evaluation.Command1);
    frm8Kk &confirmation = frm8Kk::instance();
    ASSERT_TRUE(confirmation.visible());
    confirmation.formVewItem[0]->trigger();
    ASSERT_TRUE(table.visible());
    opensNothing(table.mnuFileItem[1], table.Toolbar2, tablePicture);
    table.mnuViewItem[4]->trigger();
    ASSERT_TRUE(confirmation.visible());
    confirmation.formVewItem[1]->trigger();
    ASSERT_TRUE(evaluation.visible());
    opensNothing(evaluation.mnuFileItem[1], evaluation.Toolbar2, [&] {
        QStringList texts;
        for (platform::Grid *grid : {evaluation.flxGrid.data(), evaluation.flxGridS.data(),
                                     evaluation.flxGridKs.data(), evaluation.flxGridKomeH.data()})
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    texts << grid->TextMatrix(r, c);
        return texts;
    });
    evaluation.formVewItem[5]->trigger();
    EXPECT_TRUE(confirmation.visible());
    EXPECT_TRUE(evaluation.mnuFileItem[1]->isEnabled());
    EXPECT_TRUE(evaluation.Toolbar2->button(q("OPEN"))->isEnabled());
    EXPECT_EQ(dialogs.boxes().size(), shownBefore) << dialogs.boxTexts().join('\n').toStdString();
}
