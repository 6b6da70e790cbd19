// The worked-example hints of the analysis-of-variance steps: a right press on the background or
// on a step's button tells what to do in that step. The hints that follow a finished step are
// given by the step itself.

#include "anova/frm6BS.h"
#include "shell/basCase8.h"

#include <QPushButton>

void frm6BS::wireCaseHints() {
    basCase8::showOnRightPress(cmdGtougou, basCase8::CaseHintPoolFactors);
    basCase8::showOnRightPress(cmdFhyouka, basCase8::CaseHintEvaluate);
    basCase8::showOnRightPress(cmdKiyo, basCase8::CaseHintContribution);
    basCase8::showOnRightPress(cmdNext, basCase8::CaseHintMarkFactors);
}

void frm6BS::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintPoolFactors();
}
