#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace platform {
class Timer;
}

// The title screen: full screen behind every other screen for the whole run. It shows the
// program's title, and 2.5 seconds after it comes up it opens the top screen modally, once.
class frm0Bgr : public platform::FormOf<frm0Bgr> {
    friend class platform::FormOf<frm0Bgr>;
    frm0Bgr() = default;

public:
    QPointer<platform::Label> Label1;
    QPointer<platform::Label> Label3;
    QPointer<QLabel> Label2;
    platform::ControlArray<QPushButton> Command1{this};
    QPointer<platform::Timer> Timer1;

    // 1 shows the five navigation buttons, 2 hides them, any other mode changes nothing.
    void cmd1Visi(int mode);

    void Command1_Click(int Index);
    void Timer1_Timer();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
};
