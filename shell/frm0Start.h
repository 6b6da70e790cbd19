#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class StatusBar;
}

// The top screen: the choice between the plan path ("計画", from the specification screen on)
// and the analysis path ("解析", from the data input screen on).
class frm0Start : public platform::FormOf<frm0Start> {
    friend class platform::FormOf<frm0Start>;
    frm0Start() = default;

public:
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> cmdJikkou;
    QPointer<platform::Label> Label1;
    QPointer<QLabel> Label2;
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<QMenu> file;
    QPointer<QAction> SyuRyou;
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    void Command1_Click();
    void cmdJikkou_Click();
    void SyuRyou_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
};
