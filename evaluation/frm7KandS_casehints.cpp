// The worked-example hints of the evaluation steps: each step button, once released, tells
// what comes next; a right press on the background tells how to begin.

#include "evaluation/frm7KandS.h"
#include "platform/Controls.h"
#include "shell/basCase8.h"

#include <QPushButton>

void frm7KandS::wireCaseHints() {
    using namespace basCase8;
    showAfterRelease(Command5, CaseHintSelectedLevels);
    showAfterRelease(Command3, CaseHintProcessAverage);
    showAfterRelease(Check1, CaseHintOldLevels);
    showAfterRelease(Command4, CaseHintProcessAverageOld);
    showAfterRelease(
        Command1,
        [] {
            if (CaseStudyNo == 3 && frm7KandS::instance().Command5->text() == QLatin1String("C2"))
                CaseHintShowC2();
        },
        true);
    // The process-average button counts its releases, which the hint needs after the release.
    platform::ControlEvents *events = platform::ControlEvents::of(Command2);
    const auto previous = events->MouseUp;
    events->MouseUp = [this, previous](int button, int shift, double x, double y) {
        if (previous)
            previous(button, shift, x, y);
        if (button == platform::LeftButton)
            ++Command2ReleaseCount;
    };
    showAfterRelease(Command2, [] { frm7KandS::instance().Command2_ReleaseHint(); });
}

void frm7KandS::Command2_ReleaseHint() {
    using namespace basCase8;
    switch (CaseStudyNo) {
    case 1:
        if (Command2ReleaseCount == 1)
            CaseHintCompareOld();
        else if (Command2ReleaseCount == 2)
            CaseHintNext();
        break;
    case 2:
        CaseHintNext();
        break;
    case 3:
        CaseHintChangeData();
        break;
    default:
        break;
    }
}

void frm7KandS::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintStartSelection();
}
