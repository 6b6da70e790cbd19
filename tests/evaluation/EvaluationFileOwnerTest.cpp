#include "evaluation/EvaluationRoadSupport.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "multivalue/basKRBnRui.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"
#include "results/frm8Kk.h"
#include "shell/basCmdBack.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

#include <functional>
#include <map>
#include <vector>

// An evaluation file belongs to the experiment it was saved from. On a screen whose level tables
// an analysis handed over, a file is read only when every term names a level of these tables (or
// one of their means) and carries the value this experiment's data give, to the digits the file
// shows; otherwise it is refused, naming the first term that differs, and nothing on the screen
// changes. Own files of every design come back as they were saved.
namespace {

using namespace outerfactorexamples;

using Kind = DataSpec::Kind;

// The level of column c (0 to 6) of the L8 array at run i (0 to 7): 1 or 2.
int arrayLevel(int run, int column) {
    static const int bits[7] = {4, 2, 6, 1, 5, 3, 7};
    return __builtin_popcount(run & bits[column]) % 2 + 1;
}

// Two values a run: 20, 3 more where column 1 stands at level 1, 2 more where column 6 does, and
// a spread within the run that no column sees. Columns 2 to 5 and 7 carry nothing.
Cells columnsOneAndSix() {
    const double spread[8] = {0.3, -0.2, 0.1, -0.4, 0.2, 0.05, -0.1, 0.3};
    Cells cells(1, std::vector<std::vector<std::vector<double>>>(8));
    for (int run = 0; run < 8; ++run) {
        const double y = 20 + (arrayLevel(run, 0) == 1 ? 3 : 0) + (arrayLevel(run, 5) == 1 ? 2 : 0);
        cells[0][run] = {{y + spread[run], y - spread[run]}};
    }
    return cells;
}

// Two repetitions a run.
const Cells TwoRepetitions = {
    {{{2, 4}}, {{2, 2}}, {{3, 5}}, {{5, 5}}, {{6, 8}}, {{7, 9}}, {{9, 11}}, {{12, 10}}}};

// An experiment as the user sets it up, and the levels picked on its evaluation screen.
struct Design {
    const char *name;
    Kind kind;
    int outerLevels;
    int samples;
    Cells data;
    std::vector<const char *> columns;
    int splitPattern = 0; // presses of the split-pattern button; 0: no split plot
    std::vector<const char *> newPicks;
    std::vector<const char *> oldPicks; // at the first outer level
    std::vector<const char *> marked;   // marked by hand where the F test left them
};

class EvaluationFileOwner : public EvaluationRoadFixture {
protected:
    // The data typed and analysed, the design's factors marked, the evaluation screen started
    // (or left at "始めます").
    void analyse(const Design &d, bool start = true) {
        startAfresh();
        const bool multi = d.kind == Kind::MultipleCounted || d.kind == Kind::MultipleMeasured ||
                           d.kind == Kind::MeasuredShares;
        const int classes = static_cast<int>(d.data[0][0].size());
        frm5DBf &screen = openDataScreen(
            {d.kind, classes > 1 ? classes : 0, d.outerLevels, d.samples, false, multi, true});
        assignColumns(d.columns);
        if (d.splitPattern > 0) {
            basBnksDeclare::SplitPlotOn();
            for (int i = 0; i < d.splitPattern; ++i)
                platform::pressButton(frm3Ck::instance().Command3);
        }
        const int levels = std::max(d.outerLevels, 1);
        for (int o = 0; o < levels; ++o)
            for (int run = 0; run < 8; ++run)
                for (int k = 0; k < classes; ++k)
                    for (int s = 0; s < static_cast<int>(d.data[o][run][k].size()); ++s) {
                        const QString text = QString::number(d.data[o][run][k][s], 'g', 15);
                        const int column =
                            multi ? static_cast<int>(basKRBnRui::DataColumn(o + 1, s + 1, k + 1))
                                  : o * basDateInput::BlockWidth() + (classes > 1 ? k : s) + 1;
                        screen.grid()->setTextMatrix(run + 2, column, text);
                    }
        handOver(screen);
        if (HasFatalFailure())
            return;
        if (d.outerLevels > 0) {
            frm6BS::instance().optMarutuika->setValue(true);
            for (const char *pooled : {"RA", "RC"})
                if (const int row = anovaRow(pooled); row > 0)
                    clickTableCell(row, 8);
        }
        runSteps();
        if (HasFatalFailure())
            return;
        for (const char *factor : d.marked) {
            const int row = anovaRow(factor);
            ASSERT_GT(row, 0) << factor;
            if (cell(row, 6).isEmpty())
                markByHand(row);
            if (HasFatalFailure())
                return;
        }
        pressNext();
        if (HasFatalFailure())
            return;
        if (start) {
            dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(frm7KandS::instance().Command5);
        }
        shownBefore = dialogs.boxes().size();
    }

    void pick(const char *label) {
        platform::Grid &grid = levelGrid();
        int row = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == q(label))
                row = r;
        ASSERT_GT(row, 0) << label;
        if (!grid.RowIsVisible(row))
            grid.setTopRow(row);
        const QPoint inGrid(grid.ColPos(1) / 15 + grid.ColWidth(1) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << label << ": " << dialogs.boxTexts().join('\n').toStdString();
    }

    // The picks of the design, completed, new levels and (at the first outer level) old ones.
    void pickAndComplete(const Design &d) {
        frm7KandS &screen = frm7KandS::instance();
        for (const char *label : d.newPicks) {
            pick(label);
            if (HasFatalFailure())
                return;
        }
        platform::pressButton(screen.Command3);
        platform::pressButton(screen.Command2);
        if (!d.oldPicks.empty()) {
            platform::pressButton(screen.Check1);
            if (mdlDeclare::OuterFactorDf > 0)
                platform::pressButton(screen.cmdRsentaku);
            for (const char *label : d.oldPicks) {
                pick(label);
                if (HasFatalFailure())
                    return;
            }
            platform::pressButton(screen.Command4);
            platform::pressButton(screen.Command2);
        }
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
    }

