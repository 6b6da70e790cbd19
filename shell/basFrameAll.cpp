/*
 * Fits a step screen's frame and title to the standard form size. Centring comes first, because
 * the frame's width and height are computed from the form's size after it.
 */
#include "shell/basFrameAll.h"

#include "platform/Form.h"
#include "platform/Placement.h"
#include "shell/mdlFrmLocation.h"

#include <QWidget>

namespace basFrameAll {

void LayoutStepFrame(platform::Form &screen, QWidget &frame, QWidget &label, QWidget &toolbar,
                     double labelTop, float overlap, int mode) {
    mdlFrmLocation::CenterFormStandard(screen);

    const QWidget *statusBar = screen.controlByName(QStringLiteral("StatusBar1"));
    Q_ASSERT(statusBar);
    const double statusHeight = statusBar ? platform::heightTwips(statusBar) : 0;
    const double toolbarShown = platform::heightTwips(&toolbar) - overlap;
    // With a form height of 6250, a toolbar of 420, no overlap and a status bar of 300, the frame
    // is 6250 - 805 - 420 - 300 + 80 = 4805 high. The 80 added here is the 80 by which its top is
    // raised below, so the lower edge does not move.
    platform::setHeightTwips(&frame, screen.height() - 805 - toolbarShown - statusHeight + 80);
    platform::setWidthTwips(&frame, screen.width() - 200);
    platform::moveTwips(&frame, 50, platform::topTwips(&toolbar) + toolbarShown - 80);

    platform::setTopTwips(&label, labelTop);
    if (mode == 1)
        platform::setLeftTwips(&label,
                               (platform::widthTwips(&frame) - platform::widthTwips(&label)) / 2);
    else if (mode == 2)
        platform::setLeftTwips(&label, 100);
}

} // namespace basFrameAll
