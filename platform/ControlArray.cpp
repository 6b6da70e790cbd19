/*
 * Copies a control's look onto another when an array loads an element at run time, and retires an
 * element that is unloaded. The common widget properties come first, then each block adds those of
 * one kind of control, provided both widgets are of that kind. A label passes through two blocks,
 * since QLabel is also a QFrame.
 */
#include "platform/ControlArray.h"

#include "platform/Controls.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace platform {

void ControlArrayBase::copyLook(const QWidget *from, QWidget *to) {
    to->setObjectName(from->objectName());
    to->setGeometry(from->geometry());
    to->setMinimumSize(from->minimumSize());
    to->setMaximumSize(from->maximumSize());
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    if (!from->styleSheet().isEmpty())
        to->setStyleSheet(from->styleSheet());
    to->setToolTip(from->toolTip());
    to->setEnabled(from->isEnabled());
    to->setFocusPolicy(from->focusPolicy());
    // cursor() also reports a cursor inherited from the parent, so only one set on the model
    // itself is copied and the new control otherwise goes on inheriting.
    if (from->testAttribute(Qt::WA_SetCursor))
        to->setCursor(from->cursor());

    if (const auto *frame = qobject_cast<const QFrame *>(from)) {
        if (auto *target = qobject_cast<QFrame *>(to)) {
            target->setFrameStyle(frame->frameStyle());
            target->setLineWidth(frame->lineWidth());
        }
    }
    if (const auto *label = qobject_cast<const QLabel *>(from)) {
        if (auto *target = qobject_cast<QLabel *>(to)) {
            target->setTextFormat(label->textFormat());
            target->setAlignment(label->alignment());
            target->setWordWrap(label->wordWrap());
            target->setMargin(label->margin());
            target->setIndent(label->indent());
            target->setPixmap(label->pixmap());
            // QLabel::setText is not virtual, so the call goes through Label to reach the version
            // that also refits the size.
            if (auto *autoLabel = qobject_cast<Label *>(target)) {
                autoLabel->setText(label->text());
                const auto *model = qobject_cast<const Label *>(label);
                autoLabel->setAutoSize(model && model->autoSize());
            } else {
                target->setText(label->text());
            }
        }
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(from)) {
        if (auto *target = qobject_cast<QAbstractButton *>(to)) {
            target->setText(button->text());
            target->setIcon(button->icon());
            target->setIconSize(button->iconSize());
            target->setCheckable(button->isCheckable());
        }
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(from)) {
        if (auto *target = qobject_cast<QLineEdit *>(to)) {
            target->setAlignment(box->alignment());
            target->setReadOnly(box->isReadOnly());
            target->setMaxLength(box->maxLength());
            target->setText(box->text());
        }
    }
}

void ControlArrayBase::discard(QObject *element) {
    if (!element)
        return;
    // Blocked signals also silence the handlers of ControlEvents, and hiding takes the control off
    // the screen at once, as its destruction waits for the event loop.
    element->blockSignals(true);
    if (auto *widget = qobject_cast<QWidget *>(element))
        widget->hide();
    element->deleteLater();
}

} // namespace platform
