// The worked-example hint of the data input step.

#include "datainput/frm5DBf.h"
#include "shell/basCase8.h"

void frm5DBf::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintOpenData();
}
