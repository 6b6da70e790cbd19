// The user's road on the evaluation screen: "始めます" steps through the levels of the parents of
// nested factors (or goes straight to "Total"), clicks on the level-mean grid pick terms,
// "新水準選択完了" completes them, "工程平均" gives the process averages with their half-widths,
// next writes a level's estimate back (or, at "Total", hands over to the confirmation screen),
// and "旧水準と比較" runs the same road for the old levels.

#include "anova/basSecond8.h"
#include "anova/frm6BS.h"
#include "datainput/basDateInput.h"
#include "evaluation/basGandS3.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKTHKoGoChoSe.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "leveltables/bas7IDB.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRBunRui3.h"
#include "multivalue/basKRGsKou.h"
#include "multivalue/basKRKoteiHei.h"
#include "multivalue/basKRShinR.h"
#include "multivalue/basKrBunRui2.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Timer.h"
#include "results/basFrmEGlf.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/mdlColor.h"
#include "shell/mdlDeclare.h"

#include <QFont>

namespace {

const QString StartCaption = QStringLiteral("始めます");
const QString TotalCaption = QStringLiteral("Total");
const QString OldCaption = QStringLiteral("旧水準");

void setPointSize(QPushButton *button, double points) {
    QFont font = button->font();
    font.setPointSizeF(points);
    button->setFont(font);
}

QString compositeName(int index) {
    if (index < 1 || index > basSecond8::CompositeRowCount)
        return {};
    return basSecond8::CompositeRowNames[static_cast<std::size_t>(index)];
}

int compositeLevels(int index) {
    if (index < 1 || index > basSecond8::CompositeRowCount)
        return 0;
    return basSecond8::CompositeRowLevels[static_cast<std::size_t>(index)];
}

} // namespace

// --- Stepping -----------------------------------------------------------------------------

void frm7KandS::StepNewLevel() {
    StepLevel(false);
}

void frm7KandS::StepOldLevel() {
    StepLevel(true);
}

void frm7KandS::StepLevel(bool oldLevels) {
    int &index = oldLevels ? cmd5N_Kyu : cmd5N;
    int &level = oldLevels ? cmd5NSui_kyu : cmd5NSui;
    const int starColumn = oldLevels ? 2 : 1;
    if (basGandS2::CompositeFactorFlag) {
        if (oldLevels)
            basSecond8::ClearEstimateGridsR();
        else
            basSecond8::ClearEstimateGridsS();
    }
    // A pass over the levels begins: the rows it tints are its own.
    if (index == 0)
        basGandS3::ClearHighlightRows();
    if (index >= 1 && level < compositeLevels(index)) {
        ++level;
    } else {
        ++index;
        level = 1;
    }

    if (index > basSecond8::CompositeRowCount) {
        Command5->setText(TotalCaption);
        Command5->setEnabled(false);
        Command1->setText(QString());
    } else {
        const QString name = compositeName(index);
        const platform::Grid &table = *frm6BS::instance().flxGrid;
        int row = 0;
        for (int r = 2; r < mdlDeclare::SecondErrorRow && r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == name)
                row = r;
        if (row == 0 || !table.TextMatrix(row, 6).isEmpty()) {
            Command5->setText(name + QString::number(level));
            // The level's own row is a term of its estimate.
            for (const QString &label : basSecond8::OwnLevelLabels(index, Command5->text()))
                if (const int r = basSecond8::FindLevelRow(label);
                    r > 0 && r < flxGridKomeH->Rows())
                    flxGridKomeH->setTextMatrix(r, starColumn, QStringLiteral("*"));
        }
    }
    Label2->show();
    (oldLevels ? Command4 : Command3)->setEnabled(true);
    mdlColor::ColorEvaluationButtons();
}

void frm7KandS::ApplyNextPicture() {
    Command1->setIcon(Command1->text().isEmpty() ? QIcon(Image1->pixmap()) : QIcon());
}

void frm7KandS::Command5_Click() {
    if (Check1->isChecked())
        StepOldLevel();
    else
        StepNewLevel();
    ApplyNextPicture();
    basGandS3::HighlightMarkedFactorRows();
    // The demonstration waits while the message is open.
    Timer1->setEnabled(false);
    platform::MsgBox(Command5->text() + QStringLiteral("の工程平均を求めます"),
                     platform::MsgButtons::OK);
    if (basApi::AutoRunCase != 0)
        Timer1->setEnabled(true);
}

