/*
 * Gives two captions and four buttons of the shared confirmation screen fixed colours, without
 * looking at whether they are enabled.
 */
#include "shell/mdlColor.h"

#include "platform/Controls.h"
#include "results/frm8Kk.h"

namespace mdlColor {

void ColorConfirmationButtons() {
    frm8Kk &screen = frm8Kk::instance();
    const QColor purple(200, 0, 200);
    const QColor paleBlue(230, 230, 255);
    platform::setForeColor(screen.Label7[3], purple);
    platform::setForeColor(screen.Label7[6], purple);
    // The casts give the braced list a single element type, which the loop cannot deduce from
    // pointers to differing widget classes.
    for (QWidget *button :
         {static_cast<QWidget *>(screen.Command1), static_cast<QWidget *>(screen.Command3),
          static_cast<QWidget *>(screen.cmdGlf), static_cast<QWidget *>(screen.cmdRsentaku)})
        platform::setBackColor(button, paleBlue);
}

} // namespace mdlColor
