#include "DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "platform/Toolbar.h"

#include <QFile>

#include <functional>
#include <vector>

// How a value comes into the data grid: typed, pasted or read from a data file, each cell
// holding one form; the grid's clipboard keys; and the samples of classified shares left empty.
namespace {

using Kind = DataSpec::Kind;

// The items of a data file as the screen wrote them, one a line, quotes and all.
QStringList fileItems(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Every data cell a number of its own.
void fillGrid(frm5DBf &screen) {
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col < grid->Cols(); ++col)
            grid->setTextMatrix(row, col, QString::number(row * 10 + col));
}

QStringList gridTexts(frm5DBf &screen) {
    QStringList texts;
    for (int row = 0; row < screen.grid()->Rows(); ++row)
        texts << rowTexts(screen, row);
    return texts;
}

void select(frm5DBf &screen, int row, int col, int rowSel, int colSel) {
    platform::Grid *grid = screen.grid();
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(rowSel);
    grid->setColSel(colSel);
}

} // namespace

// --- One form a cell -------------------------------------------------------------------------

class DataCellForms : public DataScreenFixture {};

// Whichever way a figure came in, the cell shows the number as the data rule reads it, in
// half-width and without the blanks around it, and the saved file holds exactly that.
TEST_F(DataCellForms, TypedPastedOrReadTheCellAndTheSavedFileHoldTheNumberInOneForm) {
    const struct {
        const char *given;
        const char *held;
    } forms[] = {
        {"２６", "26"},       {"　28.1", "28.1"}, {" 7 ", "7"},       {"－１．５　", "-1.5"},
        {"＋３Ｅ１", "+3E1"}, {"　", ""},         {"12.5\t", "12.5"},
    };
    const DataSpec spec{Kind::Measured, 0, 0, 3};
    const int col = 2;
    const auto row = [](size_t i) { return static_cast<int>(i) + 2; };

    // A data file written elsewhere, holding the forms as they were typed there.
    const QString foreign = path(QStringLiteral("foreign.txt"));
    {
        frm5DBf &screen = openDataScreen(spec);
        for (size_t i = 0; i < std::size(forms); ++i)
            screen.grid()->setTextMatrix(row(i), col, QString::fromUtf8(forms[i].given));
        dialogs.answerFile(foreign);
        screen.menuFileIndex_Click(3);
        // The ideographic blank in code page 932.
        ASSERT_EQ(fileItems(foreign).value(row(1) * screen.grid()->Cols() + col),
                  QString::fromLatin1("\"\x81\x40"
                                      "28.1\""));
    }

    const struct {
        const char *name;
        std::function<void(frm5DBf &, int row, const QString &given)> enter;
    } ways[] = {
        {"typed", [](frm5DBf &s, int r, const QString &given) { typeCell(s, r, 2, given); }},
        {"pasted",
         [](frm5DBf &s, int r, const QString &given) {
             platform::setClipboardText(given);
             select(s, r, 2, r, 2);
             s.Toolbar2_ButtonClick(QStringLiteral("PASTE"));
         }},
    };
    const auto check = [&](frm5DBf &screen, const char *way) {
        const QString saved = path(QStringLiteral("%1.txt").arg(QString::fromUtf8(way)));
        dialogs.answerFile(saved);
        screen.menuFileIndex_Click(3);
        const QStringList items = fileItems(saved);
        for (size_t i = 0; i < std::size(forms); ++i) {
            SCOPED_TRACE(std::string(way) + " " + forms[i].given);
            const QString held = QString::fromUtf8(forms[i].held);
            EXPECT_EQ(screen.grid()->TextMatrix(row(i), col), held);
            EXPECT_EQ(items.value(row(i) * screen.grid()->Cols() + col),
                      QStringLiteral("\"%1\"").arg(held));
        }
    };
    for (const auto &way : ways) {
        frm5DBf &screen = openDataScreen(spec);
        for (size_t i = 0; i < std::size(forms); ++i)
            way.enter(screen, row(i), QString::fromUtf8(forms[i].given));
        check(screen, way.name);
    }
    frm5DBf &screen = openDataScreen(spec);
    dialogs.answerFile(foreign);
    screen.menuFileIndex_Click(1);
    check(screen, "read");
}

// --- The grid's clipboard keys ---------------------------------------------------------------

class DataGridKeys : public DataScreenFixture {};

// Each key does to the grid, the clipboard and the count of unsaved edits what its command does,
// on the grid of single values and on the multi-value grid alike; Delete leaves the clipboard.
TEST_F(DataGridKeys, CopyCutPasteAndDeleteKeysDoWhatTheirCommandsDo) {
    const DataSpec specs[] = {{Kind::Measured, 0, 0, 3}, {Kind::MultipleMeasured, 3, 0, 2}};
    const QString held = QStringLiteral("1\t2\r\n3\t4");
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(frm5DBf &)> command;
        bool edit;
    } keys[] = {
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("COPY")); }, false},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("CUT")); }, true},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("PASTE")); }, true},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("COPY")); }, false},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("CUT")); }, true},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier,
         [](frm5DBf &s) { s.Toolbar2_ButtonClick(QStringLiteral("PASTE")); }, true},
        // Emptied as 削除 empties, the clipboard kept as it was.
        {"Delete", Qt::Key_Delete, Qt::NoModifier,
         [held](frm5DBf &s) {
             s.FlexSakujyo->trigger();
             platform::setClipboardText(held);
         },
         true},
    };
    for (const DataSpec &spec : specs) {
        for (const auto &k : keys) {
            SCOPED_TRACE(std::string(k.name) +
                         (spec.kind == Kind::Measured ? "" : ", multi-value"));
            const auto run = [&](const std::function<void(frm5DBf &)> &act) {
                frm5DBf &screen = openDataScreen(spec);
                fillGrid(screen);
                platform::setClipboardText(held);
                select(screen, 3, 2, 4, 3);
                act(screen);
                EXPECT_FALSE(screen.txtForEdit->isOpen());
                return std::make_tuple(gridTexts(screen), platform::clipboardText(),
                                       screen.ChangeCount > 0);
            };
            const auto byCommand = run(k.command);
            const auto byKey = run([&](frm5DBf &s) {
                s.grid()->setFocus();
                QTest::keyClick(s.grid(), k.key, k.modifiers);
            });
            EXPECT_EQ(std::get<0>(byKey), std::get<0>(byCommand));
            EXPECT_EQ(std::get<1>(byKey), std::get<1>(byCommand));
            EXPECT_EQ(std::get<2>(byKey), k.edit);
            EXPECT_EQ(std::get<2>(byCommand), k.edit);
        }
    }
}

