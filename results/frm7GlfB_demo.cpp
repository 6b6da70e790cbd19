// The band graph's part of the castings' demonstration: the evaluation screen's graph key opens
// the window and starts this timer, which clicks level names 3 and 5 (each click picks its level
// as the user's does), then hides the window and restarts the evaluation screen's own script.

#include "results/frm7GlfB.h"

#include "evaluation/frm7KandS.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/basApi.h"

namespace {

constexpr int LastStep = 8;

} // namespace

void frm7GlfB::Timer1_Timer() {
    if (basApi::AutoRunCase != 4)
        return;
    int name = 0;
    switch (DemoStep) {
    case 1:
        name = 3;
        break;
    case 4:
        name = 5;
        break;
    case 2:
    case 5:
        basApi::LeftButtonDown();
        break;
    case 3:
    case 6:
        basApi::LeftButtonUp();
        break;
    default:
        break;
    }
    if (name > 0)
        if (const results::GraphLabel *label = lblName.find(name))
            basApi::MoveCursorToElementPart(Picture2, label->rect(), 0, 0, 2, 2);

    ++DemoStep;
    if (DemoStep > LastStep) {
        Timer1->setEnabled(false);
        DemoStep = 0;
        Hide();
        if (frm7KandS::isLoaded())
            frm7KandS::instance().Timer1->setEnabled(true);
    }
}
