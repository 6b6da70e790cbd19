/*
 * Switches between two screens and places the BACK button; every form comes from the caller, so
 * nothing is remembered here.
 */
#include "selector/basEcmdBack.h"

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Placement.h"

#include <QAbstractButton>

namespace basEcmdBack {

void GoBack(platform::Form &leave, platform::Form &backTo) {
    leave.Hide();
    backTo.Show();
}

void LayoutBackButton(platform::Form &screen) {
    auto *back = qobject_cast<QAbstractButton *>(
        screen.controlByName(QStringLiteral("cmdBack"), Qt::CaseInsensitive));
    QWidget *frame = screen.controlByName(QStringLiteral("Frame1"));
    if (!back || !frame)
        return;
    const double width = 1665;
    // The left edge is the frame's right edge minus the button's width: a frame at 150 that is
    // 9645 wide puts it at 8130.
    platform::setGeometryTwips(
        back, platform::leftTwips(frame) + platform::widthTwips(frame) - width, -30, width, 420);
    QFont font = back->font();
    font.setPointSizeF(10);
    font.setBold(true);
    back->setFont(font);
    back->setText(QStringLiteral("BACK"));
}

} // namespace basEcmdBack