    struct Picture {
        QStringList terms, old, marks, estimates, levels;
        bool operator==(const Picture &) const = default;
        // A failed comparison names the first cell that differs.
        friend void PrintTo(const Picture &p, std::ostream *out) {
            const char *names[] = {"terms", "old", "marks", "estimates", "levels"};
            const QStringList *lists[] = {&p.terms, &p.old, &p.marks, &p.estimates, &p.levels};
            for (int i = 0; i < 5; ++i) {
                *out << names[i] << ":";
                for (const QString &cell : *lists[i])
                    if (!cell.isEmpty())
                        *out << " " << cell.toStdString();
                *out << "\n";
            }
        }
    };
    static QStringList allCells(const platform::Grid &grid) {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                texts << grid.TextMatrix(r, c);
        return texts;
    }
    static Picture picture() {
        frm7KandS &s = frm7KandS::instance();
        return {allCells(*s.flxGridS), allCells(*s.flxGridR), allCells(*s.flxGridKomeH),
                allCells(*s.flxGridKs), allCells(*s.flxGrid)};
    }

    void saveAs(const QString &file) {
        dialogs.answerFile(file);
        frm7KandS::instance().mnuFileItem[3]->trigger();
        ASSERT_TRUE(QFile::exists(file));
    }
    static QStringList itemsOf(const QString &file) {
        platform::ItemReader reader = platform::ItemReader::fromFile(file);
        return reader.readTextsToEnd(1000000);
    }
    static void writeItems(const QString &file, const QStringList &items) {
        platform::ItemWriter writer;
        for (const QString &item : items)
            writer.addText(item);
        ASSERT_TRUE(writer.writeTo(file).ok);
    }

    // An open through the toolbar: the messages it showed (one answered when `refused`).
    QStringList open(const QString &file, bool refused = false) {
        dialogs.answerFile(file);
        if (refused)
            dialogs.answer(platform::MsgResult::OK);
        QTest::mouseClick(frm7KandS::instance().Toolbar2->button(QStringLiteral("OPEN")),
                          Qt::LeftButton);
        const QStringList shown = dialogs.boxTexts().mid(static_cast<int>(shownBefore));
        shownBefore = dialogs.boxes().size();
        return shown;
    }
};

const QString NotThisExperiment = q("このファイルは、この画面の実験のものではありません。\n");

// The number of a term cell, after the asterisk of a weighted one, and the cell with another.
double cellNumber(const QString &cell) {
    return platform::parseLeadingNumber(cell.mid(cell.indexOf(QLatin1Char('*')) + 1));
}
QString withNumber(const QString &cell, const QString &number) {
    return cell.left(cell.indexOf(QLatin1Char('*')) + 1) + number;
}

} // namespace

// The designs the files of this screen are tried on, each with its picks: new and old levels
// without an outer factor, an outer factor with measured values, multiple counts and ordered
// classes, and a split plot.
std::vector<Design> everyDesign() {
    return {
        {"measured, new and old levels",
         Kind::Measured,
         0,
         2,
         columnsOneAndSix(),
         {"A", "B", "AB", "D", "E", "BD", "G"},
         0,
         {"A1", "B1D1"},
         {"A2", "B2D1"},
         {"A", "BD"}},
        {"measured, outer factor",
         Kind::Measured,
         2,
         1,
         MeasuredExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {"R1", "A1", "C2"},
         {"A2", "C1"},
         {"A", "C", "R"}},
        {"multiple counted, outer factor",
         Kind::MultipleCounted,
         2,
         2,
         CountExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {"A1", "C2"},
         {"A2"},
         {"A", "C", "R"}},
        {"ordered classes, outer factor",
         Kind::ClassifiedCounts,
         2,
         20,
         ClassExample,
         {"A", "e", "e", "C", "e", "e", "e"},
         0,
         {"A1", "C2"},
         {"R1", "A2"},
         {"A", "C", "R"}},
        {"split plot",
         Kind::Measured,
         0,
         2,
         TwoRepetitions,
         {"A", "B", "e", "C", "D", "e", "e"},
         1,
         {"A2", "B2"},
         {"A1"},
         {"A", "B"}},
    };
}

