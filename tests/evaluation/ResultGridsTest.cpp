#include "evaluation/EvaluationRoadSupport.h"

#include "datainput/RecordingTarget.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "results/frm8Kk.h"

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

// Every row and column the result grids hold, on the screen and on the page, from the smallest
// designs of the multi-value kinds to the largest the specification accepts (20 classes, 36
// outer levels): the data typed, analysed, A1 C1 picked and averaged on the evaluation screen,
// then handed to the confirmation screen for the limits of N = 2 runs at R1. On the screen every
// estimate row is reached by scrolling and every text fits its column; on the printed pages every
// estimate row and limit stands whole inside its rules. The figures come from
// result_grid_figures.py, which works the analysis and the limits by its own route (for the
// classified measured shares, their estimates).
//
// The design: A on column 1, C on column 4, the other columns pooled into the error; with an outer
// factor R × A and R × C pooled by hand into the outer error; A, C and R starred by hand where the
// F test leaves them.
namespace {

using Kind = DataSpec::Kind;

constexpr int ConfirmationRuns = 2;

// --- The figures worked apart ------------------------------------------------------------------

struct Figures {
    struct Row {
        int outer;
        int cls;
        QString estimate;
        QString limit;
    };
    std::vector<Row> estimates;
    std::vector<std::pair<QString, QString>> runs; // per class at R1: the estimate, N-run limit
    std::vector<std::pair<QString, QString>> old;  // per class: A2 C2 at R1, estimate and limit
};

Figures figuresOf(int classes, int outer, bool shares = false) {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tests/evaluation/result_grid_figures.txt"));
    Figures figures;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return figures;
    QTextStream in(&file);
    bool inCase = false;
    while (!in.atEnd()) {
        const QStringList items = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (items.isEmpty())
            continue;
        if (items[0] == QStringLiteral("case") || items[0] == QStringLiteral("shares"))
            inCase = (items[0] == QStringLiteral("shares")) == shares && items.size() == 3 &&
                     items[1].toInt() == classes && items[2].toInt() == outer;
        else if (inCase && items[0] == QStringLiteral("est") && items.size() >= 4)
            figures.estimates.push_back({items[1].toInt(), items[2].toInt(), items[3],
                                         items.size() > 4 ? items[4] : QString()});
        else if (inCase && items[0] == QStringLiteral("runs") && items.size() == 4)
            figures.runs.emplace_back(items[2], items[3]);
        else if (inCase && items[0] == QStringLiteral("old") && items.size() == 4)
            figures.old.emplace_back(items[2], items[3]);
    }
    return figures;
}

// The data of result_grid_figures.py: A1 is runs 1-4, C1 the odd runs (counted from 1).
int multipleValue(int outer, int run, int cls) {
    const bool a1 = run < 4;
    const bool c1 = run % 2 == 0;
    return 10 + 3 * cls + (a1 ? 6 : 0) + (c1 ? 3 : 0) + outer % 4 +
           (5 * run + 3 * cls + 7 * outer) % 4 + (run * run + cls) % 3;
}

// Shares of a sample add up to at most 100 %: five units of 100 / classes at the most. The
// last two terms vary from run to run and from outer level to outer level.
int shareValue(int classes, int outer, int run, int cls) {
    const int unit = std::max(1, 100 / classes / 5);
    return unit * (1 + (run < 4 ? 1 : 0) + (run % 2 == 0 ? 1 : 0) +
                   ((run * run + cls) % 3 == 0 ? 1 : 0) + (5 * run + 3 * cls + 7 * outer) % 2);
}

// --- What the user sees on a grid ----------------------------------------------------------------

// Texts of the rows first..last (and the fixed rows) wider than the column that holds them.
QStringList cutTexts(const platform::Grid &grid, int last) {
    QStringList cut;
    const QFontMetrics metrics(grid.font());
    for (int r = 0; r <= last && r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString text = grid.TextMatrix(r, c);
            // Three pixels of padding either side, as the grid draws a cell's text.
            if (!text.isEmpty() && grid.ColWidth(c) > 0 &&
                metrics.horizontalAdvance(text) + 6 > grid.ColWidth(c) / 15)
                cut << QStringLiteral("%1(%2,%3) \"%4\"")
                           .arg(grid.objectName())
                           .arg(r)
                           .arg(c)
                           .arg(text);
        }
    return cut;
}

// Rows first..last that scrolling cannot bring wholly into view, with the grid's first column of
// data beside them.
QList<int> unreachableRows(platform::Grid &grid, int first, int last) {
    QList<int> missing;
    const int col = grid.FixedCols() < grid.Cols() ? grid.FixedCols() : 0;
    for (int r = first; r <= last; ++r) {
        grid.ShowCell(r, col);
        if (!grid.RowIsVisible(r) || !grid.ColIsVisible(col))
            missing << r;
    }
    grid.setTopRow(grid.FixedRows());
    return missing;
}

// --- What the user reads on paper ----------------------------------------------------------------

// The printed tables read back as the user reads them. A heading row is a row of texts that
// `isHeading` accepts; its columns lie between the vertical rules that cross it, each named by
// the heading text in it ("" for an empty heading); the rows below it down to the table's last
// rule give each column's text.
using PaperRow = QMap<QString, QString>;

std::vector<PaperRow> paperRows(const RecordingTarget &paper,
                                const std::function<bool(const QStringList &)> &isHeading) {
    using Op = RecordingTarget::Op;
    std::map<std::pair<int, long>, std::vector<Op>> rows;
    for (const Op &op : paper.texts())
        rows[{op.page, std::lround(op.a.y())}].push_back(op);
    std::vector<PaperRow> found;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QStringList texts;
        for (const Op &op : it->second)
            texts << op.text;
        if (!isHeading(texts))
            continue;
        const int page = it->first.first;
        const double y = static_cast<double>(it->first.second);
        std::vector<double> edges;
        double bottom = y;
        for (const Op &line : paper.lines(page)) {
            if (line.a.x() != line.b.x())
                continue;
            const double top = std::min(line.a.y(), line.b.y());
            const double end = std::max(line.a.y(), line.b.y());
            if (y < top || y > end)
                continue;
            edges.push_back(line.a.x());
            bottom = std::max(bottom, end);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        const auto columnOf = [&edges](const Op &op) {
            const double middle = op.a.x() + op.width / 2;
            for (std::size_t i = 0; i + 1 < edges.size(); ++i)
                if (middle > edges[i] && middle < edges[i + 1])
                    return static_cast<int>(i);
            return -1;
        };
        QStringList names;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i)
            names << QString();
        for (const Op &op : it->second)
            if (const int c = columnOf(op); c >= 0)
                names[c] = op.text;
        for (auto body = std::next(it); body != rows.end(); ++body) {
            if (body->first.first != page || body->first.second >= bottom)
                break;
            PaperRow row;
            for (const Op &op : body->second)
                if (const int c = columnOf(op); c >= 0)
                    row[names[c]] = op.text;
            found.push_back(row);
        }
    }
    return found;
}

