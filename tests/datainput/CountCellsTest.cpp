#include "DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "platform/NumberText.h"
#include "support/TakenCountForms.h"

#include <functional>
#include <string>
#include <vector>

// A cell that holds a count (a class count, a simple count, a value of multiple counts) takes a
// whole number: next refuses a typed fraction by its cell and takes the user to it; a fraction a
// data file gives is taken as the nearest whole count, and said. "2.0" is the whole number 2 and
// is analysed as "2" is.
// Cells of measured values and shares take fractions as before.
namespace {

using Kind = DataSpec::Kind;

// What next gave: the message boxes (each answered with its default button), the current
// cell, and the analysis-of-variance table when the data went on to it.
struct NextOutcome {
    QStringList messages;
    int row = 0;
    int col = 0;
    QList<QStringList> table; // empty: the data stayed on the data screen
};

NextOutcome pressNext(frm5DBf &screen) {
    platform::ScriptedDialogs boxes;
    // The typed cell is an edit: next offers to save it first, and "いいえ" goes on.
    const bool edited = screen.ChangeCount > 0;
    if (edited)
        boxes.answer(platform::MsgResult::No);
    platform::pressButton(screen.Command1);
    QStringList messages = boxes.boxTexts();
    if (edited && !messages.isEmpty() &&
        messages.first() == QStringLiteral("データをセーブしますか？"))
        messages.removeFirst();
    NextOutcome got{messages, screen.grid()->Row(), screen.grid()->Col(), {}};
    if (frm6BS::isLoaded() && frm6BS::object().visible()) {
        const platform::Grid &table = *frm6BS::object().flxGrid;
        for (int r = 0; r < table.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table.Cols(); ++c)
                row << table.TextMatrix(r, c);
            got.table << row;
        }
    }
    return got;
}

// A grid every check passes: whole numbers, the class counts of a run within its 10 samples,
// every class holding some, and the sample counts of varying repetitions at their largest.
void fillWhole(frm5DBf &screen, const DataSpec &spec) {
    platform::Grid *grid = screen.grid();
    const bool multiValue = spec.kind == Kind::MultipleCounted ||
                            spec.kind == Kind::MultipleMeasured ||
                            spec.kind == Kind::MeasuredShares;
    const int width = multiValue                            ? 0
                      : spec.kind == Kind::ClassifiedCounts ? spec.classes + 1
                                                            : spec.repetitions + 1;
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col < grid->Cols(); ++col) {
            QString text;
            if (spec.kind == Kind::MeasuredShares) {
                const int shares[3] = {20, 30, 50};
                text = QString::number(shares[(col - 1) % 3]);
            } else if (width > 0 && (col - 1) % width == width - 1) {
                if (spec.varying)
                    text = QString::number(spec.kind == Kind::ClassifiedCounts ? 10
                                                                               : spec.repetitions);
            } else if (spec.kind == Kind::ClassifiedCounts) {
                text = QString::number((row + col) % 3 + 1);
            } else {
                text = QString::number(row + col);
            }
            grid->setTextMatrix(row, col, text);
        }
}

struct CountCell {
    const char *name;
    DataSpec spec;
    int row, col;
    const char *place; // as the refusal names the cell
};

const QString Fraction = QStringLiteral("2.5");

QString notWhole(const char *place, const QString &typed) {
    return QString::fromUtf8(place) + QStringLiteral("の個数「") + typed +
           QStringLiteral("」は整数ではありません。個数は整数で入力して下さい。");
}

class CountCells : public DataScreenFixture {
protected:
    void TearDown() override {
        frm6BS::Unload();
        frm5DBf::Unload();
        DataScreenFixture::TearDown();
    }

    // The grid of the case filled whole, then the typed text in the case's cell.
    NextOutcome typedAndNext(const CountCell &c, const QString &typed) {
        frm6BS::Unload();
        frm5DBf &screen = openDataScreen(c.spec);
        fillWhole(screen, c.spec);
        typeCell(screen, c.row, c.col, typed);
        // A cell typed in full width stands in its half-width form.
        EXPECT_EQ(screen.grid()->TextMatrix(c.row, c.col), platform::halfWidthNumberText(typed));
        return pressNext(screen);
    }
};