// Experiment 1 (A, B, A×B, D, E, B×D, G) saves the picks A1 and B1D1, completed with B's and D's
// back data and the grand mean; experiment 2 (A to G) has the same data and the same screen
// shape, but no B×D: its screen refuses the file at B1D1 and shows what it showed. Its own file,
// picking the same A1, is read.
TEST_F(EvaluationFileOwner, AFileOfAnotherExperimentIsRefusedAtItsFirstForeignTerm) {
    Design first{"B x D",    Kind::Measured,     0,
                 2,          columnsOneAndSix(), {"A", "B", "AB", "D", "E", "BD", "G"},
                 0,          {"A1", "B1D1"},     {},
                 {"A", "BD"}};
    analyse(first);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(cell(anovaRow("B"), 6), QString()) << "B is not significant";
    ASSERT_EQ(cell(anovaRow("D"), 6), QString()) << "D is not significant";
    pickAndComplete(first);
    ASSERT_FALSE(HasFatalFailure());
    platform::Grid &terms = *frm7KandS::instance().flxGridS;
    EXPECT_EQ(QStringList({terms.TextMatrix(0, 1), terms.TextMatrix(0, 2), terms.TextMatrix(0, 3),
                           terms.TextMatrix(0, 4), terms.TextMatrix(0, 5)}),
              texts({"A1", "B1D1", "-1*D1", "-1*B1", "1*Heikin"}));
    const QString foreign = path(q("experiment1.txt"));
    saveAs(foreign);
    EXPECT_TRUE(open(foreign).isEmpty()) << "its own screen reads it";

    Design second = first;
    second.columns = {"A", "B", "C", "D", "E", "F", "G"};
    second.newPicks = {"A1", "F1"};
    second.marked = {"A", "F"};
    analyse(second);
    ASSERT_FALSE(HasFatalFailure());
    pickAndComplete(second);
    ASSERT_FALSE(HasFatalFailure());
    const Picture before = picture();
    EXPECT_EQ(open(foreign, true),
              QStringList{NotThisExperiment +
                          q("新水準の項の表の 2行 3列目（項「B1D1」）の「B1D1」は、この実験の"
                            "水準表にありません。")});
    EXPECT_EQ(picture(), before);

    const QString own = path(q("experiment2.txt"));
    saveAs(own);
    frm7KandS::instance().flxGridS->setTextMatrix(0, 1, QString());
    EXPECT_TRUE(open(own).isEmpty());
    EXPECT_EQ(picture(), before);
}

// A read is one step of the screen's undo: "元に戻す" right after it puts back the selection,
// estimates and buttons the file was read over, and the next one goes on back through that
// selection's own steps.
TEST_F(EvaluationFileOwner, UndoAfterAReadPutsBackTheScreenTheFileWasReadOver) {
    const Design d = everyDesign().front();
    analyse(d);
    ASSERT_FALSE(HasFatalFailure());
    pickAndComplete(d);
    ASSERT_FALSE(HasFatalFailure());
    const Picture saved = picture();
    const QString file = path(q("saved.txt"));
    saveAs(file);

    analyse(d);
    ASSERT_FALSE(HasFatalFailure());
    frm7KandS &screen = frm7KandS::instance();
    pick("A2");
    ASSERT_FALSE(HasFatalFailure());
    platform::pressButton(screen.Command3);
    const Picture completed = picture();
    platform::pressButton(screen.Command2);
    const Picture averaged = picture();
    ASSERT_TRUE(screen.Command1->isEnabled());
    EXPECT_TRUE(open(file).isEmpty());
    ASSERT_EQ(picture(), saved);

    const auto undo = [&] {
        QTest::mouseClick(screen.Toolbar2->button(q("F7UNDO")), Qt::LeftButton);
    };
    undo();
    EXPECT_EQ(picture(), averaged);
    EXPECT_TRUE(screen.Command1->isEnabled());
    EXPECT_FALSE(screen.Check1->isChecked());
    undo();
    EXPECT_EQ(picture(), completed);
    EXPECT_TRUE(screen.Command2->isEnabled());
    EXPECT_EQ(dialogs.boxes().size(), shownBefore) << dialogs.boxTexts().join('\n').toStdString();
}

// The refusal gives this experiment's figure as the screen shows it, to the format's decimals:
// the same plan with every value one more has A1 25.00 where the file has 24.00
// (file_read_figures.py), not "25".
TEST_F(EvaluationFileOwner, TheRefusalGivesThisExperimentsFigureAsTheScreenShowsIt) {
    Design first{"B x D",    Kind::Measured,     0,
                 2,          columnsOneAndSix(), {"A", "B", "AB", "D", "E", "BD", "G"},
                 0,          {"A1", "B1D1"},     {},
                 {"A", "BD"}};
    analyse(first);
    ASSERT_FALSE(HasFatalFailure());
    pickAndComplete(first);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(frm7KandS::instance().flxGridS->TextMatrix(1, 1), q("24.00"));
    const QString file = path(q("first.txt"));
    saveAs(file);

    Design second = first;
    for (auto &run : second.data[0])
        for (double &value : run[0])
            value += 1;
    analyse(second);
    ASSERT_FALSE(HasFatalFailure());
    pickAndComplete(second);
    ASSERT_FALSE(HasFatalFailure());
    const Picture before = picture();
    EXPECT_EQ(open(file, true), QStringList{NotThisExperiment +
                                            q("新水準の項の表の 2行 2列目（項「A1」）の値「24.00」"
                                              "は、この実験のデータでは 25.00 です。")});
    EXPECT_EQ(picture(), before);
}

// A screen laid out afresh, with no level tables handed to it, holds no terms of the analysis
// before it: the file it saves reads back into it.
TEST_F(EvaluationFileOwner, AFreshScreenAfterAnAnalysisReadsItsOwnFile) {
    Design first{"B x D",    Kind::Measured,     0,
                 2,          columnsOneAndSix(), {"A", "B", "AB", "D", "E", "BD", "G"},
                 0,          {"A1", "B1D1"},     {},
                 {"A", "BD"}};
    analyse(first);
    ASSERT_FALSE(HasFatalFailure());
    pickAndComplete(first);
    ASSERT_FALSE(HasFatalFailure());

    startAfresh();
    openDataScreen(DataSpec{});
    frm5DBf::instance().Hide();
    frm7KandS &screen = frm7KandS::instance();
    screen.Show();
    platform::Grid &terms = *screen.flxGridS;
    terms.setTextMatrix(0, 1, q("C2"));
    terms.setTextMatrix(1, 1, q("12.50"));
    const QString own = path(q("fresh.txt"));
    saveAs(own);
    terms.setTextMatrix(1, 1, QString());
    EXPECT_EQ(open(own).join(u'\n').toStdString(), "");
    EXPECT_EQ(terms.TextMatrix(0, 1).toStdString(), "C2");
    EXPECT_EQ(terms.TextMatrix(1, 1).toStdString(), "12.50");
}

