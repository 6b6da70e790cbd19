/*
 * Turns the current level-mean row into one column of the new-level or old-level term grid, its
 * label on top and its values below. A pick first passes its refusals (no value, wrong outer
 * level, term already present, CountUpperFactors above zero), and only then does AddTermToS or
 * AddTermToR write. Terms are compared by factor letters alone, and outer-factor headers are also
 * tried with their inner factors swapped. The two class counts are shared by the layout helpers
 * and must be current before values are placed; FirstTermColumn and both Add functions refresh
 * them.
 */
#include "evaluation/mdlF7GtoGsGr_Add.h"

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "results/mdlF7GtoGsGr_Glf.h"
#include "shell/mdlDeclare.h"

namespace mdlF7GtoGsGr_Add {

// Copies of the settings in force at the last UpdateTermClassCounts. oneValuePerRow, classValues
// and copyValues read them as they stand, so a new caller has to refresh them first.
int TermClassCount = 0;
int TermAccumulationOffset = 0;

namespace {

// The outer level of a label is read from its first two characters, and the label's own factor
// levels from the six characters after them.
constexpr int OuterPrefix = 2;
constexpr int ComparedAfterPrefix = 6;

const QString AlreadyPicked = QStringLiteral("この因子は既にピックアップされています。");
const QString UpperFactorListed =
    QStringLiteral("この因子を含む他の上部因子をピックアップして下さい。");
const QString FirstOuterLevelOnly =
    QStringLiteral("R1の付いた因子を選択して下さい。R2・・・の付いた因子は自動表示されます。");
const QString OuterLevelMismatch = QStringLiteral("R　が一致しません。");

void say(const QString &text) {
    platform::MsgBox(text, platform::MsgButtons::OK);
}

platform::Grid &levelMeans() {
    return *frm7KandS::instance().flxGrid;
}

// Characters `from` (counted from 1) on, `count` of them, those that exist.
QString mid(const QString &text, int from, int count) {
    if (from < 1 || from > text.size())
        return {};
    return text.mid(from - 1, count);
}

// One or two classes of a single-value analysis; the multi-value path always keeps class values,
// whatever the single-value class count was left at.
bool oneValuePerRow() {
    return !basKRBnRui::MultiValueMode && TermClassCount == mdlDeclare::SimpleClassCount &&
           (TermClassCount == 1 || TermClassCount == 2);
}

// The number of values each block takes: a class count of 5 with an offset of 1 gives 4.
int classValues() {
    return TermClassCount - TermAccumulationOffset;
}

// Levels are degrees of freedom plus one, so 2 give 3 levels; without an outer factor a single
// block remains.
int outerLevels() {
    return mdlDeclare::OuterFactorDf > 0 ? mdlDeclare::OuterFactorDf + 1 : 1;
}

// The next free term column (label headers count among the filled ones).
int nextFreeColumn(const platform::Grid &grid) {
    return mdlF7GtoGsGr::CountFilledHeaders(1, grid);
}

// Counts the places where the row's letters occur in the picked headers. Levels play no part, so
// once A1 is picked A2 counts as picked too, and so does any factor contained in a picked
// interaction. Header R1A1B2 reads RAB, where RB is not a run, but its swapped form RBA has it. A
// lone A is found in both forms and counts 2, so the result is a test for more than zero, not a
// number of terms.
int pickedIn(const platform::Grid &termGrid, int row) {
    const QString letters = RowFactorLetters(row);
    int count = 0;
    const int last = nextFreeColumn(termGrid) - 1;
    for (int d = FirstTermColumn(); d <= last; ++d) {
        const QString header = FactorLetters(termGrid.TextMatrix(0, d));
        const QString swapped = ReorderedOuterHeaderLetters(termGrid, d);
        for (int at = 1; at <= 8; ++at)
            if (OccursAt(letters, header, at) || OccursAt(letters, swapped, at))
                ++count;
    }
    return count;
}

// The row's value or class values into rows of a term column, block `block` (0 for the first).
void copyValues(const platform::Grid &means, int row, platform::Grid &termGrid, int column,
                int block) {
    // Block n is outer level n + 1. With one value per row it is simply grid row n + 1, as row 0
    // holds the header.
    if (oneValuePerRow()) {
        if (block + 1 < termGrid.Rows())
            termGrid.setTextMatrix(block + 1, column, means.TextMatrix(row, 1));
        return;
    }
    // Blocks follow each other without gaps: with 5 classes and offset 1, block 1 fills rows 5 to
    // 8 from level-mean columns 8 to 11. Targets or sources outside either grid are skipped.
    for (int k = 1; k <= classValues(); ++k) {
        const int target = block * classValues() + k;
        const int source = TermClassCount + 2 + k;
        if (target < termGrid.Rows() && source < means.Cols())
            termGrid.setTextMatrix(target, column, means.TextMatrix(row, source));
    }
}

// Asked before anything is written, so a full grid keeps its contents and the user gets a message.
bool columnLeft(const platform::Grid &termGrid, int column) {
    if (column < termGrid.Cols())
        return true;
    say(QStringLiteral("これ以上の項はピックアップできません。"));
    return false;
}

} // namespace

void UpdateTermClassCounts() {
    if (basKRBnRui::MultiValueMode) {
        TermClassCount = basKRBnRui::ClassifiedClassCount;
        TermAccumulationOffset =
            basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    } else {
        TermClassCount = mdlDeclare::SimpleClassCount;
        TermAccumulationOffset = basDateInput::AccumulationOffset;
    }
}

// Refreshes the counts first because oneValuePerRow depends on them. An outer factor moves the
// first term one column to the right, and class values move it one more, giving 1, 2 or 3.
int FirstTermColumn() {
    UpdateTermClassCounts();
    const bool outer = mdlDeclare::OuterFactorDf > 0;
    if (oneValuePerRow())
        return outer ? 2 : 1;
    return outer ? 3 : 2;
}

// --- Picks ---------------------------------------------------------------------------------

void PickNewLevelRow(int row, int valueColumn) {
    // Row 0 and rows with an empty value column are ignored silently, before the checks that show
    // a message.
    const platform::Grid &means = levelMeans();
    if (row < 1 || row >= means.Rows() || valueColumn >= means.Cols() ||
        means.TextMatrix(row, valueColumn).isEmpty())
        return;
    const QString label = means.TextMatrix(row, 0);
    // Only the R1 row may be picked, because AddTermToS fetches the matching rows of the other
    // outer levels itself.
    if (label.startsWith(QLatin1Char('R')) && label.left(OuterPrefix) != QStringLiteral("R1")) {
        say(FirstOuterLevelOnly);
        return;
    }
    // This test precedes the upper-factor one, so a row failing both is reported as already
    // picked.
    if (TermPickedInS(row) > 0) {
        say(AlreadyPicked);
        return;
    }
    if (mdlF7GtoGsGr_Glf::CountUpperFactors(row) > 0) {
        say(UpperFactorListed);
        return;
    }
    AddTermToS(row);
}

// Same order of checks as for the new levels, but against the old-level grid. Rows without R pass
// the outer-level test whatever level is chosen.
void PickOldLevelRow(int row, int valueColumn) {
    const platform::Grid &means = levelMeans();
    if (row < 1 || row >= means.Rows() || valueColumn >= means.Cols() ||
        means.TextMatrix(row, valueColumn).isEmpty())
        return;
    const QString label = means.TextMatrix(row, 0);
    // Only rows of the old outer level chosen with "Ｒ選択" fit the old-level estimate; before a
    // choice the button's caption matches no row.
    if (label.startsWith(QLatin1Char('R')) &&
        label.left(OuterPrefix) != frm7KandS::instance().cmdRsentaku->text()) {
        say(OuterLevelMismatch);
        return;
    }
    if (TermPickedInR(row) > 0) {
        say(AlreadyPicked);
        return;
    }
    if (mdlF7GtoGsGr_Glf::CountUpperFactors(row) > 0) {
        say(UpperFactorListed);
        return;
    }
    AddTermToR(row);
}

void PickNewLevelFactor() {
    PickNewLevelRow(levelMeans().Row(), 1);
}

void PickOldLevelFactor() {
    PickOldLevelRow(levelMeans().Row(), 1);
}

// Column 5 only decides whether the row holds a value. The values copied start at column
// TermClassCount + 3, which is 6 for three classes.
void PickNewLevelFactorManyClasses() {
    PickNewLevelRow(levelMeans().Row(), 5);
}

void PickOldLevelFactorManyClasses() {
    PickOldLevelRow(levelMeans().Row(), 5);
}

int TermPickedInS(int row) {
    return pickedIn(*frm7KandS::instance().flxGridS, row);
}

int TermPickedInR(int row) {
    return pickedIn(*frm7KandS::instance().flxGridR, row);
}

bool AddTermToS(int row) {
    UpdateTermClassCounts();
    platform::Grid &means = levelMeans();
    platform::Grid &terms = *frm7KandS::instance().flxGridS;
    // Taken before the header is written, since a filled header would move the next free column on
    // by one.
    const int column = nextFreeColumn(terms);
    if (!columnLeft(terms, column))
        return false;
    const QString label = means.TextMatrix(row, 0);
    terms.setTextMatrix(0, column, label);
    copyValues(means, row, terms, column, 0);

    const int levels = outerLevels();
    if (!label.startsWith(QLatin1Char('R'))) {
        // A factor without the outer factor has one value at every outer level.
        for (int n = 2; n <= levels; ++n)
            copyValues(means, row, terms, column, n - 1);
    } else {
        // A first-level outer row brings the same factor levels at the other outer levels.
        const QString levelsPart = mid(label, OuterPrefix + 1, ComparedAfterPrefix);
        // For R1A1B2 the compared part is A1B2, so R2A1B2 fills block 1 and R3A1B2 block 2. An
        // outer level without a matching row leaves its block untouched.
        for (int i = 1; i < means.Rows(); ++i) {
            const QString other = means.TextMatrix(i, 0);
            for (int n = 2; n <= levels; ++n) {
                if (other.startsWith(QStringLiteral("R") + QString::number(n)) &&
                    mid(other, OuterPrefix + 1, ComparedAfterPrefix) == levelsPart)
                    copyValues(means, i, terms, column, n - 1);
            }
        }
    }
    // The first argument tells the grids apart: 1 for a new-level term, 2 for an old-level one.
    // Refused picks never get this far.
    mdlProTect::MarkInteractionComponents(1, row);
    return true;
}

// Writes block 0 alone, because the old-level estimate stands at one outer level and
// PickOldLevelRow has already turned away rows of the others.
bool AddTermToR(int row) {
    UpdateTermClassCounts();
    platform::Grid &means = levelMeans();
    platform::Grid &terms = *frm7KandS::instance().flxGridR;
    const int column = nextFreeColumn(terms);
    if (!columnLeft(terms, column))
        return false;
    terms.setTextMatrix(0, column, means.TextMatrix(row, 0));
    copyValues(means, row, terms, column, 0);
    mdlProTect::MarkInteractionComponents(2, row);
    return true;
}

// --- Letters -------------------------------------------------------------------------------

QString FactorLetters(const QString &label) {
    // Drops the level digits, so R1A1B2 gives RAB and R1Ab2 gives RAb. Letters beyond the twelfth
    // character of the label are not seen.
    QString letters;
    for (const QChar c : label.left(12))
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            letters += c;
    return letters;
}

QString RowFactorLetters(int row) {
    const platform::Grid &means = levelMeans();
    if (row < 0 || row >= means.Rows())
        return {};
    return FactorLetters(means.TextMatrix(row, 0));
}

QString HeaderLettersS(int column) {
    const platform::Grid &terms = *frm7KandS::instance().flxGridS;
    return column >= 0 && column < terms.Cols() ? FactorLetters(terms.TextMatrix(0, column))
                                                : QString();
}

QString HeaderLettersR(int column) {
    const platform::Grid &terms = *frm7KandS::instance().flxGridR;
    return column >= 0 && column < terms.Cols() ? FactorLetters(terms.TextMatrix(0, column))
                                                : QString();
}

// Empty for a header that does not begin with R, and an empty text cannot match a row that has
// letters.
QString ReorderedOuterHeaderLetters(const platform::Grid &termGrid, int column) {
    if (column < 0 || column >= termGrid.Cols())
        return {};
    return mdlF7GtoGsGr::ReorderedOuterLetters(termGrid.TextMatrix(0, column));
}

// A factor name may be a capital plus a lower-case letter, so a run followed by one is a different
// factor: A occurs in AB at 1 but not in Ab. Near the end the extracted piece is shorter than the
// run and the comparison fails, which lets pickedIn try all eight positions without knowing the
// header's length.
bool OccursAt(const QString &run, const QString &letters, int at) {
    if (mid(letters, at, static_cast<int>(run.size())) != run)
        return false;
    return !mdlF7GtoGsGr::IsLowerCaseLetter(mid(letters, at + static_cast<int>(run.size()), 1));
}

} // namespace mdlF7GtoGsGr_Add