const std::vector<CountCell> countCells = {
    {"simple counts", {Kind::Counted, 0, 0, 3}, 3, 2, "実験ＮＯ 2 の「2」列"},
    {"simple counts, outer factor", {Kind::Counted, 0, 2, 3}, 4, 6, "R2 の実験ＮＯ 3 の「2」列"},
    {"simple counts, varying repetitions",
     {Kind::Counted, 0, 0, 3, true},
     5,
     1,
     "実験ＮＯ 4 の「1」列"},
    {"two classes", {Kind::ClassifiedCounts, 2, 0, 10}, 4, 1, "実験ＮＯ 3 の「データ」列"},
    {"three classes", {Kind::ClassifiedCounts, 3, 0, 10}, 3, 2, "実験ＮＯ 2 の「2組」列"},
    {"three classes, outer factor",
     {Kind::ClassifiedCounts, 3, 2, 10},
     9,
     7,
     "R2 の実験ＮＯ 8 の「3組」列"},
    {"three classes, varying sample counts",
     {Kind::ClassifiedCounts, 3, 0, 10, true},
     2,
     3,
     "実験ＮＯ 1 の「3組」列"},
    {"multiple counts", {Kind::MultipleCounted, 2, 0, 2}, 3, 3, "実験ＮＯ 2 の 2回「1組」列"},
    {"multiple counts, outer factor",
     {Kind::MultipleCounted, 3, 2, 2},
     6,
     9,
     "R2 の実験ＮＯ 5 の 1回「3組」列"},
};

} // namespace

TEST_F(CountCells, EveryCountCellRefusesAFractionByItsCellAndTakesTwoPointZeroAsTwo) {
    for (const CountCell &c : countCells) {
        SCOPED_TRACE(c.name);
        const NextOutcome fraction = typedAndNext(c, Fraction);
        EXPECT_EQ(fraction.messages, QStringList{notWhole(c.place, Fraction)});
        EXPECT_TRUE(fraction.table.isEmpty());
        EXPECT_TRUE(frm5DBf::object().visible());
        EXPECT_EQ(fraction.row, c.row);
        EXPECT_EQ(fraction.col, c.col);

        // A full-width fraction is the same fraction.
        const NextOutcome fullWidth = typedAndNext(c, QStringLiteral("２．５"));
        EXPECT_EQ(fullWidth.messages, fraction.messages);

        const NextOutcome two = typedAndNext(c, QStringLiteral("2"));
        EXPECT_TRUE(two.messages.filter(QStringLiteral("整数")).isEmpty())
            << two.messages.join(" ").toStdString();
        EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
        const NextOutcome twoPointZero = typedAndNext(c, QStringLiteral("2.0"));
        EXPECT_EQ(twoPointZero.messages, two.messages);
        EXPECT_EQ(twoPointZero.table, two.table);
    }
}

// The cells of measured values and of shares hold fractions: they are analysed as typed.
TEST_F(CountCells, CellsOfMeasuredValuesAndSharesTakeFractions) {
    const std::vector<CountCell> measured = {
        {"simple measured", {Kind::Measured, 0, 0, 3}, 3, 2, ""},
        {"simple measured in percent",
         {Kind::Measured, 0, 0, 3, false, false, false, true},
         3,
         2,
         ""},
        {"multiple measured", {Kind::MultipleMeasured, 2, 0, 2}, 3, 3, ""},
    };
    for (const CountCell &c : measured) {
        SCOPED_TRACE(c.name);
        const NextOutcome fraction = typedAndNext(c, Fraction);
        EXPECT_FALSE(fraction.table.isEmpty()) << fraction.messages.join(" ").toStdString();
        const NextOutcome two = typedAndNext(c, QStringLiteral("2"));
        EXPECT_NE(fraction.table, two.table);
    }
    // Shares: 2.5 % + 47.5 % + 50 % of one sample.
    const CountCell shares{"classified measured shares", {Kind::MeasuredShares, 3, 0, 2}, 3, 1, ""};
    frm5DBf &screen = openDataScreen(shares.spec);
    fillWhole(screen, shares.spec);
    typeCell(screen, 3, 1, Fraction);
    typeCell(screen, 3, 2, QStringLiteral("47.5"));
    const NextOutcome got = pressNext(screen);
    EXPECT_FALSE(got.table.isEmpty()) << got.messages.join(" ").toStdString();
}

