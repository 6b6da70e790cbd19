#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

class QGroupBox;

// The plan-save dialog, asked when the plan road ends: whether to save the plan made so far,
// and whether to go on to data input or end the program; one button carries the choice out.
class frm2tHozon : public platform::FormOf<frm2tHozon> {
    friend class platform::FormOf<frm2tHozon>;
    frm2tHozon() = default;

public:
    QPointer<QGroupBox> Frame1;
    platform::ControlArray<platform::OptionButton> Option1{this};
    QPointer<QGroupBox> Frame2;
    platform::ControlArray<platform::OptionButton> Option2{this};
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;
    QPointer<QLabel> Label1;

    // 1 once the plan save has written the plan file; the dialog goes on after a save only then.
    int PP = 0;

    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Command1_Click();
    void Command2_Click();

protected:
    void build() override;

private:
    void showChoice();
};