// Every design's own file comes back cell for cell; the same file with one term value changed
// beyond its shown digits, with a mean changed, with a term no level table has, or with an old
// level's value changed is refused by the term, and the screen stays as it was. A value written
// in its shortest form is read.
TEST_F(EvaluationFileOwner, OwnFilesOfEveryDesignReadBackAndAlteredOnesAreRefusedByTheTerm) {
    const std::vector<Design> designs = everyDesign();
    for (const Design &d : designs) {
        SCOPED_TRACE(d.name);
        analyse(d);
        if (HasFatalFailure())
            return;
        pickAndComplete(d);
        if (HasFatalFailure())
            return;
        const Picture saved = picture();
        const QString file = path(q("own.txt"));
        saveAs(file);
        const QStringList items = itemsOf(file);

        frm7KandS &screen = frm7KandS::instance();
        const int first = screen.flxGridS->FixedCols();
        const int oldOffset = screen.flxGridS->Rows() * 50;
        int mean = -1;
        for (int c = first; c < 50; ++c)
            if (items[c].endsWith(q("Heikin")))
                mean = c;
        ASSERT_GT(mean, 0) << items.mid(0, 10).join(' ').toStdString();
        const QString value = items[50 + first];
        const double number = cellNumber(value);

        struct Alteration {
            const char *name;
            int item;
            QString text;
            const char *says; // empty: the file is read
        };
        const std::vector<Alteration> alterations = {
            {"a term value", 50 + first, withNumber(value, QString::number(number + 1)),
             "新水準の項の表の 2行 %1列目"},
            {"a mean", 50 + mean,
             withNumber(items[50 + mean], QString::number(cellNumber(items[50 + mean]) - 1.5)),
             "新水準の項の表の 2行 %2列目"},
            {"an unknown term", first, q("Z1"), "「Z1」は、この実験の水準表にありません。"},
            {"an old level's value", oldOffset + 50 + first,
             withNumber(items[oldOffset + 50 + first],
                        QString::number(cellNumber(items[oldOffset + 50 + first]) + 0.2)),
             "旧水準の項の表の 2行 %1列目"},
            {"the shortest form", 50 + first,
             withNumber(value, platform::generalNumberText(number)), ""},
        };
        for (const Alteration &a : alterations) {
            SCOPED_TRACE(a.name);
            QStringList altered = items;
            altered[a.item] = a.text;
            const QString alteredFile = path(q("altered.txt"));
            writeItems(alteredFile, altered);
            const QString says = q(a.says)
                                     .replace(q("%1"), QString::number(first + 1))
                                     .replace(q("%2"), QString::number(mean + 1));
            const QStringList shown = open(alteredFile, !says.isEmpty());
            if (says.isEmpty()) {
                EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
                // The saved file puts the screen back.
                EXPECT_TRUE(open(file).isEmpty());
            } else {
                ASSERT_EQ(shown.size(), 1);
                EXPECT_TRUE(shown[0].startsWith(NotThisExperiment)) << shown[0].toStdString();
                EXPECT_TRUE(shown[0].contains(says)) << shown[0].toStdString();
            }
            EXPECT_EQ(picture(), saved);
        }
        screen.flxGridS->setTextMatrix(0, first, QString());
        EXPECT_TRUE(open(file).isEmpty());
        EXPECT_EQ(picture(), saved);
    }
}

// A term figure is held to the digits the screen writes it with, half a unit of its last
// decimal: the level tables' "###0.00" for the picked and the compensating terms, and the mean
// columns' own format ("###0.0" for the class means at an outer level), whatever form the file
// writes it in. Every term column of the new levels is tried: the picked one, the negated and
// weighted ones and the means. The exponent forms "0E+2" and "0E+9" and a figure cut to one
// significant digit are refused, however few digits they show.
TEST_F(EvaluationFileOwner, TermFiguresAreHeldToTheDigitsTheScreenWritesWhateverTheirForm) {
    struct Form {
        const char *name;
        std::function<QString(double figure, int decimals)> text;
        bool read;
    };
    const std::vector<Form> forms = {
        {"plain", [](double x, int d) { return QString::number(x, 'f', d); }, true},
        {"exponent", [](double x, int) { return QString::number(x, 'E', 6); }, true},
        {"shortest", [](double x, int) { return platform::generalNumberText(x); }, true},
        {"more digits", [](double x, int d) { return QString::number(x, 'f', d + 3); }, true},
        {"0E+2", [](double, int) { return q("0E+2"); }, false},
        {"0E+9", [](double, int) { return q("0E+9"); }, false},
        {"one significant digit", [](double x, int) { return QString::number(x, 'E', 0); }, false},
        {"more digits, a unit off",
         [](double x, int d) { return QString::number(x + 1.1 * std::pow(10.0, -d), 'f', d + 2); },
         false},
    };
    std::map<std::string, int> tried;
    std::vector<Design> designs;
    for (const Design &d : everyDesign())
        if (d.kind != Kind::Measured || d.outerLevels == 0)
            designs.push_back(d);
    for (const Design &d : designs) {
        SCOPED_TRACE(d.name);
        analyse(d);
        if (HasFatalFailure())
            return;
        pickAndComplete(d);
        if (HasFatalFailure())
            return;
        const Picture saved = picture();
        const QString file = path(q("own.txt"));
        saveAs(file);
        const QStringList items = itemsOf(file);
        frm7KandS &screen = frm7KandS::instance();
        const int first = screen.flxGridS->FixedCols();
        const bool meanInTenths =
            mdlDeclare::OuterFactorDf > 0 && (mdlDeclare::SimpleClassCount >= 3);
        int columns = 0;
        for (int c = first; c < 50 && !items[c].isEmpty(); ++c) {
            ++columns;
            const QString header = items[c];
            const bool mean = header.endsWith(q("Heikin"));
            const int decimals = mean && meanInTenths ? 1 : 2;
            const QString cell = items[50 + c];
            const double figure = cellNumber(cell);
            for (const Form &form : forms) {
                SCOPED_TRACE(header.toStdString() + " " + cell.toStdString() + ": " + form.name);
                const QString text = withNumber(cell, form.text(figure, decimals));
                // A figure of one significant digit may be the figure itself ("1E+00").
                if (!form.read &&
                    std::fabs(cellNumber(text) - figure) <= 0.5 * std::pow(10.0, -decimals))
                    continue;
                ++tried[form.name];
                QStringList altered = items;
                altered[50 + c] = text;
                const QString alteredFile = path(q("altered.txt"));
                writeItems(alteredFile, altered);
                const QStringList shown = open(alteredFile, !form.read);
                if (form.read) {
                    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
                    EXPECT_TRUE(open(file).isEmpty());
                } else {
                    ASSERT_EQ(shown.size(), 1);
                    EXPECT_TRUE(shown[0].startsWith(NotThisExperiment)) << shown[0].toStdString();
                    EXPECT_TRUE(
                        shown[0].contains(q("新水準の項の表の 2行 %1列目（項「%2」）の値「%3」")
                                              .arg(c + 1)
                                              .arg(header, text)))
                        << shown[0].toStdString();
                }
                EXPECT_EQ(picture(), saved);
            }
        }
        EXPECT_GE(columns, 2);
    }
    for (const Form &form : forms)
        EXPECT_GE(tried[form.name], 10) << form.name;
}