bool holds(const QStringList &texts, const QString &wanted) {
    return texts.contains(wanted);
}

// --- The road ------------------------------------------------------------------------------------

class ResultGrids : public EvaluationRoadFixture {
protected:
    // The data typed and analysed, the pooling and stars set, the evaluation screen started.
    void analyse(Kind kind, int classes, int outer, const std::vector<const char *> &columns,
                 const std::vector<const char *> &pooledInner = {}, bool compareOldLevels = false) {
        startAfresh();
        frm5DBf &screen = openDataScreen({kind, classes, outer, 1, false, true, compareOldLevels});
        assignColumns(columns);
        const int levels = std::max(outer, 1);
        for (int o = 0; o < levels; ++o)
            for (int run = 0; run < 8; ++run)
                for (int k = 0; k < classes; ++k) {
                    const int value = kind == Kind::MeasuredShares ? shareValue(classes, o, run, k)
                                                                   : multipleValue(o, run, k);
                    screen.grid()->setTextMatrix(
                        run + 2, static_cast<int>(basKRBnRui::DataColumn(o + 1, 1, k + 1)),
                        QString::number(value));
                }
        handOver(screen);
        if (HasFatalFailure())
            return;
        std::vector<const char *> pooled = pooledInner;
        if (outer > 0)
            for (const char *symbol : {"RA", "RB", "RC", "RD"})
                pooled.push_back(symbol);
        frm6BS::instance().optMarutuika->setValue(true);
        for (const char *symbol : pooled) {
            const int row = anovaRow(QString::fromUtf8(symbol));
            if (row > 0 && cell(row, 8).isEmpty())
                clickTableCell(row, 8);
        }
        runSteps();
        if (HasFatalFailure())
            return;
        for (const char *factor : {"A", "C", "R"}) {
            const int row = anovaRow(QString::fromUtf8(factor));
            if (row > 0 && cell(row, 6).isEmpty())
                markByHand(row);
        }
        pressNext();
        if (HasFatalFailure())
            return;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm7KandS::instance().Command5);
        shownBefore = dialogs.boxes().size();
    }

    // A click on a value of the level's row, or on its label.
    void pick(const char *label, bool onLabel = false) {
        platform::Grid &grid = *frm7KandS::instance().flxGrid;
        int row = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == QString::fromUtf8(label))
                row = r;
        ASSERT_GT(row, 0) << label;
        grid.ShowCell(row, 0);
        int col = grid.FixedCols();
        while (grid.ColWidth(col) == 0)
            ++col;
        if (onLabel)
            col = 0;
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    }

    // A1 and C1 picked, the selection completed and the process averages computed.
    void estimateA1C1() {
        frm7KandS &screen = frm7KandS::instance();
        pick("A1");
        pick("C1");
        platform::pressButton(screen.Command3);
        platform::pressButton(screen.Command2);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
    }

    // Next to the confirmation screen; R1 chosen, N (and, with old levels, the actual field
    // values) typed and "計算" pressed.
    frm8Kk &confirmAtR1(int outer) {
        platform::pressButton(frm7KandS::instance().Command1);
        frm8Kk &confirmation = frm8Kk::instance();
        EXPECT_TRUE(confirmation.visible());
        if (outer > 0)
            platform::pressButton(confirmation.cmdRsentaku);
        confirmation.Text1->setText(QString::number(ConfirmationRuns));
        if (!confirmation.flxGridHonto->isHidden())
            for (int c = 1; c < confirmation.flxGridHonto->Cols(); ++c)
                confirmation.flxGridHonto->setTextMatrix(1, c, QStringLiteral("5"));
        platform::pressButton(confirmation.Command1);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
        return confirmation;
    }

    // What the new-level grids show, row for row: outer level (1 without one), class group,
    // estimate and limit.
    static std::vector<Figures::Row> shownEstimates(int classes, int outer) {
        frm7KandS &screen = frm7KandS::instance();
        std::vector<Figures::Row> rows;
        for (int o = 1; o <= std::max(outer, 1); ++o)
            for (int k = 1; k <= classes; ++k) {
                const int r = (o - 1) * classes + k;
                rows.push_back(
                    {o, k, screen.flxGridKs->TextMatrix(r, 0), screen.flxGridKs->TextMatrix(r, 1)});
            }
        return rows;
    }

    // The same rows read from the printed new-level table, the outer level carried down from the
    // row that names it.
    static std::vector<Figures::Row> printedEstimates(const RecordingTarget &paper, bool outer) {
        std::vector<Figures::Row> rows;
        int level = 1;
        static const QRegularExpression number(QStringLiteral("(\\d+)"));
        for (const PaperRow &row : paperRows(paper, [](const QStringList &texts) {
                 return holds(texts, QStringLiteral("工程平均")) &&
                        holds(texts, QStringLiteral("新旧の別"));
             })) {
            if (outer && !row.value(QStringLiteral("Ｒ")).isEmpty())
                level = number.match(row.value(QStringLiteral("Ｒ"))).captured(1).toInt();
            const QString group = row.value(QStringLiteral("組"));
            if (group.isEmpty())
                continue;
            rows.push_back({level, number.match(group).captured(1).toInt(),
                            row.value(QStringLiteral("工程平均")),
                            row.value(QStringLiteral("信頼限界(±)"))});
        }
        return rows;
    }
};