// --- Picking ------------------------------------------------------------------------------

void frm7KandS::flxGrid_Click() {
    if (Command5->text() == StartCaption) {
        platform::MsgBox(QStringLiteral("先に　始めます　ボタンをクリックしてください"),
                         platform::MsgButtons::OK);
        return;
    }
    basCmdBack::TakeEvaluationUndoStep();
    if (Command5->text() == OldCaption) {
        platform::MsgBox(QStringLiteral("旧水準　をクリックしてください"),
                         platform::MsgButtons::OK);
        return;
    }
    const bool old = Check1->isChecked();
    if (basKRBnRui::MultiValueMode) {
        old ? basKRBnRui::PickOldLevelFactor() : basKRBnRui::PickNewLevelFactor();
        return;
    }
    const int classes = mdlDeclare::SimpleClassCount;
    if (classes == 1 || classes == 2)
        old ? mdlF7GtoGsGr_Add::PickOldLevelFactor() : mdlF7GtoGsGr_Add::PickNewLevelFactor();
    else if (classes >= 3)
        old ? mdlF7GtoGsGr_Add::PickOldLevelFactorManyClasses()
            : mdlF7GtoGsGr_Add::PickNewLevelFactorManyClasses();
}

void frm7KandS::flxGrid_LabelClick(int row, int col) {
    if (row < flxGrid->FixedRows() || col >= flxGrid->FixedCols() ||
        flxGrid->TextMatrix(row, col).isEmpty())
        return;
    // The row becomes current, at its first value, as the click on that value makes it.
    int first = flxGrid->FixedCols();
    while (first < flxGrid->Cols() - 1 && flxGrid->ColWidth(first) == 0)
        ++first;
    flxGrid->setRow(row);
    flxGrid->setCol(first);
    flxGrid_Click();
}

void frm7KandS::flxGrid_Scroll() {
    if (basKRBnRui::MultiValueMode)
        basKRBnRui::PlaceClassMeanCaptions(*flxGrid, lblNamae);
    else if (mdlDeclare::SimpleClassCount >= 3)
        lblNamaePos(*flxGrid, lblNamae);
    flxGridKomeH->setTopRow(flxGrid->TopRow());
}

void frm7KandS::flxGridKomeH_Scroll() {
    flxGrid->setTopRow(flxGridKomeH->TopRow());
}

// --- Completion and process average --------------------------------------------------------

void frm7KandS::Command3_Click() {
    basCmdBack::TakeEvaluationUndoStep();
    const bool completed = basKRBnRui::MultiValueMode
                               ? basKrBunRui2::CompleteNewLevelSelection(*flxGridS)
                               : mdlKTHKoGoChoSe::CompleteNewLevelSelection(*flxGridS);
    if (!completed)
        return;
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Label2->hide();
    ApplyNextPicture();
    mdlColor::ColorEvaluationButtons();
}

void frm7KandS::Command4_Click() {
    basCmdBack::TakeEvaluationUndoStep();
    const bool completed = basKRBnRui::MultiValueMode
                               ? basKRBunRui3::CompleteOldLevelSelection(*flxGridR)
                               : mdlKTHKoGoChoSe_K::CompleteOldLevelSelection(*flxGridR);
    if (!completed)
        return;
    Command2->setEnabled(true);
    Command4->setEnabled(false);
    cmdRsentaku->setEnabled(false);
    Label2->hide();
    ApplyNextPicture();
    mdlColor::ColorEvaluationButtons();
}

bool frm7KandS::ComputeProcessAverage(bool oldLevels) {
    if (basKRBnRui::MultiValueMode) {
        if (!oldLevels) {
            if (!basKRKoteiHei::ComputeNewLevelProcessAverage())
                return false;
            mdlShinraiGen::StoreStarredDfPlusBase();
            mdlShinraiGen::StoreStarredOuterDfSum();
            return basKRShinR::ComputeProcessAverageLimits(*flxGridKs);
        }
        return basKRKoteiHei::ComputeOldLevelProcessAverage() &&
               basKRShinR::ComputeProcessAverageLimits(*flxGridKr);
    }
    if (!oldLevels) {
        if (!mdlKoteiHei::ComputeNewLevelProcessAverage())
            return false;
        mdlShinraiGen::StoreStarredDfPlusBase();
        mdlShinraiGen::StoreStarredOuterDfSum();
        return mdlShinraiGen::FillConfidenceColumn(*flxGridKs);
    }
    return mdlKoteiHei::ComputeOldLevelProcessAverage() &&
           mdlShinraiGen::FillConfidenceColumn(*flxGridKr);
}