TEST_F(DataGridKeys, PasteAndDeleteChangeTheSelectedCellsAndCountAsEdits) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3});
    platform::Grid *grid = screen.grid();
    fillGrid(screen);
    grid->setFocus();

    platform::setClipboardText(QStringLiteral("1\t2\r\n3\t4\r\n"));
    select(screen, 3, 1, 4, 2);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rowTexts(screen, 3).mid(1, 3), (QStringList{"1", "2", "33"}));
    EXPECT_EQ(rowTexts(screen, 4).mid(1, 3), (QStringList{"3", "4", "43"}));
    EXPECT_GT(screen.ChangeCount, 0);

    // Delete empties the whole selection, a single cell at once, and the clipboard stays.
    screen.ChangeCount = 0;
    select(screen, 5, 2, 6, 3);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(rowTexts(screen, 5).mid(1, 3), (QStringList{"51", "", ""}));
    EXPECT_EQ(rowTexts(screen, 6).mid(1, 3), (QStringList{"61", "", ""}));
    EXPECT_GT(screen.ChangeCount, 0);
    select(screen, 7, 1, 7, 1);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->TextMatrix(7, 1), QString());
    EXPECT_FALSE(screen.txtForEdit->isOpen());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1\t2\r\n3\t4\r\n"));

    // In the open cell editor the keys work on the text being typed.
    platform::setClipboardText(QStringLiteral("23"));
    select(screen, 8, 1, 8, 1);
    QTest::keyClicks(grid, QStringLiteral("1"));
    ASSERT_TRUE(screen.txtForEdit->isOpen());
    QTest::keyClick(screen.txtForEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->TextMatrix(8, 2), QStringLiteral("82"));
    QTest::keyClick(screen.txtForEdit, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(8, 1), QStringLiteral("123"));

    // The edits are offered for saving on the way off.
    dialogs.answer(platform::MsgResult::Cancel);
    platform::pressButton(screen.cmdBack);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
}

// --- Samples of classified shares left empty -------------------------------------------------

class DataEmptyShares : public DataScreenFixture {
protected:
    void TearDown() override {
        DataScreenFixture::TearDown();
        frm6BS::Unload();
    }
};

// A sample whose shares are all empty has not been typed yet: it is told at next as empty
// measured cells are, how many and the first, with the way back to it. One empty class beside
// typed ones is the zero share it reads as. With two classes each share is a cell of its own.
TEST_F(DataEmptyShares, ASampleWithEveryShareEmptyIsToldAsEmptyCells) {
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        const char *name;
        DataSpec spec;
        Cells emptied;     // (row, col)
        const char *first; // as the message names it
        int count, row, col;
    } cases[] = {
        {"two classes", {Kind::MeasuredShares, 2, 0, 2}, {{4, 2}}, "実験ＮＯ 3 の「2」列", 1, 4, 2},
        {"three classes",
         {Kind::MeasuredShares, 3, 0, 2},
         {{6, 1}, {4, 4}, {4, 5}, {4, 6}},
         "実験ＮＯ 3 の 2回「1組」列",
         3,
         4,
         4},
        // Five classes, two samples, two outer levels: samples (R1, 2回) of run 8 and (R2, 1回)
        // of run 6, and one class of another sample.
        {"five classes with an outer factor",
         {Kind::MeasuredShares, 5, 2, 2},
         {{9, 6},
          {9, 7},
          {9, 8},
          {9, 9},
          {9, 10},
          {7, 11},
          {7, 12},
          {7, 13},
          {7, 14},
          {7, 15},
          {3, 3}},
         "R2 の実験ＮＯ 6 の 1回「1組」列",
         10,
         7,
         11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frm6BS::Unload();
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        // Shares of 10 % a class, well inside the whole of every sample.
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                if (!grid->TextMatrix(1, col).isEmpty() &&
                    grid->TextMatrix(1, col) != QStringLiteral("***"))
                    grid->setTextMatrix(row, col, QStringLiteral("10"));
        for (const auto &[row, col] : c.emptied)
            grid->setTextMatrix(row, col, QString());
        grid->setRow(9);
        grid->setCol(1);
        const QString message =
            QStringLiteral("データの空欄が %1 か所あります（最初は%2）。空欄は 0 として解析します"
                           "が、よろしいですか？「いいえ」を選ぶとその欄に戻ります。")
                .arg(c.count)
                .arg(QString::fromUtf8(c.first));
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{message});
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Col(), c.col);

        dialogs.answer(platform::MsgResult::Yes);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{message});
        EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
    }
}
