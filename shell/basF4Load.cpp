#include "shell/basF4Load.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/Toolbar.h"

#include <QAbstractButton>

namespace basF4Load {

namespace {

const QColor PaleBlue(230, 230, 255);
const QColor Pink(255, 141, 241);

QAbstractButton *stepButton(platform::Form &screen, const char *name) {
    return qobject_cast<QAbstractButton *>(screen.controlByName(QString::fromLatin1(name)));
}

// Gives the placeholder its width and puts the button exactly over it.
void layOver(platform::Toolbar &toolbar, const char *key, double width, QWidget *control) {
    platform::ToolbarButton *place = toolbar.button(QString::fromLatin1(key));
    if (!place || !control)
        return;
    place->setPlaceholderWidth(width);
    toolbar.placeButtons();
    platform::setGeometryTwips(control, platform::leftTwips(place), platform::topTwips(place),
                               platform::widthTwips(place), platform::heightTwips(place));
    control->raise();
}

} // namespace

void SetUpStepToolbar(platform::Form &screen, platform::Toolbar &toolbar,
                      const QString &patternFlag) {
    if (QAbstractButton *back = stepButton(screen, "cmdBack")) {
        layOver(toolbar, "cmdback", 1400, back);
        platform::setBackColor(back, PaleBlue);
    }
    if (patternFlag == QStringLiteral("1")) {
        if (QAbstractButton *pattern = stepButton(screen, "Command3")) {
            layOver(toolbar, "command3", 1400, pattern);
            pattern->setToolTip(QStringLiteral("このボタンを押す毎にパターンが変化します。"));
        }
    }
    if (QAbstractButton *confirm = stepButton(screen, "cmdKakutei")) {
        layOver(toolbar, "cmdKakutei", 750, confirm);
        platform::setBackColor(confirm, Pink);
    }
    if (QAbstractButton *next = stepButton(screen, "Command1")) {
        layOver(toolbar, "command1", 1400, next);
        next->setEnabled(false);
        platform::setBackColor(next, screen.backColor());
    }
}

} // namespace basF4Load