void frm7KandS::Command2_Click() {
    basCmdBack::TakeEvaluationUndoStep();
    const bool old = Check1->isChecked();
    if (old)
        Label2->hide();
    // A refused estimate or limit leaves next disabled: the terms must change first.
    if (!ComputeProcessAverage(old))
        return;
    AfterProcessAverage(old);
}

void frm7KandS::AfterProcessAverage(bool old) {
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    const QString level = Command5->text();
    if (level != TotalCaption) {
        Command1->setText(level + QStringLiteral("データ変更"));
        setPointSize(Command1, level.startsWith(QLatin1Char('R')) ? 8 : 9);
    } else {
        if (!old && mdlDeclare::CompareOldLevels)
            Check1->setEnabled(true);
        if (old)
            Check1->setEnabled(false);
        setPointSize(Command1, 11);
    }
    ApplyNextPicture();
    mdlColor::ColorEvaluationButtons();
    platform::setBackColor(cmdRsentaku, backColor());
}

// --- Compare with the old levels -------------------------------------------------------------

void frm7KandS::Check1_Click() {
    // The snapshot is the screen before the click, so an undo puts the tick back as it was. The
    // tick is turned back for the snapshot only, with the handler quiet meanwhile.
    {
        const bool ticked = Check1->isChecked();
        const int loading = mdlProTect::LoadingFlag;
        mdlProTect::LoadingFlag = -1;
        Check1->setChecked(!ticked);
        basCmdBack::TakeEvaluationUndoStep();
        Check1->setChecked(ticked);
        mdlProTect::LoadingFlag = loading;
    }
    // The old levels start from the level means as the analysis handed them over.
    basSecond8::RestoreEstimateGrid();
    if (basApi::AutoRunCase != 0)
        setHeight(7400);
    if (mdlDeclare::OuterFactorDf <= 0) {
        flxGridR->show();
        flxGridKr->show();
        Command4->setEnabled(true);
    } else {
        // The outer level of the old conditions is chosen first.
        cmdRsentaku->setEnabled(true);
    }
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    Check1->setEnabled(false);
    Label2->show();
    if (basGandS2::CompositeFactorFlag) {
        Command5->setText(cmd5N_Kyu == 0 ? OldCaption
                                         : QStringLiteral("旧") + compositeName(cmd5N_Kyu) +
                                               QString::number(cmd5NSui_kyu));
        Command5->setEnabled(true);
    }
    ArrangeGrids();
    if (frm7Height > 0)
        setHeight(frm7Height);
    SpreadGamenBiCyouSei();
    mdlDeclare::OldLevelsFlag = 1;
    basFrmEGlf::OldLevelsCompared = true;
    mdlColor::ColorEvaluationButtons();
}

// --- Next ---------------------------------------------------------------------------------

void frm7KandS::Command1_Click() {
    if (Command5->text() == TotalCaption) {
        HandOverToConfirmation();
        return;
    }
    basCmdBack::TakeEvaluationUndoStep();
    const bool outer = mdlDeclare::OuterFactorDf > 0;
    if (basKRBnRui::MultiValueMode) {
        if (!Check1->isChecked()) {
            if (outer)
                basKRGsKou::StoreNewEstimateInLevelRowsWithOuter();
            else
                basKRGsKou::StoreEstimateInLevelRow(*flxGridKs);
        } else {
            if (outer)
                basKRGsKou::StoreOldEstimateInLevelRowsWithOuter();
            else
                basKRGsKou::StoreEstimateInLevelRow(*flxGridKr);
        }
    } else if (!Check1->isChecked()) {
        if (outer)
            WriteNewEstimateWithOuter();
        else
            WriteEstimateToLevelRow(*flxGridKs);
    } else {
        if (outer)
            WriteOldEstimateWithOuter();
        else
            WriteEstimateToLevelRow(*flxGridKr);
    }
    // On to the next level (or to "Total"), as a press of the start button.
    Command5_Click();
    Command1->setEnabled(false);
    mdlColor::ColorEvaluationButtons();
    basGandS3::HighlightMarkedFactorRows();
    basGandS3::InvertRowHighlightAtTotal();
}

