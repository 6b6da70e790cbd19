#include "shell/mdlDeclare.h"

#include "anova/basMltiR.h"
#include "anova/basSecond8.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "multivalue/basKRBnRui.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/NumberText.h"
#include "results/basFrmEGlf.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"

#include <QCheckBox>
#include <QLineEdit>

namespace mdlDeclare {

QString ExperimentName;
int DataPerRun = 0;
int SimpleClassCount = 0;
int OuterFactorDf = 0;
int PercentData = 0;
int SampleCountVaries = 0;
bool CompareOldLevels = false;
int FirstErrorRow = 0;
int SecondErrorRow = 0;
double ErrorVariance1 = 0;
int ErrorDf1 = 0;
double ErrorVariance2 = 0;
int ErrorDf2 = 0;
int OldLevelsFlag = 0;
int SelectedOuterLevel = 0;
int ViewCallerEvaluation = 0;
int ViewCallerConfidence = 0;

int TextBoxValue(const QString &text) {
    return platform::roundToInt16(platform::parseBoxNumber(text).value_or(0));
}

void ReadSpecOptions() {
    ReadSimpleClassCount();
    ReadOuterFactorDf();
    ReadPercentData();
}

void ReadSimpleClassCount() {
    frm4RYN &spec = frm4RYN::instance();
    if (spec.Option1[0]->value()) {
        SimpleClassCount = 2;
    } else if (spec.Option1[1]->value()) {
        SimpleClassCount = 3;
    } else if (spec.Option1[2]->value()) {
        SimpleClassCount = 1;
    } else if (spec.Option1[3]->value()) {
        spec.Text2->setVisible(true);
        SimpleClassCount = TextBoxValue(spec.Text2->text());
    }
}

void ReadOuterFactorDf() {
    frm4RYN &spec = frm4RYN::instance();
    if (spec.Option2[0]->value()) {
        spec.Text3->setVisible(true);
        // The levels as the check read them, so a count that passed as 2 or more always
        // gives at least one degree of freedom.
        OuterFactorDf = TextBoxValue(spec.Text3->text()) - 1;
    } else if (spec.Option2[1]->value()) {
        OuterFactorDf = 0;
    }
}

void ReadPercentData() {
    PercentData = frm4RYN::instance().Check1->isChecked() ? 1 : 0;
}

void SetAnovaRowConstants() {
    FirstErrorRow = 9;
    if (OuterFactorDf == 0)
        SecondErrorRow = 11;
    else if (OuterFactorDf >= 1)
        SecondErrorRow = 19;
}

void ForgetSpecSettings() {
    ExperimentName.clear();
    DataPerRun = 0;
    SimpleClassCount = 0;
    OuterFactorDf = 0;
    PercentData = 0;
    SampleCountVaries = 0;
    CompareOldLevels = false;
    FirstErrorRow = 0;
    SecondErrorRow = 0;
    basDateInput::AccumulationOffset = 0;
    basDateInput::RepetitionCount = 0;
    basMltiR::MaxRepeatsPerRun = 0;
    basKRBnRui::UnorderedClasses = false;
    basKRBnRui::MultiMeasuredMode = false;
    basKRBnRui::MultiCountedMode = false;
    basKRBnRui::MeasuredClassMode = false;
    basKRBnRui::MultiValueMode = false;
    basKRBnRui::ClassifiedClassCount = 0;
    basKRBnRui::SampleCount = 0;
    basBnksDeclare::SplitPlotMode = false;
    basGandS2::CompositeFactorFlag = false;
    basSecond8::CompositeRowCount = 0;
    basSecond8::CompositeRowNames.fill(QString());
    basSecond8::CompositeRowLevels.fill(0);
    SelectedOuterLevel = 0;
    basFrmEGlf::ForgetOldLevelComparison();
    // The confirmed array of the experiment before: a hand-over must never split it again.
    basCmdBack::ArrayLabelSnapshot = {};
    basAll::ArrayTextSnapshot = {};
    frm4RYN::object().ForgetNotesHistory();
    // The input switch's first press of an experiment before asked to read the tips: closing the
    // tips of this one offers no assistant before its own first press asks again.
    for (LinearGraphForm *graph : {static_cast<LinearGraphForm *>(&frm2Stz2L::object()),
                                   static_cast<LinearGraphForm *>(&frm2Stz2L_2::object())})
        graph->Yondahe = 0;
    // A specification screen left with "戻る" after its confirm still lights next: its answers
    // stay, but next waits for a confirm that derives the design from them again, so the road
    // never goes on with nothing derived (no classes, no outer factor, no repetitions).
    if (frm4RYN::isLoaded())
        bascmdKakutei::WithdrawConfirm(frm4RYN::instance());
}

} // namespace mdlDeclare
