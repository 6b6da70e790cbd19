// The worked-example hint of the confirmation step.

#include "platform/Form.h"
#include "results/frm8Kk.h"
#include "shell/basCase8.h"

void frm8Kk::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintConfirmRuns();
}
