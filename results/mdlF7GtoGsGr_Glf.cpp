/*
 * Carries a click on a graph's level name over to the level-mean grid of the evaluation screen.
 * The two click handlers pass GraphClickAllowed, then choose a picker by the old-level tick and,
 * for the band graph, by MultiValueMode. A line-graph click brings its row with it, while a
 * band-graph click brings a label index that FindGraphLabelRow turns into a row. The grid, the
 * tick and the caption on Command5 are read from the screen at the moment of the click; no copy is
 * kept here.
 */
#include "results/mdlF7GtoGsGr_Glf.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "results/frm7GlfB.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

namespace mdlF7GtoGsGr_Glf {

namespace {

// The column whose emptiness marks a row without a value: the mean of one value per row, the
// third class column of class values.
constexpr int OneValueColumn = 1;
constexpr int ClassValueColumn = 5;

platform::Grid &levelMeans() {
    return *frm7KandS::instance().flxGrid;
}

bool oldLevelsTicked() {
    return frm7KandS::instance().Check1->isChecked();
}

} // namespace

// The four pickers share two routines and differ in the column they pass: 1 for one value per row,
// 5 for class values.
void PickGraphFactorA(int row) {
    mdlF7GtoGsGr_Add::PickNewLevelRow(row, OneValueColumn);
}

void PickGraphFactorAOld(int row) {
    // An outer-factor row of another level than the chosen old one is refused, as on the grid
    // and the band graph.
    mdlF7GtoGsGr_Add::PickOldLevelRow(row, OneValueColumn);
}

void PickGraphFactorB(int row) {
    mdlF7GtoGsGr_Add::PickNewLevelRow(row, ClassValueColumn);
}

void PickGraphFactorBOld(int row) {
    mdlF7GtoGsGr_Add::PickOldLevelRow(row, ClassValueColumn);
}

// isLoaded is asked first because instance() would load the graph window just to search it.
int FindGraphLabelRow(int index) {
    if (!frm7GlfB::isLoaded())
        return 0;
    const results::GraphLabel *name = frm7GlfB::instance().lblName.find(index);
    if (!name)
        return 0;
    const platform::Grid &means = levelMeans();
    int row = 0;
    // The search runs on after a match: with the same label in rows 2 and 5 the result is 5. Row 0
    // is left out, which frees 0 to mean that nothing matched.
    for (int i = 1; i < means.Rows(); ++i)
        if (means.TextMatrix(i, 0) == name->caption)
            row = i;
    return row;
}

// Use the result as zero or not zero, not as a number of factors: a listed row can add one for
// each matching position.
int CountUpperFactors(int row) {
    using namespace mdlF7GtoGsGr_Add;
    const platform::Grid &means = levelMeans();
    const QString letters = RowFactorLetters(row);
    int count = 0;
    // Takes the labelled rows to stand without gaps from row 1; three labels give
    // NextEvaluationRow 4 and so a last row of 3.
    const int last = NextEvaluationRow() - 1;
    for (int d = 1; d <= last && d < means.Rows(); ++d) {
        const QString label = means.TextMatrix(d, 0);
        const QString other = FactorLetters(label);
        // A label with as many letters as the row's, or fewer, cannot be of higher order.
        if (other.size() <= letters.size())
            continue;
        // A second order of the letters is tried because a factor such as R1B1 does not stand as
        // one run in R1A1B1.
        const QString swapped = mdlF7GtoGsGr::ReorderedOuterLetters(label);
        for (int at = 1; at <= 8; ++at)
            if (OccursAt(letters, other, at) || OccursAt(letters, swapped, at))
                ++count;
    }
    return count;
}

int NextEvaluationRow() {
    const platform::Grid &means = levelMeans();
    int labelled = 0;
    for (int i = 1; i < means.Rows(); ++i)
        if (!means.TextMatrix(i, 0).isEmpty())
            ++labelled;
    return 1 + labelled;
}

// The stage of the evaluation is read from the button's caption, so a change to that wording must
// be made here too.
bool GraphClickAllowed() {
    frm7KandS &evaluation = frm7KandS::instance();
    if (evaluation.Command5->text() == QStringLiteral("始めます")) {
        platform::MsgBox(
            QStringLiteral("最初に，工程平均」の画面でボタン(始めます)をクリックしてください"),
            platform::MsgButtons::OK);
        return false;
    }
    basCmdBack::TakeEvaluationUndoStep();
    if (evaluation.Command5->text() == QStringLiteral("旧水準")) {
        platform::MsgBox(
            QStringLiteral("先に,工程平均」の画面でボタン(旧水準)をクリックしてください"),
            platform::MsgButtons::OK);
        return false;
    }
    return true;
}

// The gate runs before the class count is looked at, so its message or undo step comes even when
// the count then ends the click.
void LineGraphLabelClick(int row) {
    if (!GraphClickAllowed())
        return;
    if (mdlDeclare::SimpleClassCount != 1 && mdlDeclare::SimpleClassCount != 2)
        return;
    if (oldLevelsTicked())
        PickGraphFactorAOld(row);
    else
        PickGraphFactorA(row);
}

void BandGraphLabelClick(int index) {
    const int row = FindGraphLabelRow(index);
    if (!GraphClickAllowed())
        return;
    if (basKRBnRui::MultiValueMode) {
        if (oldLevelsTicked())
            basKRBnRui::PickOldLevelFactorFromGraph(row);
        else
            basKRBnRui::PickNewLevelFactorFromGraph(row);
    } else if (oldLevelsTicked()) {
        PickGraphFactorBOld(row);
    } else {
        PickGraphFactorB(row);
    }
}

} // namespace mdlF7GtoGsGr_Glf