bool operator==(const Figures::Row &a, const Figures::Row &b) {
    return std::tie(a.outer, a.cls, a.estimate, a.limit) ==
           std::tie(b.outer, b.cls, b.estimate, b.limit);
}

std::ostream &operator<<(std::ostream &out, const Figures::Row &row) {
    return out << "R" << row.outer << " " << row.cls << "組 " << row.estimate.toStdString() << " ± "
               << row.limit.toStdString();
}

// --- The experiment of the report ------------------------------------------------------------

// Multiple measured values in two classes, an outer factor R of two levels, A B e C e e D, one
// sample a run; B, D and R × every column pooled with the errors. A1 C1 picked, "新水準選択完了",
// "工程平均": all four estimate rows (R × classes) and every term column stand whole on the
// screen without scrolling, and on the page. The old levels A2 C2 at R1 then bring the
// confirmation screen's first section to three rows (旧水準R1, R1, R2), all shown whole and
// printed.
TEST_F(ResultGrids, TheReportedExperimentShowsAndPrintsEveryRowOfItsGrids) {
    analyse(Kind::MultipleMeasured, 2, 2, {"A", "B", "e", "C", "e", "e", "D"}, {"B", "D"}, true);
    ASSERT_FALSE(HasFatalFailure());
    estimateA1C1();
    frm7KandS &screen = frm7KandS::instance();
    const Figures figures = figuresOf(2, 2);
    const std::vector<Figures::Row> shown = shownEstimates(2, 2);
    EXPECT_EQ(shown, figures.estimates);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3], (Figures::Row{2, 2, QStringLiteral("26.16"), QStringLiteral("1.61")}));
    for (platform::Grid *grid : {screen.flxGridS.data(), screen.flxGridKs.data()}) {
        EXPECT_EQ(grid->TopRow(), 1);
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(grid->RowIsVisible(r)) << grid->objectName().toStdString() << " " << r;
    }
    // The picked terms, the outer-level mean and the grand mean, and both estimate columns.
    for (int c = 0; c < screen.flxGridS->Cols() && !screen.flxGridS->TextMatrix(0, c).isEmpty();
         ++c)
        EXPECT_TRUE(screen.flxGridS->ColIsVisible(c))
            << screen.flxGridS->TextMatrix(0, c).toStdString();
    for (int c = 0; c < 2; ++c)
        EXPECT_TRUE(screen.flxGridKs->ColIsVisible(c));
    EXPECT_EQ(cutTexts(*screen.flxGridS, 4) + cutTexts(*screen.flxGridKs, 4), QStringList());

    RecordingTarget paper;
    ASSERT_TRUE(screen.Smartprint(paper).done());
    EXPECT_EQ(paper.textsAcrossRules(), QStringList());
    EXPECT_EQ(printedEstimates(paper, true), shown);

    // The old levels at R1, then the confirmation screen.
    platform::pressButton(screen.Check1);
    platform::pressButton(screen.cmdRsentaku);
    pick("A2", true);
    pick("C2", true);
    platform::pressButton(screen.Command4);
    platform::pressButton(screen.Command2);
    EXPECT_EQ(dialogs.boxes().size(), shownBefore) << dialogs.boxTexts().join('\n').toStdString();
    QStringList old, expectedOld;
    for (int k = 1; k <= 2; ++k) {
        old << screen.flxGridKr->TextMatrix(k, 0) << screen.flxGridKr->TextMatrix(k, 1);
        expectedOld << figures.old[static_cast<std::size_t>(k - 1)].first
                    << figures.old[static_cast<std::size_t>(k - 1)].second;
    }
    EXPECT_EQ(old, expectedOld);
    RecordingTarget oldPaper;
    ASSERT_TRUE(screen.Smartprint(oldPaper).done());
    EXPECT_TRUE(oldPaper.text(QStringLiteral("旧水準の工程平均　外側因子 R1")))
        << "the page names the outer level the old levels stand at";

    frm8Kk &confirmation = confirmAtR1(2);
    platform::Grid &averages = *confirmation.flxGrid8;
    QStringList labels;
    for (int r = 1; r <= 3; ++r) {
        labels << averages.TextMatrix(r, 0);
        EXPECT_TRUE(averages.RowIsVisible(r)) << r;
    }
    EXPECT_EQ(labels, (QStringList{"旧水準R1", "R1", "R2"}));
    EXPECT_EQ(averages.TextMatrix(3, 2), QStringLiteral("26.16"));
    EXPECT_EQ(cutTexts(averages, 3), QStringList());
    RecordingTarget summaryPaper;
    ASSERT_TRUE(confirmation.Smartprint(summaryPaper).done());
    EXPECT_EQ(summaryPaper.textsAcrossRules(), QStringList());
    std::vector<QStringList> printed;
    for (const PaperRow &row : paperRows(summaryPaper, [](const QStringList &texts) {
             return texts == QStringList{QStringLiteral("1組"), QStringLiteral("2組")};
         }))
        printed.push_back({row.value(QString()), row.value(QStringLiteral("1組")),
                           row.value(QStringLiteral("2組"))});
    ASSERT_EQ(printed.size(), 3u);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(printed[static_cast<std::size_t>(r - 1)],
                  (QStringList{averages.TextMatrix(r, 0), averages.TextMatrix(r, 1),
                               averages.TextMatrix(r, 2)}));
}