// The screen's own file reads wherever its open is offered: on the same experiment analysed
// afresh, before "始めます" (its check compares with the means this experiment's analysis gives,
// not with a figure not yet computed) and after it, before any pick. It shows what it held as
// the screen showed it when saved: the new and old terms, their estimates and half-widths, the
// old levels' grid at the outer level chosen, and next leading on to the confirmation. The
// figures of the first design are file_read_figures.py's.
TEST_F(EvaluationFileOwner, OwnFileOpenedBeforeOrAfterStartShowsItsSelectionsAsSaved) {
    const QString file = path(q("saved.txt"));
    for (const Design &d : everyDesign())
        for (const bool started : {false, true}) {
            SCOPED_TRACE(std::string(d.name) +
                         (started ? ", after 始めます" : ", before 始めます"));
            analyse(d);
            if (HasFatalFailure())
                return;
            pickAndComplete(d);
            if (HasFatalFailure())
                return;
            frm7KandS &saving = frm7KandS::instance();
            const Picture saved = picture();
            const QStringList oldEstimates = allCells(*saving.flxGridKr);
            const QString outerLevel = saving.cmdRsentaku->text();
            saveAs(file);

            analyse(d, started);
            if (HasFatalFailure())
                return;
            frm7KandS &screen = frm7KandS::instance();
            EXPECT_EQ(screen.Command5->text(), started ? q("Total") : q("始めます"));
            const QStringList shown = open(file);
            EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
            EXPECT_EQ(picture(), saved);
            EXPECT_EQ(allCells(*screen.flxGridKr), oldEstimates);
            if (d.data == columnsOneAndSix()) {
                // file_read_figures.py: A1 + B1D1 - D1 - B1 + mean and its old-level twin.
                EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), q("25.00"));
                EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 1), q("0.26"));
                EXPECT_EQ(screen.flxGridKr->TextMatrix(1, 0), q("20.00"));
                EXPECT_EQ(screen.flxGridKr->TextMatrix(1, 1), q("0.26"));
            }
            EXPECT_EQ(screen.Command5->text(), q("Total"));
            EXPECT_EQ(screen.Check1->isChecked(), !d.oldPicks.empty());
            EXPECT_EQ(!screen.flxGridR->isHidden(), !d.oldPicks.empty());
            EXPECT_EQ(!screen.flxGridKr->isHidden(), !d.oldPicks.empty());
            if (mdlDeclare::OuterFactorDf > 0) {
                EXPECT_EQ(screen.cmdRsentaku->text(), outerLevel);
            }
            EXPECT_TRUE(screen.Command1->isEnabled());
            EXPECT_FALSE(screen.Command2->isEnabled());
            EXPECT_FALSE(screen.Command3->isEnabled());
            EXPECT_FALSE(screen.Command4->isEnabled());
            // Next hands the estimates read over to the confirmation screen.
            platform::pressButton(screen.Command1);
            EXPECT_TRUE(frm8Kk::instance().visible());
            EXPECT_EQ(dialogs.boxes().size(), shownBefore)
                << dialogs.boxTexts().join('\n').toStdString();
        }
}

// A file saved while the picks were not yet completed comes back as it was: the picks, no
// estimate, and "新水準選択完了" leading on; completed and averaged, they give the estimate of
// file_read_figures.py.
TEST_F(EvaluationFileOwner, AFileSavedBeforeTheCompletionLeadsOnToTheCompletion) {
    const Design d = everyDesign().front();
    analyse(d);
    ASSERT_FALSE(HasFatalFailure());
    for (const char *label : d.newPicks) {
        pick(label);
        ASSERT_FALSE(HasFatalFailure());
    }
    const QStringList picks = allCells(*frm7KandS::instance().flxGridS);
    const QString file = path(q("picks.txt"));
    saveAs(file);

    analyse(d, false);
    ASSERT_FALSE(HasFatalFailure());
    frm7KandS &screen = frm7KandS::instance();
    EXPECT_TRUE(open(file).isEmpty());
    EXPECT_EQ(allCells(*screen.flxGridS), picks);
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), QString());
    EXPECT_TRUE(screen.Command3->isEnabled());
    EXPECT_FALSE(screen.Command2->isEnabled());
    EXPECT_FALSE(screen.Command1->isEnabled());
    EXPECT_FALSE(screen.Check1->isChecked());
    platform::pressButton(screen.Command3);
    platform::pressButton(screen.Command2);
    EXPECT_EQ(dialogs.boxes().size(), shownBefore) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), q("25.00"));
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 1), q("0.26"));
    EXPECT_TRUE(screen.Command1->isEnabled());
}

