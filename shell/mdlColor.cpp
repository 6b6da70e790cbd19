/*
 * Tints the evaluation screen's buttons and label by whether each is enabled at the time of the
 * call, so a later change of state needs another call.
 */
#include "shell/mdlColor.h"

#include "evaluation/frm7KandS.h"
#include "platform/Controls.h"

namespace mdlColor {

namespace {

const QColor PaleBlue(230, 230, 255);
const QColor HintMagenta(200, 0, 200);

} // namespace

void ColorEvaluationButtons() {
    frm7KandS &screen = frm7KandS::instance();
    const QColor screenColor = screen.backColor();
    QWidget *const buttons[] = {screen.Command1,   screen.Command2, screen.Command3,
                                screen.Command4,   screen.Command5, screen.Check1,
                                screen.cmdRsentaku};
    for (QWidget *button : buttons)
        platform::setBackColor(button, button->isEnabled() ? PaleBlue : screenColor);
    // Disabled, the label's text takes the screen's background colour and blends in without being
    // hidden.
    platform::setForeColor(screen.Label2, screen.Label2->isEnabled() ? HintMagenta : screenColor);
}

} // namespace mdlColor
