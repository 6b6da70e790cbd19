#pragma once

#include "platform/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The print-settings dialog every print of the program goes through: the user picks a printer,
// may open its document settings, and prints. What "印刷" prints is decided by the code the
// calling screen left in basPrterDiaLog::PrintCaller. The dialog stays open until cancelled, so
// a screen that asks for it while it is open only brings it forward.
class frmPrint : public platform::FormOf<frmPrint> {
    friend class platform::FormOf<frmPrint>;
    frmPrint() = default;

public:
    QPointer<QComboBox> Combo1; // the printers by device name; a typed name chooses none
    QPointer<QLabel> Label1;
    QPointer<QPushButton> Command1; // "設定"
    QPointer<QPushButton> Command2; // "印刷"
    QPointer<QPushButton> Command3; // "キャンセル", also Esc

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void build() override;
    void Form_Load() override;
};
