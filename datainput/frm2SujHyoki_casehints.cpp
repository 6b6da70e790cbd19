// The worked-example hint of the level-values step.

#include "datainput/frm2SujHyoki.h"
#include "shell/basCase8.h"

void frm2SujHyoki::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintOpenLevels();
}
