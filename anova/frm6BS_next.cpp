#include "anova/frm6BS.h"

#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/Toolbar.h"
#include "results/frm8Kk.h"
#include "shell/basHyoudai.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QWidget>

namespace {

// The step titles of the screens next and the close entry lead to.
constexpr int EvaluationStep = 8;
constexpr int ConfirmationStep = 9;

} // namespace

void frm6BS::cmdNext_Click() {
    // The evaluation screen is not part of this build: next stops here and the table, the
    // step state and the screen stay as they are.
    basHyoudai::ReportStepNotInThisBuild(EvaluationStep);
}

// Next belongs to the last state of the screen, after the contribution ratios, and only once
// the F evaluation has marked the table on the screen itself.
bool frm6BS::NextAllowed() {
    return optKometuika->isEnabledTo(Toolbar1) && !ReadTableAwaitsEvaluation;
}

void frm6BS::ShowForReading(ViewCaller caller) {
    if (caller == ViewCaller::Evaluation) {
        mdlDeclare::ViewCallerEvaluation = 1;
    } else {
        mdlDeclare::ViewCallerConfidence = 1;
        mdlDeclare::ViewCallerEvaluation = 0;
    }
    Show();
    cmdBack->setEnabled(false);
    cmdNext->setEnabled(false);
    Toolbar1->setEnabled(false);
    flxGrid->setEnabled(false);
}

bool frm6BS::OtherScreenVisible() {
    const QWidget *own = window();
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget == own || !widget->isVisible())
            continue;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            return true;
    }
    return false;
}

void frm6BS::CloseView() {
    if (mdlDeclare::ViewCallerEvaluation == 1) {
        Toolbar1->setEnabled(true);
        flxGrid->setEnabled(true);
        // The evaluation screen stays open behind the view; should it have gone, the table stays
        // in sight rather than leaving the user without a window.
        if (OtherScreenVisible())
            Hide();
    } else if (mdlDeclare::ViewCallerConfidence == 1) {
        Toolbar1->setEnabled(true);
        flxGrid->setEnabled(true);
        // The confirmation screen hid itself for the view and comes back in its place. It comes
        // back not modal: its print dialog and its graph window must stay within reach.
        Hide();
        frm8Kk::instance().Show();
    }
    // The view ends here, so a later close on the working screen is not taken for one.
    mdlDeclare::ViewCallerEvaluation = 0;
    mdlDeclare::ViewCallerConfidence = 0;
    cmdBack->setEnabled(true);
    cmdNext->setEnabled(NextAllowed());
    StyleIfEnabled(cmdNext);
}
