/*
 * Handles entries that turn an edge of the graph into a four-level factor by merging its two end
 * columns into the edge's column. While the user types, an entry is marked as pending and checked,
 * and accepting it hides both end nodes. When the graph is decided, the pending flag triggers the
 * build, which turns each pair of end levels into one code from 1 to 4 and empties the ends. A
 * missing screen makes the screen-bound steps do nothing.
 */
#include "lineargraph/basStz4and8S.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Dialogs.h"
#include "shell/basL8Only.h"

namespace basStz4and8S {

bool FourLevelPending = false;

namespace {

LinearGraphForm *screenInUse() {
    return basL8Only::LinearGraphForm;
}

// An end that holds an entry, or that another four-level factor has already hidden.
bool endsInUse(LinearGraphForm &screen, int endA, int endB) {
    return !NodeBoxes::text(screen, endA).isEmpty() || !NodeBoxes::text(screen, endB).isEmpty() ||
           !NodeBoxes::visible(screen, endA) || !NodeBoxes::visible(screen, endB);
}

// Hidden ends are also what endsInUse looks for, so this is how one four-level factor keeps
// another from taking the same nodes.
void hideEnds(LinearGraphForm &screen, int endA, int endB) {
    NodeBoxes::setVisible(screen, endA, false);
    NodeBoxes::setVisible(screen, endB, false);
}

void refuse(LinearGraphForm &screen, int edge) {
    const QString reason =
        QStringLiteral("因子が既に使用されています。ここでは４水準にできません。");
    // An entry on trial is refused quietly: the file that holds it says why.
    if (NodeBoxes::inTrial())
        NodeBoxes::noteRefusal(edge, -1, reason);
    else
        platform::MsgBox(reason, 0, QStringLiteral("注意"));
    // The entry is removed in both cases, on trial or not.
    NodeBoxes::setText(screen, edge, QString());
}

} // namespace

void MarkFourLevelEntry(int box) {
    LinearGraphForm *screen = screenInUse();
    if (!screen)
        return;
    const QString t = NodeBoxes::text(*screen, box);
    // Any second character counts, so "4a" is marked as well as "4A"; a lone "4" is not.
    if (t.size() == 2 && t[0] == u'4') {
        FourLevelPending = true;
        screen->taiou4Suijyun(box);
    }
}

void CheckFourLevelMidpoint(int endA, int endB, int edge) {
    LinearGraphForm *screen = screenInUse();
    if (!screen)
        return;
    const QString t = NodeBoxes::text(*screen, edge);
    // A text shorter than two characters gives a null character, which is neither a capital nor a
    // small letter.
    const QChar second = t.size() >= 2 ? t[1] : QChar();
    if (t.size() == 2 && t[0] == u'4' && NodeBoxes::isCapital(second)) {
        // A restore brings back a graph that was valid when it was saved.
        if (mdlProTect::LoadingFlag != 0) {
            // The in-use test is skipped here, and the flag is cleared so that the next entry is
            // checked in full.
            hideEnds(*screen, endA, endB);
            mdlProTect::LoadingFlag = 0;
            return;
        }
        if (endsInUse(*screen, endA, endB)) {
            refuse(*screen, edge);
            return;
        }
        hideEnds(*screen, endA, endB);
        mdlProTect::LoadingFlag = 0;
        return;
    }
    if (NodeBoxes::isSmall(second)) {
        // Only the letter is changed, "4b" to "4B"; the ends stay as they are until the check
        // meets the capital form.
        NodeBoxes::setText(*screen, edge, QStringLiteral("4") + second.toUpper());
        mdlProTect::LoadingFlag = 0;
        return;
    }
    if (endsInUse(*screen, endA, endB)) {
        refuse(*screen, edge);
        return;
    }
    hideEnds(*screen, endA, endB);
    mdlProTect::LoadingFlag = 0;
}

void FinishFourLevelEntry() {
    if (!FourLevelPending)
        return;
    if (LinearGraphForm *screen = screenInUse())
        screen->taiou4SuijyunB();
    // Clearing the flag keeps a second decide from building again out of end columns that the
    // first build has emptied.
    FourLevelPending = false;
}

// The pairs (1,1), (1,2), (2,1) and (2,2) become 1, 2, 3 and 4, that is 2 * (a - 1) + b. The first
// end weighs more, so swapping endA and endB would exchange codes 2 and 3.
void CombineTwoLevelColumns(int endA, int endB, int edge) {
    for (int r = 0; r < 8; ++r) {
        const basCyk8::LevelCell &a = basCyk8::LevelMatrix[r][endA];
        const basCyk8::LevelCell &b = basCyk8::LevelMatrix[r][endB];
        int code = 0;
        if (basCyk8::CellEqualsLevel(a, 1) && basCyk8::CellEqualsLevel(b, 1))
            code = 1;
        else if (basCyk8::CellEqualsLevel(a, 1) && basCyk8::CellEqualsLevel(b, 2))
            code = 2;
        else if (basCyk8::CellEqualsLevel(a, 2) && basCyk8::CellEqualsLevel(b, 1))
            code = 3;
        else if (basCyk8::CellEqualsLevel(a, 2) && basCyk8::CellEqualsLevel(b, 2))
            code = 4;
        // A row where either end holds something other than 1 or 2 keeps its present edge value.
        if (code != 0)
            basCyk8::LevelMatrix[r][edge] = static_cast<double>(code);
    }
}

void MakeFourLevelColumn(int endA, int endB, int edge) {
    // The level table is captured first so that the codes come from its current contents, and the
    // ends may be emptied only after the combination has read them.
    basCyk8::CaptureLevelMatrix();
    CombineTwoLevelColumns(endA, endB, edge);
    basCyk8::ShowLevelMatrix();
    if (LinearGraphForm *screen = screenInUse())
        hideEnds(*screen, endA, endB);
    for (int r = 0; r < 8; ++r) {
        basCyk8::LevelMatrix[r][endA] = QString();
        basCyk8::LevelMatrix[r][endB] = QString();
    }
    basCyk8::ShowLevelMatrix();
}

} // namespace basStz4and8S
