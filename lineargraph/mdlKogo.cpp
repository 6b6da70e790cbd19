/*
 * Traces an interaction row of the analysis table back to its two array columns and derives its
 * degrees of freedom. FindInteractionColumns has to run first, as the result passes through the
 * two shared column variables.
 */
#include "lineargraph/mdlKogo.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

namespace mdlKogo {

int InteractionColA = NoColumn;
int InteractionColB = NoColumn;

void FindInteractionColumns(int row) {
    // Reset first, so an early return leaves no columns from the previous row.
    InteractionColA = NoColumn;
    InteractionColB = NoColumn;
    platform::Grid &table = *frm6BS::instance().flxGrid;
    if (row < 0 || row >= table.Rows())
        return;
    const QString symbol = table.TextMatrix(row, 1);
    if (symbol.size() < 2)
        return;
    const QString tail = symbol.right(2);
    frm3Ck &array = frm3Ck::instance();
    // There is no early exit: if a heading occurs twice, the later column wins.
    for (int i = 0; i <= 6; ++i) {
        const QString heading = array.Text1[i]->text();
        if (heading == tail.left(1))
            InteractionColA = i;
        if (heading == tail.right(1))
            InteractionColB = i;
    }
}

namespace {

// Multi-value modes take precedence over the simple class count, where 4 classes give 3 and fewer
// than 3 give 1.
int classMultiplier() {
    if (basKRBnRui::MultiValueMode) {
        if (basKRBnRui::MeasuredClassMode)
            return basKRBnRui::ClassifiedClassCount - 1;
        if (basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode)
            return basKRBnRui::ClassifiedClassCount;
        return 1;
    }
    return mdlDeclare::SimpleClassCount >= 3 ? mdlDeclare::SimpleClassCount - 1 : 1;
}

} // namespace

int InteractionDegreesOfFreedom() {
    if (InteractionColA == NoColumn || InteractionColB == NoColumn)
        return 0;
    const int levelsA =
        basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(InteractionColA));
    const int levelsB =
        basCyk8::LevelCountOfAnovaRow(basKogo4suijyun::AnovaRowOfArrayColumn(InteractionColB));
    // Four levels by two with multiplier 1 gives 3 * 1 * 1 = 3.
    return (levelsA - 1) * (levelsB - 1) * classMultiplier();
}

} // namespace mdlKogo