void frm7KandS::HandOverToConfirmation() {
    basCmdBack::TakeEvaluationUndoStep();
    // Unticking after a comparison runs the compare step once more, as a click would.
    Check1->setChecked(false);
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    frm8Kk &confirmation = frm8Kk::instance();
    confirmation.DateTenshaKyu7to8();
    confirmation.DateTenshaShin7to8();
    frm7GlfA::Unload();
    frm7GlfB::Unload();
    frm6BS::instance().Hide();
    Hide();
    confirmation.Show();
    confirmation.LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral("  結果"));
    if (basApi::AutoRunCase != 0)
        confirmation.Timer1->setEnabled(true);
    mdlColor::ColorEvaluationButtons();
    basGandS3::HighlightMarkedFactorRows();
    basGandS3::InvertRowHighlightAtTotal();
}

// --- Writing a level's estimate back ---------------------------------------------------------

namespace {

// The estimate (and half-width) of one estimate row into a level-mean row: column 1 and 3 for
// one or two classes, the cumulative class columns and their limit columns for more.
void copyEstimate(const platform::Grid &estimates, int firstEstimateRow, platform::Grid &means,
                  int target) {
    if (target < 1 || target >= means.Rows())
        return;
    const mdlKoteiHei::ClassShape shape = mdlKoteiHei::CurrentClassShape();
    if (shape.oneValuePerRow) {
        means.setTextMatrix(target, 1, estimates.TextMatrix(firstEstimateRow, 0));
        means.setTextMatrix(target, 3, estimates.TextMatrix(firstEstimateRow, 1));
        return;
    }
    for (int i = 1; i <= shape.groups; ++i) {
        const int row = firstEstimateRow + i - 1;
        if (row >= estimates.Rows())
            return;
        if (shape.levelColumn(i) < means.Cols())
            means.setTextMatrix(target, shape.levelColumn(i), estimates.TextMatrix(row, 0));
        if (bas7IDB::LimitColumnStart + i < means.Cols())
            means.setTextMatrix(target, bas7IDB::LimitColumnStart + i,
                                estimates.TextMatrix(row, 1));
    }
}

} // namespace

void frm7KandS::WriteEstimateToLevelRow(platform::Grid &estimateGrid) {
    const std::vector<basSecond8::WriteBackRow> rows =
        basSecond8::WriteBackRows(Command5->text(), false, 0);
    const int row = rows.empty() ? 0 : basSecond8::FindLevelRow(rows.front().label);
    if (row == 0)
        return;
    copyEstimate(estimateGrid, 1, *flxGrid, row);
    // The degrees of freedom the estimate carries: those of the rows starred for it.
    const double df = mdlShinraiGen::StarredDfPlusBase() - mdlShinraiGen::ClassBase();
    if (row < flxGridKomeH->Rows())
        flxGridKomeH->setTextMatrix(row, 0,
                                    !mdlKoteiHei::CurrentClassShape().oneValuePerRow
                                        ? platform::generalSingleText(df)
                                        : platform::generalNumberText(df));
}

// Each outer level's estimate goes to the row labelled "R", that level and the level stepped;
// an outer level without such a row gets nothing.
void frm7KandS::WriteNewEstimateWithOuter() {
    const int groups = mdlKoteiHei::CurrentClassShape().groups;
    for (const basSecond8::WriteBackRow &at : basSecond8::WriteBackRows(Command5->text(), false, 0))
        if (const int target = basSecond8::FindLevelRow(at.label); target > 0)
            copyEstimate(*flxGridKs, (at.outerLevel - 1) * groups + 1, *flxGrid, target);
}

void frm7KandS::WriteOldEstimateWithOuter() {
    for (const basSecond8::WriteBackRow &at :
         basSecond8::WriteBackRows(Command5->text(), true, mdlDeclare::SelectedOuterLevel))
        if (const int target = basSecond8::FindLevelRow(at.label); target > 0)
            copyEstimate(*flxGridKr, 1, *flxGrid, target);
}