// --- The table over kinds, classes and outer levels
// -----------------------------------------------

class ResultGridsOfDesign : public ResultGrids,
                            public ::testing::WithParamInterface<std::tuple<Kind, int, int>> {};

TEST_P(ResultGridsOfDesign, EveryEstimateRowAndLimitStandsWholeOnScreenAndPage) {
    const auto [kind, classes, outer] = GetParam();
    analyse(kind, classes, outer, {"A", "e", "e", "C", "e", "e", "e"});
    ASSERT_FALSE(HasFatalFailure());
    estimateA1C1();
    frm7KandS &screen = frm7KandS::instance();
    const int written = classes * std::max(outer, 1);

    // The screen: every estimate and limit there, each row brought wholly into view by
    // scrolling, and no text of a result grid wider than its column.
    const std::vector<Figures::Row> shown = shownEstimates(classes, outer);
    for (const Figures::Row &row : shown)
        ASSERT_TRUE(!row.estimate.isEmpty() && !row.limit.isEmpty()) << row;
    EXPECT_EQ(unreachableRows(*screen.flxGridKs, 1, written), QList<int>());
    EXPECT_EQ(unreachableRows(*screen.flxGridS, 1, written), QList<int>());
    QStringList cut;
    for (const platform::Grid *grid : {screen.flxGridS.data(), screen.flxGridKs.data()})
        cut << cutTexts(*grid, written);
    int levelRows = 0;
    while (!screen.flxGrid->TextMatrix(levelRows + 1, 0).isEmpty())
        ++levelRows;
    cut << cutTexts(*screen.flxGrid, levelRows);
    EXPECT_EQ(cut, QStringList());
    for (const platform::Grid *grid :
         {screen.flxGrid.data(), screen.flxGridS.data(), screen.flxGridKs.data()})
        EXPECT_TRUE(grid->WholeCellsOnly()) << grid->objectName().toStdString();

    // The figures as result_grid_figures.py works them: every estimate and limit of the
    // multiple kinds, the estimates of the shares.
    const bool shares = kind == Kind::MeasuredShares;
    const Figures figures = figuresOf(classes, outer, shares);
    ASSERT_EQ(figures.estimates.size(), static_cast<std::size_t>(written));
    if (shares) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].estimate, figures.estimates[i].estimate) << shown[i];
    } else {
        EXPECT_EQ(shown, figures.estimates);
    }

    // The page: the same rows in the same order, every text inside its rules.
    RecordingTarget paper;
    ASSERT_TRUE(screen.Smartprint(paper).done());
    EXPECT_EQ(paper.endDocs, 1);
    EXPECT_EQ(paper.textsAcrossRules(), QStringList());
    EXPECT_EQ(printedEstimates(paper, outer > 0), shown);

    // The confirmation screen: every outer level's estimates, and the limits for N runs at R1.
    frm8Kk &confirmation = confirmAtR1(outer);
    platform::Grid &averages = *confirmation.flxGrid8;
    const int levels = std::max(outer, 1);
    std::vector<QStringList> summary;
    for (int o = 1; o <= levels; ++o) {
        QStringList values;
        for (int k = 1; k <= classes; ++k)
            values << averages.TextMatrix(o + 1, k);
        summary.push_back(values);
        QStringList expected;
        for (int k = 1; k <= classes; ++k)
            expected << shown[static_cast<std::size_t>((o - 1) * classes + k - 1)].estimate;
        EXPECT_EQ(values, expected) << "R" << o;
    }
    EXPECT_EQ(unreachableRows(averages, 2, levels + 1), QList<int>());
    QStringList limitsShown;
    for (int k = 1; k <= classes; ++k)
        limitsShown << confirmation.flxGridShinRai->TextMatrix(1, 2 * k - 1)
                    << confirmation.flxGridShinRai->TextMatrix(1, 2 * k);
    if (kind != Kind::MeasuredShares) {
        QStringList expected;
        for (const auto &[estimate, limit] : figures.runs)
            expected << estimate << QStringLiteral("±") + limit;
        EXPECT_EQ(limitsShown, expected);
    }
    QStringList cutSummary;
    for (const platform::Grid *grid :
         {confirmation.flxGrid8.data(), confirmation.flxGridShinRai.data()}) {
        cutSummary << cutTexts(*grid, grid->Rows() - 1);
        EXPECT_TRUE(grid->WholeCellsOnly()) << grid->objectName().toStdString();
    }
    EXPECT_EQ(cutSummary, QStringList());

    // Its pages: every outer level's row with every class group, and the limits, whole.
    RecordingTarget summaryPaper;
    ASSERT_TRUE(confirmation.Smartprint(summaryPaper).done());
    EXPECT_EQ(summaryPaper.textsAcrossRules(), QStringList());
    static const QRegularExpression groupHeading(QStringLiteral("^\\d+組$"));
    std::map<QString, QStringList> printed;
    for (const PaperRow &row : paperRows(summaryPaper, [](const QStringList &texts) {
             return std::any_of(texts.begin(), texts.end(),
                                [](const QString &t) { return groupHeading.match(t).hasMatch(); });
         }))
        for (int k = 1; k <= classes; ++k)
            if (const QString heading = QStringLiteral("%1組").arg(k); row.contains(heading))
                printed[row.value(QString())] << row.value(heading);
    for (int o = 1; o <= levels; ++o) {
        const QString label = outer > 0 ? QStringLiteral("R%1").arg(o) : QStringLiteral("新水準");
        EXPECT_EQ(printed[label], summary[static_cast<std::size_t>(o - 1)]) << label.toStdString();
    }
    static const QRegularExpression limitHeading(QStringLiteral("^\\d+組 (工程平均|信頼限界)$"));
    QStringList limitsPrinted;
    for (const PaperRow &row : paperRows(summaryPaper, [](const QStringList &texts) {
             return std::any_of(texts.begin(), texts.end(),
                                [](const QString &t) { return limitHeading.match(t).hasMatch(); });
         }))
        for (int k = 1; k <= classes; ++k)
            for (const QString &heading :
                 {QStringLiteral("%1組 工程平均").arg(k), QStringLiteral("%1組 信頼限界").arg(k)})
                if (row.contains(heading))
                    limitsPrinted << row.value(heading);
    EXPECT_EQ(limitsPrinted, limitsShown);
}

std::string designName(const ::testing::TestParamInfo<std::tuple<Kind, int, int>> &info) {
    const auto [kind, classes, outer] = info.param;
    const char *name = kind == Kind::MultipleMeasured  ? "MultipleMeasured"
                       : kind == Kind::MultipleCounted ? "MultipleCounted"
                                                       : "MeasuredShares";
    return std::string(name) + std::to_string(classes) + "Classes" +
           (outer > 0 ? std::to_string(outer) + "OuterLevels" : "NoOuterFactor");
}

INSTANTIATE_TEST_SUITE_P(
    MultipleKinds, ResultGridsOfDesign,
    ::testing::Combine(::testing::Values(Kind::MultipleMeasured, Kind::MultipleCounted),
                       ::testing::Values(2, 3, 20), ::testing::Values(0, 2, 36)),
    designName);
// Classified measured values are a multi-value kind from three classes on.
INSTANTIATE_TEST_SUITE_P(MeasuredShares, ResultGridsOfDesign,
                         ::testing::Combine(::testing::Values(Kind::MeasuredShares),
                                            ::testing::Values(3, 20), ::testing::Values(0, 2, 36)),
                         designName);

} // namespace
