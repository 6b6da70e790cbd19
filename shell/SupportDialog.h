#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

// What the support dialogs of a screen have in common: each opens below one control of the screen
// it supports, as wide as that screen, so the question it explains stays in view above it. A
// dialog belongs to the screen it supports: when that screen is hidden or unloaded (the user moves
// on, goes back or to the top), the dialog is hidden with it, so an answer given later cannot
// change a screen the user has left.
class SupportDialog : public platform::Form {
public:
    // The screen the dialog supports and the control of that screen it opens below. The place
    // takes effect when the dialog loads; a dialog that is already loaded keeps its place.
    void setTarget(platform::Form &screen, const QString &placeUnder);

protected:
    SupportDialog() = default;

    bool eventFilter(QObject *watched, QEvent *event) override;

    platform::Form *target() const { return m_target; }
    // Top, left and width from the target; the dialog keeps its own height.
    void placeUnderTarget();
    // Left so that `control` stands in the middle of the dialog's width.
    void centreHorizontally(QWidget *control);

private:
    platform::Form *m_target = nullptr;
    QPointer<QWidget> m_targetWindow;
    QString m_placeUnder;
};

// The explanation dialogs: a text and a "完了" button that hides the dialog. The frame with its two
// options belongs to the common design of these dialogs and is never shown.
class SupportInfoDialog : public SupportDialog {
public:
    QPointer<platform::Label> lblDaimei;
    QPointer<QGroupBox> Frame1;
    platform::ControlArray<platform::OptionButton> Option1{this};
    QPointer<QPushButton> Command1;

    void Command1_Click();

protected:
    SupportInfoDialog() = default;

    virtual QString dialogCaption() const = 0;
    virtual QString explanation() const = 0;
    // The help page that F1 opens on the dialog.
    virtual int helpTopic() const = 0;
    // Whether "完了" stands below the hidden frame (moved under the text first) or right below
    // the text.
    virtual bool buttonBelowHiddenFrame() const { return true; }

    void build() override;
    void Form_Load() override;
};