// A data file an earlier version saved may hold a count cell as a fraction, which the cell
// refuses when typed. The file opens: each such count stands in its cell as the nearest whole
// number, halves to even, as every count a file gives is taken, the user is told which cell held
// what, and next analyses the grid as it would the same counts typed. A whole number stands as
// the file holds it. The sample counts of varying repetitions are taken alike.
TEST_F(CountCells, ACountADataFileGivesAsAFractionIsTakenAsTheNearestWholeCountAndSaid) {
    struct FileCell {
        const char *name;
        DataSpec spec;
        int row, col;
        const char *item; // as the message names the cell
    };
    const std::vector<FileCell> cells = {
        {"simple counts", {Kind::Counted, 0, 0, 3}, 3, 2, "実験ＮＯ 2 の「2」列の個数"},
        {"simple counts, outer factor",
         {Kind::Counted, 0, 2, 3},
         4,
         6,
         "R2 の実験ＮＯ 3 の「2」列の個数"},
        {"two classes",
         {Kind::ClassifiedCounts, 2, 0, 10},
         4,
         1,
         "実験ＮＯ 3 の「データ」列の個数"},
        {"three classes, outer factor",
         {Kind::ClassifiedCounts, 3, 2, 20},
         9,
         7,
         "R2 の実験ＮＯ 8 の「3組」列の個数"},
        {"multiple counts",
         {Kind::MultipleCounted, 2, 0, 2},
         3,
         3,
         "実験ＮＯ 2 の 2回「1組」列の個数"},
        {"sample count of varying repetitions",
         {Kind::Counted, 0, 0, 10, true},
         5,
         11,
         "実験ＮＯ 4 の「サンプル数」列の値"},
    };
    int checked = 0;
    const QString file = path(QStringLiteral("counts.txt"));
    for (const FileCell &c : cells)
        for (const CountForm &form : EarlierCountForms) {
            SCOPED_TRACE(std::string(c.name) + " " + form.text);
            frm6BS::Unload();
            frm5DBf &writer = openDataScreen(c.spec);
            fillWhole(writer, c.spec);
            writer.grid()->setTextMatrix(c.row, c.col, QString::fromUtf8(form.text));
            writer.DataFileName = file;
            ASSERT_TRUE(writer.FileWrite());
            takeBoxes();
            // The same grid with the whole count typed, as the reference of what is analysed.
            const NextOutcome typed =
                typedAndNext({c.name, c.spec, c.row, c.col, ""}, QString::number(form.count));
            ASSERT_FALSE(typed.table.isEmpty()) << typed.messages.join(" ").toStdString();

            frm6BS::Unload();
            frm5DBf &screen = openDataScreen(c.spec);
            dialogs.answerFile(file);
            if (form.taken)
                dialogs.answer(platform::MsgResult::OK);
            screen.menuFileIndex_Click(1);
            const QStringList told = takeBoxes();
            if (form.taken)
                EXPECT_EQ(told, QStringList{takenCountMessage(QString::fromUtf8(c.item), form)});
            else
                EXPECT_EQ(told, QStringList());
            // The cell stands as a typed cell does: its half-width text, no blanks around it.
            EXPECT_EQ(screen.grid()->TextMatrix(c.row, c.col),
                      QString::fromUtf8(form.shown).trimmed());
            EXPECT_EQ(screen.ChangeCount, 0);
            const NextOutcome got = pressNext(screen);
            EXPECT_EQ(got.messages, typed.messages);
            EXPECT_EQ(got.table, typed.table);
            ++checked;
        }
    EXPECT_EQ(checked, 6 * 7);
}
