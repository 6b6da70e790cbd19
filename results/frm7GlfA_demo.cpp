// The line graph's part of the tiles' demonstration: the evaluation screen's graph key opens the
// window and starts this timer, which clicks the names of the new levels one by one (each click
// picks its level as the user's does) and then hides the window and restarts the evaluation
// screen's own script.

#include "results/frm7GlfA.h"

#include "evaluation/frm7KandS.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/basApi.h"

namespace {

constexpr int LastStep = 18;

} // namespace

void frm7GlfA::Timer1_Timer() {
    if (basApi::AutoRunCase != 1)
        return;
    // The level names clicked, by the step that points at them: A1, D1, E2, F1 and G2 of the
    // tiles' level-mean grid.
    int name = 0;
    switch (DemoStep) {
    case 1:
        name = 1;
        break;
    case 4:
        name = 4;
        break;
    case 7:
        name = 8;
        break;
    case 11:
        name = 10;
        break;
    case 14:
        name = 14;
        break;
    case 2:
    case 5:
    case 8:
    case 12:
    case 15:
        basApi::LeftButtonDown();
        break;
    case 3:
    case 6:
    case 9:
    case 13:
    case 16:
        basApi::LeftButtonUp();
        break;
    default:
        break;
    }
    if (name > 0)
        if (const results::GraphLabel *label = Label1.find(name))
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
