/*
 * Turns the factor entries typed into the node boxes of the linear graph into levels of the L8
 * table, and totals the data of the filled cells. An entry change goes to
 * ApplySecondaryFactorEntry, which captures the captions into LevelMatrix, loads the interaction
 * table, runs the pattern that fits the entry's digits and shows the matrix again. The patterns
 * depend on that order, since they look up partner columns in the table and rewrite the captured
 * levels in place. An entry on trial is judged for refusal instead. The totals at the end read
 * LevelMatrix as it stands and skip emptied cells.
 */
#include "lineargraph/basGandS2.h"

#include "datainput/basDateInput.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>
#include <QPushButton>

namespace basGandS2 {

// Indexed by column numbers counted from 1, while the rest of this code uses column indexes from
// 0; row and column 0 hold 0. It is all zero until LoadInteractionTable runs, and
// interactionColumn then finds no partner.
std::array<std::array<int, 16>, 16> InteractionTable{};
bool CompositeFactorFlag = false;

namespace {

constexpr int Runs = 8;

bool isColumn(int column) {
    return column >= 0 && column < NodeBoxes::NodeCount;
}

QString cellText(const basCyk8::L8Table &table, int run, int column) {
    return basCyk8::CellText(table[run][column]);
}

void setCell(int run, int column, const QString &text) {
    basCyk8::LevelMatrix[run][column] = text;
}

void emptyColumn(int column) {
    if (!isColumn(column))
        return;
    for (int r = 0; r < Runs; ++r)
        setCell(r, column, QString());
}

// The column that carries the interaction of two columns given by index, or -1 when the table
// has none (the same column twice).
int interactionColumn(int a, int b) {
    // The shift by one goes both ways: indexes 0 and 1 are columns 1 and 2, the table gives 3, and
    // the result is index 2. A table entry of 0 becomes -1, which isColumn rejects.
    if (!isColumn(a) || !isColumn(b))
        return -1;
    return InteractionTable[a + 1][b + 1] - 1;
}

void clearEntry(LinearGraphForm &screen, int column) {
    NodeBoxes::setText(screen, column, {});
}

// The digit value of a half-width digit; -1 for any other character.
int digitValue(QChar c) {
    return NodeBoxes::isDigit(c) ? c.unicode() - u'0' : -1;
}

// The columns a nested entry works on; nothing when its parent is on no node.
struct NestedColumns {
    QString e2;
    QString e4;
    int parent = 0;
    int partner = 0; // carries the interaction of the entry's column with the parent's
};

// Needs the interaction table loaded. Besides a missing parent, an entry shorter than four
// characters or a pair of columns without a partner gives nothing, and the callers then leave the
// table alone.
std::optional<NestedColumns> nestedColumns(LinearGraphForm &screen, int column) {
    const QString e = NodeBoxes::text(screen, column);
    const std::optional<int> parent = FindParentFactorColumn(screen, column);
    if (!parent || e.size() < 4)
        return std::nullopt;
    const int partner = interactionColumn(column, *parent);
    if (!isColumn(partner))
        return std::nullopt;
    return NestedColumns{e.mid(1, 1), e.mid(3, 1), *parent, partner};
}

void showNoIdleColumn(const QString &text, LinearGraphForm &screen, int column) {
    platform::MsgBox(text);
    clearEntry(screen, column);
}

// How to use the half of column n that a nested three-level factor leaves free; not while the
// next button is being pressed, which goes on to the array.
void showFreeHalfHint(LinearGraphForm &screen, int idlePartner, int parent, const QString &code) {
    if (screen.Command1 && platform::buttonValue(screen.Command1))
        return;
    // This is a column number, not an index, so it goes into the message as it is. With the entry
    // in column 4, the idle column 2 and the parent 1, the idle partner is 6 and the hint names
    // column 7.
    const int n = InteractionTable[idlePartner + 1][parent + 1];
    platform::MsgBox(
        QString::number(n) + QStringLiteral("列") + QStringLiteral("に") +
        ParentSmallLetter(parent) + code +
        QStringLiteral("と入力してください。Ｚには因子を割り付けて下さい。又は，誤差ｅを"
                       "Ｚに置き換えて下さい。Ｘはブランクです。"));
}

// The nested three-level patterns; the level-3 side is the one of `threeLevelSide` (1 or 2).
void applyNestedThreeLevel(LinearGraphForm &screen, int column, int threeLevelSide) {
    // Two columns are given up: the one carrying the interaction with the parent and the one
    // carrying the interaction with the idle column. For an entry in column 4 with parent 1 and
    // idle column 2 these are 5 and 6.
    const int idle = FindIdleColumn(screen);
    if (idle == NoIdleColumn) {
        showNoIdleColumn(QStringLiteral("遊び列がセットされていません。"), screen, column);
        return;
    }
    const std::optional<NestedColumns> nested = nestedColumns(screen, column);
    const int idlePartner = interactionColumn(column, idle);
    if (!nested || !isColumn(idlePartner))
        return;
    NodeBoxes::setText(screen, idle, QStringLiteral("ア"));
    NodeBoxes::setVisible(screen, nested->partner, false);
    NodeBoxes::setVisible(screen, idlePartner, false);
    // While LoadingFlag is set only the boxes change; the levels in the matrix are left as
    // captured.
    if (mdlProTect::LoadingFlag != 0)
        return;
    emptyColumn(nested->partner);
    emptyColumn(idlePartner);
    // The level-3 runs of the (2, 3) form are read from the standard array, so a parent or idle
    // column rewritten by an earlier entry cannot move them.
    const basCyk8::L8Table &source =
        threeLevelSide == 2 ? basCyk8::LevelMatrixBackup : basCyk8::LevelMatrix;
    for (int r = 0; r < Runs; ++r) {
        const QString own = cellText(source, r, column);
        // Only the last character is the level, so a cell that already reads B2 still counts as 2
        // and is not given a second letter.
        const QString t = own.right(1);
        const QString parentLevel = cellText(source, r, nested->parent);
        // A run gets level 3 where the idle column and the entry's column are both at 2. For aB2C3
        // in column 4, parent 1 and idle column 2, runs 5 to 8 of the standard array have own
        // levels 1, 2, 1, 2 and idle levels 1, 1, 2, 2, so they become C1, C2, C1, C3, while runs
        // 1 to 4 become B1, B2, B1, B2.
        const bool third = cellText(source, r, idle) == u"2" && t == u"2";
        // A run whose parent cell reads neither 1 nor 2 keeps its present cell.
        if (parentLevel == u"1")
            setCell(r, column,
                    nested->e2 + (threeLevelSide == 1 && third ? QStringLiteral("3") : t));
        else if (parentLevel == u"2")
            setCell(r, column,
                    nested->e4 + (threeLevelSide == 2 && third ? QStringLiteral("3") : t));
    }
    showFreeHalfHint(screen, idlePartner, nested->parent,
                     threeLevelSide == 2 ? QStringLiteral("Ｚ2Ｘ0") : QStringLiteral("Ｘ0Ｚ2"));
}

// The nested two-level patterns: each level of the parent either names its factor or leaves
// the run empty.
void applyNestedTwoLevel(LinearGraphForm &screen, int column, bool firstSide, bool secondSide,
                         bool clearPartner) {
    // No idle column is needed here, because no level 3 is formed. With aB2X0 the runs at parent
    // level 1 become B1 or B2 and those at parent level 2 are emptied.
    const std::optional<NestedColumns> nested = nestedColumns(screen, column);
    if (!nested)
        return;
    // Only the pattern with two levels on both sides also wipes the partner's entry; the
    // half-empty ones hide the box and keep its text.
    if (clearPartner)
        NodeBoxes::setText(screen, nested->partner, QString());
    NodeBoxes::setVisible(screen, nested->partner, false);
    if (mdlProTect::LoadingFlag != 0)
        return;
    emptyColumn(nested->partner);
    for (int r = 0; r < Runs; ++r) {
        const QString t = cellText(basCyk8::LevelMatrix, r, column).right(1);
        const QString parentLevel = cellText(basCyk8::LevelMatrix, r, nested->parent);
        if (parentLevel == u"1")
            setCell(r, column, firstSide ? nested->e2 + t : QString());
        else if (parentLevel == u"2")
            setCell(r, column, secondSide ? nested->e4 + t : QString());
    }
}

} // namespace

// The number of the interaction column is the exclusive or of the two column numbers: 3 and 5 give
// 6. Two different columns from 1 to 7 always give another one from 1 to 7, so the table also
// holds for the L8 array.
void LoadInteractionTable() {
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            InteractionTable[a][b] = (a == 0 || b == 0 || a == b) ? 0 : (a ^ b);
}

// A box starting with 0 is a fresh request for an idle column and wins over one already converted
// to ア. If several boxes match, the last one counts.
int FindIdleColumn(LinearGraphForm &screen) {
    int found = NoIdleColumn;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (NodeBoxes::text(screen, i).startsWith(u'0'))
            found = i;
    if (found != NoIdleColumn)
        return found;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (NodeBoxes::text(screen, i).startsWith(u'ア'))
            found = i;
    return found;
}

std::optional<int> FindParentFactorColumn(LinearGraphForm &screen, int column) {
    const int parent = basNyuRyokuAsist::FindParentNode(screen, column);
    if (parent == basNyuRyokuAsist::NoParentNode)
        return std::nullopt;
    return parent;
}

// Works on the screen held in basL8Only, not on one passed in. The result is empty unless the box
// holds exactly one capital, so a parent with a longer entry adds no letter to the hint.
QString ParentSmallLetter(int column) {
    LinearGraphForm *screen = basL8Only::LinearGraphForm;
    if (!screen)
        return {};
    const QString t = NodeBoxes::text(*screen, column);
    if (t.size() == 1 && NodeBoxes::isCapital(t[0]))
        return t.toLower();
    return {};
}

// Repeats the refusals of ApplySecondaryFactorEntry and the three-level patterns without message
// boxes and without touching boxes or levels. A condition changed in one place has to be changed
// in the other, or a trial would accept what the real entry refuses.
void JudgeSecondaryFactorEntry(LinearGraphForm &screen, int column) {
    const QString e = NodeBoxes::text(screen, column);
    if (e.startsWith(u'3')) {
        if (FindIdleColumn(screen) == NoIdleColumn)
            NodeBoxes::noteRefusal(column, -1,
                                   QStringLiteral("遊び列がセットされていません。先に遊び列をセット"
                                                  "して下さい。"));
        else if (e.size() > 2)
            NodeBoxes::noteRefusal(column, -1);
        return;
    }
    if (e.size() != 5)
        return;
    const int levels1 = digitValue(e[2]);
    const int levels2 = digitValue(e[4]);
    if (levels1 == 3 && levels2 == 3) {
        NodeBoxes::noteRefusal(column, -1,
                               QStringLiteral("同一列で２次因子の３水準化は１ケのみ可能です"));
        return;
    }
    // These are the same five digit pairs that select a pattern in ApplySecondaryFactorEntry.
    // Other pairs need no parent, as nothing is applied for them.
    const bool nested = (levels1 == 2 && (levels2 == 2 || levels2 == 3 || levels2 == 0)) ||
                        (levels1 == 3 && levels2 == 2) || (levels1 == 0 && levels2 == 2);
    if (nested && !FindParentFactorColumn(screen, column))
        NodeBoxes::noteRefusal(column, 24);
}

void ApplySecondaryFactorEntry(LinearGraphForm &screen, int column) {
    if (basStzLandSave::FileLoadingFlag != 0 || !isColumn(column))
        return;
    const QString e = NodeBoxes::text(screen, column);
    const bool threeLevel = e.startsWith(u'3');
    // A three-level entry may be as short as the digit alone, while a nested one needs its fourth
    // character for the second factor.
    if (e.size() < 4 && !threeLevel)
        return;
    if (NodeBoxes::inTrial()) {
        // An entry on trial is only judged, by the refusals below, and the level matrix stays.
        JudgeSecondaryFactorEntry(screen, column);
        return;
    }
    // The capture must come before any pattern, which edits these cells, and the table before any
    // partner lookup.
    basCyk8::CaptureLevelMatrix();
    LoadInteractionTable();
    if (threeLevel) {
        ApplyThreeLevelEntry(screen, column);
    } else if (e.size() == 5) {
        const int levels1 = digitValue(e[2]);
        const int levels2 = digitValue(e[4]);
        // Both halves would need the idle column for their third level. The entry is cleared and
        // the function leaves before ShowLevelMatrix, so the captions are not rewritten.
        if (levels1 == 3 && levels2 == 3) {
            platform::MsgBox(QStringLiteral("同一列で２次因子の３水準化は１ケのみ可能です"));
            clearEntry(screen, column);
            // The box gets the focus back only when it exists, is enabled and is not hidden.
            QLineEdit *box = screen.Text1.exists(column) ? screen.Text1[column] : nullptr;
            if (box && box->isEnabled() && !box->isHidden())
                box->setFocus();
            return;
        }
        // Stays null for digit pairs without a pattern and for entries of four characters or more
        // than five; the captured levels are then shown again unchanged.
        void (*pattern)(LinearGraphForm &, int) = nullptr;
        if (levels1 == 2 && levels2 == 2)
            pattern = ApplyNestedEntry22;
        else if (levels1 == 2 && levels2 == 3)
            pattern = ApplyNestedEntry23;
        else if (levels1 == 3 && levels2 == 2)
            pattern = ApplyNestedEntry32;
        else if (levels1 == 2 && levels2 == 0)
            pattern = ApplyNestedEntry20;
        else if (levels1 == 0 && levels2 == 2)
            pattern = ApplyNestedEntry02;
        if (pattern && !FindParentFactorColumn(screen, column)) {
            // Without its parent the entry has no column to nest in. A restore may bring the
            // parent later, so it is left standing then and applied when the parent arrives.
            if (mdlProTect::LoadingFlag == 0) {
                basNyuRyokuAsist::ShowInputMessage(column, 24);
                clearEntry(screen, column);
                return;
            }
            pattern = nullptr;
        }
        if (pattern)
            pattern(screen, column);
    }
    basCyk8::ShowLevelMatrix();
}

// Merges the entry's column with the idle column and gives up the column of their interaction.
// With idle column 1 and the entry in column 2, column 3 is emptied, and column 2 changes from 1,
// 1, 2, 2, 1, 1, 2, 2 to 1, 1, 2, 2, 1, 1, 3, 3.
void ApplyThreeLevelEntry(LinearGraphForm &screen, int column) {
    const QString e = NodeBoxes::text(screen, column);
    const int idle = FindIdleColumn(screen);
    if (idle == NoIdleColumn) {
        showNoIdleColumn(QStringLiteral("遊び列がセットされていません。先に遊び列をセットして下さ"
                                        "い。遊び列作成には因子記号入力欄の一つに ０（ゼロ）を入"
                                        "力，次の入力ステップで　ア　に変換されれば成功"),
                         screen, column);
        return;
    }
    const int absorbed = interactionColumn(column, idle);
    if (!isColumn(absorbed))
        return;
    NodeBoxes::setText(screen, idle, QStringLiteral("ア"));
    // The absorbed box is hidden only once the factor letter has followed the 3, so it stays in
    // view while just the digit has been typed.
    if (e.size() == 2 && NodeBoxes::isCapital(e[1]))
        NodeBoxes::setVisible(screen, absorbed, false);
    if (e.size() > 2) {
        platform::MsgBox(QStringLiteral("ＮＯ"));
        // The cut entry is applied at once by its own change handling; this call then finishes
        // on the levels it captured, with the same result.
        NodeBoxes::setText(screen, column, e.left(2));
    }
    if (mdlProTect::LoadingFlag != 0)
        return;
    emptyColumn(absorbed);
    // Cells already at 3 do not match 2, so applying the entry a second time changes nothing.
    for (int r = 0; r < Runs; ++r)
        if (cellText(basCyk8::LevelMatrix, r, idle) == u"2" &&
            cellText(basCyk8::LevelMatrix, r, column) == u"2")
            setCell(r, column, QStringLiteral("3"));
}

// This and the four wrappers below are named by the level digits of the entry, first half then
// second. They share one signature so that ApplySecondaryFactorEntry can pick one through a
// function pointer, and they expect the matrix captured and the table loaded.
void ApplyNestedEntry22(LinearGraphForm &screen, int column) {
    applyNestedTwoLevel(screen, column, true, true, true);
}

void ApplyNestedEntry20(LinearGraphForm &screen, int column) {
    applyNestedTwoLevel(screen, column, true, false, false);
}

void ApplyNestedEntry02(LinearGraphForm &screen, int column) {
    applyNestedTwoLevel(screen, column, false, true, false);
}

void ApplyNestedEntry23(LinearGraphForm &screen, int column) {
    applyNestedThreeLevel(screen, column, 2);
}

void ApplyNestedEntry32(LinearGraphForm &screen, int column) {
    applyNestedThreeLevel(screen, column, 1);
}

// The heading takes both factor letters, so aB2C2 gives BC. A shorter entry gives whatever letters
// it has, because mid past the end returns an empty string.
void CopyCompositeToArrayHeading(LinearGraphForm &screen, int column) {
    const QString e = NodeBoxes::text(screen, column);
    frm3Ck &array = frm3Ck::instance();
    if (array.Text1.exists(column))
        array.Text1[column]->setText(e.mid(1, 1) + e.mid(3, 1));
}

namespace {

// Grid rows follow the column numbers from 1. With aB2C2 in column 4 and its parent in column 1, B
// goes to row 4 and C to row 5, the row of the partner column. Without a parent only the first
// letter is written.
void copyCompositeToGrid(LinearGraphForm &screen, int column, platform::Grid &grid,
                         int gridColumn) {
    // Loaded here as well, because the copy may run before any entry has been applied.
    LoadInteractionTable();
    const QString e = NodeBoxes::text(screen, column);
    grid.setTextMatrix(column + 1, gridColumn, e.mid(1, 1));
    if (const std::optional<NestedColumns> nested = nestedColumns(screen, column))
        grid.setTextMatrix(nested->partner + 1, gridColumn, nested->e4);
}

} // namespace

void CopyCompositeToGraphGrid(LinearGraphForm &screen, int column) {
    if (screen.fGrid)
        copyCompositeToGrid(screen, column, *screen.fGrid, 1);
}

void CopyCompositeToLevelGrid(LinearGraphForm &screen, int column, platform::Grid &levelGrid) {
    copyCompositeToGrid(screen, column, levelGrid, 0);
}

// Run indexes 0 to 7, stored from element 1 on; element 0 is not read. Elements not filled in hold
// 0, which is a valid run, so the n passed along must not exceed the number of runs stored.
std::array<int, 9> SelectedRuns{};

namespace {

// The bounds are checked first, so a column or run outside the table counts as not filled instead
// of being read. The test looks for empty text, so it needs the captured form of the matrix:
// LevelMatrixToNumbers turns an emptied cell into the number 0.
bool cellFilled(int run, int column) {
    return column >= 0 && column <= 6 && run >= 0 && run <= 7 &&
           !basCyk8::CellText(basCyk8::LevelMatrix[run][column]).isEmpty();
}

// Samples behind one count at one outer level.
std::int64_t samplesPerOuterLevel() {
    // The samples of a run are shared out over the outer levels, one more than the degrees of
    // freedom. The quotient is rounded half to even: 10 samples over 4 levels is 2.5 and gives 2.
    if (mdlDeclare::OuterFactorDf >= 1)
        return platform::roundHalfEven(static_cast<double>(mdlDeclare::DataPerRun) /
                                       (mdlDeclare::OuterFactorDf + 1));
    return mdlDeclare::DataPerRun;
}

// Without a selection all eight runs are visited, otherwise elements 1 to n, stopping at 8, the
// last element of SelectedRuns. A run listed twice is visited twice and so counts twice in the
// totals.
template <typename EachRun> void forRuns(int column, const int *selected, int n, EachRun each) {
    if (!selected) {
        for (int run = 0; run <= 7; ++run)
            if (cellFilled(run, column))
                each(run);
        return;
    }
    for (int j = 1; j <= n && j <= 8; ++j)
        if (cellFilled(selected[j], column))
            each(selected[j]);
}

double classTotal(int c, int column, const int *selected, int n) {
    double total = 0;
    forRuns(column, selected, n, [&](int run) {
        // ClassData counts outer levels and runs from 1, hence run + 1 for the index from 0 used
        // here.
        for (int outer = 1; outer <= basDateInput::OuterLevelCount(); ++outer)
            total += basDateInput::ClassData.value(outer, run + 1, c);
    });
    return total;
}

// Counts pairs of filled run and outer level, then multiplies by the samples behind each. Four
// filled runs with 2 outer levels and 5 samples each give 8 pairs and a count of 40.
std::int64_t cellCount(int column, const int *selected, int n) {
    std::int64_t pairs = 0;
    forRuns(column, selected, n, [&](int) { pairs += basDateInput::OuterLevelCount(); });
    return samplesPerOuterLevel() * pairs;
}

} // namespace

// The null selection means all runs. A column outside 0 to 6 has no filled cell, so the total is
// 0.
double FilledCellClassTotal(int c, int column) {
    return classTotal(c, column, nullptr, 0);
}

double FilledCellClassTotalSelected(int c, int column, int n) {
    return classTotal(c, column, SelectedRuns.data(), n);
}

std::int64_t CountFilledCells(int column) {
    return cellCount(column, nullptr, 0);
}

std::int64_t CountSelectedCells(int column, int n) {
    return cellCount(column, SelectedRuns.data(), n);
}

} // namespace basGandS2