// A single cell whose factors are not marked (B1D1 without B and D) adds up to 1 as picked, as a
// completed selection does; saved before its completion, new or old, it comes back as picks
// alone: no estimate, and the completion of its levels leading on. Completed and averaged there,
// it gives file_read_figures.py's single-cell estimate, B1D1 - D1 - B1 + 2 mean (and its old
// twin), and the estimate of the other levels stays as it was saved.
TEST_F(EvaluationFileOwner, ASingleCellSavedBeforeItsCompletionComesBackAsPicks) {
    struct Case {
        const char *name;
        std::vector<const char *> newPicks, oldPicks; // the old ones left uncompleted
        QStringList completedTerms;
        const char *estimate, *halfWidth;
    };
    const std::vector<Case> cases = {
        {"new levels",
         {"B1D1"},
         {},
         texts({"B1D1", "-1*D1", "-1*B1", "2*Heikin"}),
         "23.50",
         "0.21"},
        {"old levels",
         {"A1", "B1D1"},
         {"B2D1"},
         texts({"B2D1", "-1*D1", "-1*B2", "2*Heikin"}),
         "21.50",
         "0.21"},
    };
    const Design d = everyDesign().front();
    const QString file = path(q("cell.txt"));
    for (const Case &c : cases)
        for (const bool started : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (started ? ", after 始めます" : ", before 始めます"));
            const bool old = !c.oldPicks.empty();
            analyse(d);
            ASSERT_FALSE(HasFatalFailure());
            frm7KandS &saving = frm7KandS::instance();
            for (const char *label : c.newPicks) {
                pick(label);
                ASSERT_FALSE(HasFatalFailure());
            }
            if (old) {
                platform::pressButton(saving.Command3);
                platform::pressButton(saving.Command2);
                platform::pressButton(saving.Check1);
                for (const char *label : c.oldPicks) {
                    pick(label);
                    ASSERT_FALSE(HasFatalFailure());
                }
            }
            const QStringList newTerms = allCells(*saving.flxGridS);
            const QStringList oldTerms = allCells(*saving.flxGridR);
            const QStringList newEstimates = allCells(*saving.flxGridKs);
            saveAs(file);

            analyse(d, started);
            ASSERT_FALSE(HasFatalFailure());
            frm7KandS &screen = frm7KandS::instance();
            const QStringList shown = open(file);
            EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
            EXPECT_EQ(allCells(*screen.flxGridS), newTerms);
            EXPECT_EQ(allCells(*screen.flxGridR), oldTerms);
            EXPECT_EQ(allCells(*screen.flxGridKs), newEstimates);
            platform::Grid &estimates = old ? *screen.flxGridKr : *screen.flxGridKs;
            EXPECT_EQ(estimates.TextMatrix(1, 0), QString());
            EXPECT_EQ(screen.Check1->isChecked(), old);
            EXPECT_EQ(screen.Command3->isEnabled(), !old);
            EXPECT_EQ(screen.Command4->isEnabled(), old);
            EXPECT_FALSE(screen.Command2->isEnabled());
            EXPECT_FALSE(screen.Command1->isEnabled());

            platform::pressButton(old ? screen.Command4 : screen.Command3);
            platform::pressButton(screen.Command2);
            EXPECT_EQ(dialogs.boxes().size(), shownBefore)
                << dialogs.boxTexts().join('\n').toStdString();
            const platform::Grid &terms = old ? *screen.flxGridR : *screen.flxGridS;
            const int first = mdlF7GtoGsGr_Add::FirstTermColumn();
            QStringList headers;
            for (int col = first; col < first + static_cast<int>(c.completedTerms.size()); ++col)
                headers << terms.TextMatrix(0, col);
            EXPECT_EQ(headers, c.completedTerms);
            EXPECT_EQ(estimates.TextMatrix(1, 0), q(c.estimate));
            EXPECT_EQ(estimates.TextMatrix(1, 1), q(c.halfWidth));
            EXPECT_TRUE(screen.Command1->isEnabled());
        }
}

