/*
 * Restyles the evaluation screen's next button in place. The colour follows the enabled state at
 * the moment of the call, so set that state first.
 */
#include "shell/basCdBckColoRandFont.h"

#include "evaluation/frm7KandS.h"
#include "platform/Controls.h"

#include <QFont>

namespace basCdBckColoRandFont {

void StyleEvaluationButton() {
    QPushButton *next = frm7KandS::instance().Command1;
    if (next->isEnabled())
        platform::setBackColor(next, QColor(230, 230, 255));
    QFont font = next->font();
    font.setPointSizeF(11);
    font.setBold(true);
    next->setFont(font);
}

} // namespace basCdBckColoRandFont
