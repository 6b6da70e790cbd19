#pragma once

#include "platform/StatusBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

// The captions a screen shows cut: every visible label, option, tick box and frame title under
// `root` whose text is wider than the room its control gives it. Labels that wrap, show a
// picture or hold rich text lay their text out themselves and are left to the eye.
inline bool inStatusBar(const QWidget *control) {
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (qobject_cast<const platform::StatusBar *>(w))
            return true;
    return false;
}

inline QStringList cutCaptions(const QWidget *root) {
    QStringList cut;
    const auto report = [&cut](const QWidget *control, const QString &text) {
        cut << QStringLiteral("%1 \"%2\"").arg(control->objectName(), text);
    };
    for (const QWidget *control : root->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(root->window()) || control->width() <= 0)
            continue;
        // The status bar's running descriptions are a line of their own kind, left out here.
        if (inStatusBar(control))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            const QString text = label->text();
            if (text.isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(text) || text.contains(QLatin1Char('\n')))
                continue;
            const int room = label->contentsRect().width() - 2 * label->margin() -
                             (label->indent() > 0 ? label->indent() : 0);
            if (label->fontMetrics().horizontalAdvance(text) > room)
                report(label, text);
        } else if (qobject_cast<const QRadioButton *>(control) ||
                   qobject_cast<const QCheckBox *>(control)) {
            const auto *button = static_cast<const QAbstractButton *>(control);
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                report(button, button->text());
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            const QString title = frame->title();
            if (!title.isEmpty() &&
                frame->fontMetrics().horizontalAdvance(title) + 16 > frame->width())
                report(frame, title);
        }
    }
    return cut;
}
