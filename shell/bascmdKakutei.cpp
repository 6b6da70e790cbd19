#include "shell/bascmdKakutei.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/mdlDeclare.h"

#include <QAbstractButton>
#include <QLabel>

namespace bascmdKakutei {

namespace {

const QColor Pink(255, 141, 241);

QAbstractButton *button(platform::Form &screen, const char *name) {
    return qobject_cast<QAbstractButton *>(screen.controlByName(QString::fromLatin1(name)));
}

void setArmed(platform::Form &screen, bool armed) {
    QAbstractButton *confirm = button(screen, "cmdKakutei");
    QAbstractButton *next = button(screen, "Command1");
    Q_ASSERT(confirm && next);
    if (!confirm || !next)
        return;
    // A confirm that goes off under the user's hand hands the focus to next, the step's way
    // on, rather than letting it fall on whatever box follows in the tab order.
    const bool confirmHadFocus = !armed && confirm->hasFocus();
    confirm->setEnabled(armed);
    platform::setBackColor(confirm, armed ? Pink : screen.backColor());
    next->setEnabled(!armed);
    platform::setBackColor(next, armed ? screen.backColor() : Pink);
    if (confirmHadFocus)
        next->setFocus(Qt::OtherFocusReason);
}

} // namespace

void ArmConfirm(platform::Form &screen) {
    QAbstractButton *confirm = button(screen, "cmdKakutei");
    if (confirm && !confirm->isEnabled())
        setArmed(screen, true);
}

void ConfirmDone(platform::Form &screen) {
    setArmed(screen, false);
}

void WithdrawConfirm(platform::Form &screen) {
    QAbstractButton *next = button(screen, "Command1");
    if (next && next->isEnabled())
        setArmed(screen, true);
}

void GoNextStep(platform::Form &current, platform::Form &next) {
    current.Hide();
    next.Show();
    // The title labels size themselves to the name, which only their own setText does.
    QWidget *title = next.controlByName(QStringLiteral("LabelJmei"));
    if (auto *fitting = qobject_cast<platform::Label *>(title))
        fitting->setText(mdlDeclare::ExperimentName);
    else if (auto *plain = qobject_cast<QLabel *>(title))
        plain->setText(mdlDeclare::ExperimentName);
    setArmed(current, true);
}

} // namespace bascmdKakutei
