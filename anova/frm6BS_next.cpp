#include "anova/frm6BS.h"

#include "anova/AnovaPoolingProposal.h"
#include "anova/basBSto7.h"
#include "anova/basSecond8.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/mdl6to7toBack.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basMenue.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QWidget>

namespace {

// The drivers of the path in use, inner tables before outer ones: the class-mean tables with
// several values per sample, else the six drivers of the single-value path.
void FillLevelTables() {
    if (basKRBnRui::MultiValueMode) {
        basKRBnRui::FillClassMeanTables();
        basKRBnRui::FillOuterClassMeanTables();
        return;
    }
    basBSto7::FillInnerEffectsMeasured();
    basBSto7::FillOuterEffectsMeasured();
    basBSto7::FillInnerEffectsTwoClass();
    basBSto7::FillOuterEffectsTwoClass();
    basBSto7::FillInnerEffectsMultiClass();
    basBSto7::FillOuterEffectsMultiClass();
}

} // namespace

void frm6BS::cmdNext_Click() {
    basCyk8::LevelMatrixToNumbers();
    RestoreAnovaRowOrder();
    // Every hand-over starts on empty grids: the evaluation screen and the back data are laid
    // out afresh for the class count of this analysis.
    frm7KandS::Unload();
    mdl6to7toBack::ClearBackData();
    frm7KandS &evaluation = frm7KandS::instance();
    try {
        FillLevelTables();
    } catch (const basBSto7::LevelTableStopped &stop) {
        frm7KandS::Unload();
        platform::MsgBox(stop.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return;
    }
    evaluation.LevelTablesOfAnalysis = true;
    basSecond8::SaveEstimateGrid();
    basSecond8::CollectCompositeRows();
    // The level tables stand in the decimals they show (their writers go through full-precision
    // texts first): from now on every column of the grid is as wide as its widest text, heading
    // and row labels included, so no mean, share or half-width is cut.
    evaluation.flxGrid->setColumnsFitText(platform::Grid::FitText::EveryCell);
    evaluation.SpreadGamen();
    evaluation.frm7Height = evaluation.height();
    Hide();
    evaluation.Show();
    evaluation.LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral("  要因評価"));
    platform::MsgBox(
        QStringLiteral(
            "選択する因子のどれかをクリックして下さい。例えばＡの因子のＡ１ｏｒＡ２のどちらか"),
        platform::MsgButtons::OK);
    if (basApi::AutoRunCase != 0)
        evaluation.Timer1->setEnabled(true);
}

// The table back in the row order the hand-over from the data wrote it in, so that the level
// tables follow the table's order whatever the pooling proposal sorted.
void frm6BS::RestoreAnovaRowOrder() {
    AnovaPoolingProposal::RestoreRowOrder();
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
    // The table is shown for reading: a table file read here would change the analysis the
    // later screen stands on.
    basMenue::OfferOpen(mnuFileItem[1], Toolbar2, false);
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
    basMenue::OfferOpen(mnuFileItem[1], Toolbar2, true);
}