// Old terms picked before an outer level was chosen with "Ｒ選択" (the file's old-levels caption
// names none) come back with the screen as it stands before that choice: the tick set, "Ｒ選択"
// leading on under its own caption, no old-level estimate and no completion offered. Chosen,
// picked on and completed there, the old levels give the estimates the ordinary road gives.
TEST_F(EvaluationFileOwner, OldTermsSavedBeforeTheOuterLevelWasChosenLeadOnToTheChoice) {
    const QString file = path(q("unchosen.txt"));
    for (const Design &d : everyDesign()) {
        if (d.outerLevels == 0)
            continue;
        for (const bool started : {false, true}) {
            SCOPED_TRACE(std::string(d.name) +
                         (started ? ", after 始めます" : ", before 始めます"));
            std::vector<const char *> before, after; // the picks before and after the choice
            for (const char *label : d.oldPicks)
                (label[0] == 'R' ? after : before).push_back(label);
            ASSERT_FALSE(before.empty());

            // The ordinary road: the outer level chosen first.
            analyse(d);
            ASSERT_FALSE(HasFatalFailure());
            pickAndComplete(d);
            ASSERT_FALSE(HasFatalFailure());
            const QStringList ordinaryEstimates = allCells(*frm7KandS::instance().flxGridKr);

            analyse(d);
            ASSERT_FALSE(HasFatalFailure());
            frm7KandS &saving = frm7KandS::instance();
            for (const char *label : d.newPicks) {
                pick(label);
                ASSERT_FALSE(HasFatalFailure());
            }
            platform::pressButton(saving.Command3);
            platform::pressButton(saving.Command2);
            platform::pressButton(saving.Check1);
            for (const char *label : before) {
                pick(label);
                ASSERT_FALSE(HasFatalFailure());
            }
            const QStringList oldTerms = allCells(*saving.flxGridR);
            // The layout's caption ("Ｒ１" or none), not an outer level chosen.
            ASSERT_FALSE(saving.flxGridR->TextMatrix(1, 1).startsWith(QLatin1Char('R')));
            const QStringList newEstimates = allCells(*saving.flxGridKs);
            saveAs(file);

            analyse(d, started);
            ASSERT_FALSE(HasFatalFailure());
            frm7KandS &screen = frm7KandS::instance();
            const QStringList shown = open(file);
            EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
            EXPECT_EQ(allCells(*screen.flxGridR), oldTerms);
            EXPECT_EQ(allCells(*screen.flxGridKs), newEstimates);
            for (int r = 1; r < screen.flxGridKr->Rows(); ++r)
                for (int col = 0; col < screen.flxGridKr->Cols(); ++col)
                    EXPECT_EQ(screen.flxGridKr->TextMatrix(r, col), QString()) << r << "," << col;
            EXPECT_TRUE(screen.Check1->isChecked());
            EXPECT_TRUE(screen.cmdRsentaku->isEnabled());
            EXPECT_EQ(screen.cmdRsentaku->text(), q("Ｒ選択"));
            EXPECT_FALSE(screen.Command4->isEnabled());
            EXPECT_FALSE(screen.Command3->isEnabled());
            EXPECT_FALSE(screen.Command2->isEnabled());
            EXPECT_FALSE(screen.Command1->isEnabled());

            platform::pressButton(screen.cmdRsentaku);
            EXPECT_EQ(screen.cmdRsentaku->text(), q("R1"));
            for (const char *label : after) {
                pick(label);
                ASSERT_FALSE(HasFatalFailure());
            }
            platform::pressButton(screen.Command4);
            platform::pressButton(screen.Command2);
            EXPECT_EQ(dialogs.boxes().size(), shownBefore)
                << dialogs.boxTexts().join('\n').toStdString();
            EXPECT_EQ(allCells(*screen.flxGridKr), ordinaryEstimates);
            EXPECT_TRUE(screen.Command1->isEnabled());
        }
    }
}

// A file saved with the new levels alone, before the old ones were compared, read over a screen
// that compared them at R1: the file chose no outer level for old levels, so the screen comes
// back to the new levels' process average with no old levels and no outer level chosen, as it
// was when the file was saved. Over the three outer-factor designs.
TEST_F(EvaluationFileOwner, ANewLevelsFileReadOverComparedOldLevelsChoosesNoOuterLevel) {
    const QString file = path(q("new.txt"));
    int tried = 0;
    for (const Design &d : everyDesign()) {
        if (d.outerLevels == 0)
            continue;
        SCOPED_TRACE(d.name);
        ++tried;
        Design newOnly = d;
        newOnly.oldPicks.clear();
        analyse(newOnly);
        ASSERT_FALSE(HasFatalFailure());
        pickAndComplete(newOnly);
        ASSERT_FALSE(HasFatalFailure());
        frm7KandS &screen = frm7KandS::instance();
        const Picture saved = picture();
        saveAs(file);

        analyse(d);
        ASSERT_FALSE(HasFatalFailure());
        pickAndComplete(d);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(screen.cmdRsentaku->text(), q("R1"));
        const QStringList shown = open(file);
        EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
        EXPECT_EQ(allCells(*screen.flxGridS), saved.terms);
        EXPECT_EQ(allCells(*screen.flxGridKs), saved.estimates);
        EXPECT_FALSE(screen.Check1->isChecked());
        EXPECT_TRUE(screen.Check1->isEnabled());
        EXPECT_TRUE(screen.flxGridR->isHidden());
        EXPECT_EQ(screen.cmdRsentaku->text(), q("Ｒ選択"));
        EXPECT_FALSE(screen.cmdRsentaku->isEnabled());
        EXPECT_EQ(mdlDeclare::SelectedOuterLevel, 0);
    }
    EXPECT_EQ(tried, 3);
}

