// The worked-example hint of the array step.

#include "datainput/frm3Ck.h"
#include "shell/basCase8.h"

void frm3Ck::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintArrayScreen();
}