// With varying repetitions the experiment holds as many values as its runs' counts add up to:
// 2 + 3 + 1 + 2 + 3 + 2 + 1 + 2 = 16 (shown_bounds.py). A file's effective degree of freedom is
// held to the 15 degrees of freedom of these values, and the message names them.
TEST_F(EvaluationFileOwner, AVaryingRepetitionExperimentBoundsTheDegreesOfFreedomByItsValues) {
    startAfresh();
    const int counts[8] = {2, 3, 1, 2, 3, 2, 1, 2};
    frm5DBf &input = openDataScreen({Kind::Measured, 0, 0, 3, true});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run) {
        for (int p = 1; p <= counts[run - 1]; ++p)
            typeData(input, run, 1, p, (run <= 4 ? 30 : 20) + run % 3 + 0.5 * p);
        input.grid()->setTextMatrix(run + 1, 4, QString::number(counts[run - 1]));
    }
    handOver(input);
    ASSERT_FALSE(HasFatalFailure());
    runSteps();
    ASSERT_FALSE(HasFatalFailure());
    if (cell(anovaRow("A"), 6).isEmpty())
        markByHand(anovaRow("A"));
    pressNext();
    ASSERT_FALSE(HasFatalFailure());

    const QString file = path(q("varying.txt"));
    saveAs(file);
    const QStringList items = itemsOf(file);
    frm7KandS &screen = frm7KandS::instance();
    const int marks = (screen.flxGridS->Rows() + screen.flxGridR->Rows()) * 50;
    QStringList altered = items;
    altered[marks + 5] = q("16"); // row 1, column 0 of the level-mark grid
    writeItems(path(q("sixteen.txt")), altered);
    EXPECT_EQ(open(path(q("sixteen.txt")), true),
              QStringList{q("実効自由度と＊印の表の 2行 1列目の実効自由度「16」は、この実験の全体の"
                            "自由度 15（データ 16 個）を超えています。")});
    altered[marks + 5] = q("15");
    writeItems(path(q("fifteen.txt")), altered);
    EXPECT_TRUE(open(path(q("fifteen.txt"))).isEmpty());
    EXPECT_EQ(screen.flxGridKomeH->TextMatrix(1, 0), q("15"));
}

// Data just below the bound of the data input screen are figures every later screen shows: the
// level mean of A1 and the estimate of A1 alone, 63999999992 / 8 = 7999999999, and its
// half-width (shown_bounds.py).
TEST_F(EvaluationFileOwner, DataJustBelowTheBoundAreShownOnTheLevelTablesAndTheEstimate) {
    const double a1[4][2] = {{9999999999.0, 5999999999.0},
                             {7999999999.0, 7999999999.0},
                             {9999999999.0, 5999999999.0},
                             {8999999999.0, 6999999999.0}};
    Cells data(1, std::vector<std::vector<std::vector<double>>>(8));
    for (int run = 0; run < 8; ++run)
        data[0][run] = run < 4 ? std::vector<std::vector<double>>{{a1[run][0], a1[run][1]}}
                               : std::vector<std::vector<double>>{{1e9, -1e9}};
    const Design d{"at the bound",
                   Kind::Measured,
                   0,
                   2,
                   data,
                   {"A", "B", "e", "C", "e", "e", "e"},
                   0,
                   {"A1"},
                   {},
                   {"A"}};
    analyse(d);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(levelGrid().TextMatrix(1, 0), q("A1"));
    EXPECT_EQ(levelGrid().TextMatrix(1, 1), q("7999999999.00"));
    pickAndComplete(d);
    ASSERT_FALSE(HasFatalFailure());
    frm7KandS &screen = frm7KandS::instance();
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), q("7999999999.00"));
    // The half-width over the spread within the runs pooled with the first error, whose four
    // error columns carry nothing: 1133890146.68.
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 1), q("1133890146.68"));
}

// The confirmation file belongs to its experiment too: it names the outer level its limits were
// computed at, and an experiment without that level refuses it, naming the item, and keeps what
// its screen shows. Its own file is read.
TEST_F(EvaluationFileOwner, AConfirmationFileOfAnotherExperimentIsRefusedByItsOuterLevel) {
    Cells threeLevels = MeasuredExample;
    threeLevels.push_back(MeasuredExample[1]);
    for (auto &run : threeLevels[2])
        run[0][0] -= 2;
    const auto confirmation = [&](const Cells &data, int outerLevels) -> frm8Kk & {
        const Design d{"outer",
                       Kind::Measured,
                       outerLevels,
                       1,
                       data,
                       {"A", "e", "e", "C", "e", "e", "e"},
                       0,
                       {"A1", "C2"},
                       {"A2", "C1"},
                       {"A", "C", "R"}};
        analyse(d);
        if (!HasFatalFailure())
            pickAndComplete(d);
        platform::pressButton(frm7KandS::instance().Command1);
        frm8Kk &screen = frm8Kk::instance();
        EXPECT_TRUE(screen.visible());
        return screen;
    };

    frm8Kk &first = confirmation(threeLevels, 3);
    ASSERT_FALSE(HasFatalFailure());
    for (int press = 0; press < 3; ++press)
        platform::pressButton(first.cmdRsentaku);
    ASSERT_EQ(first.cmdRsentaku->text(), q("R3"));
    first.Text1->setText(q("4"));
    const QString foreign = path(q("confirmation3.txt"));
    dialogs.answerFile(foreign);
    first.mnuFileItem[2]->trigger();
    ASSERT_TRUE(QFile::exists(foreign));

    frm8Kk &second = confirmation(MeasuredExample, 2);
    ASSERT_FALSE(HasFatalFailure());
    platform::pressButton(second.cmdRsentaku);
    second.Text1->setText(q("7"));
    dialogs.answerFile(foreign);
    dialogs.answer(platform::MsgResult::OK);
    second.mnuFileItem[1]->trigger();
    EXPECT_EQ(dialogs.boxTexts().mid(static_cast<int>(shownBefore)),
              QStringList{q("1 番目の項目 \"R3\" はこの実験のＲの水準ではありません。")});
    shownBefore = dialogs.boxes().size();
    EXPECT_EQ(second.cmdRsentaku->text(), q("R1"));
    EXPECT_EQ(second.Text1->text(), q("7"));

    const QString own = path(q("confirmation2.txt"));
    dialogs.answerFile(own);
    second.mnuFileItem[2]->trigger();
    second.Text1->setText(q("9"));
    dialogs.answerFile(own);
    second.mnuFileItem[1]->trigger();
    EXPECT_EQ(dialogs.boxes().size(), shownBefore);
    EXPECT_EQ(second.Text1->text(), q("7"));
}
