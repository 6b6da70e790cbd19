#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPointer>

namespace platform {
class Timer;
}

// The top page of the selection tool: a blue page over the whole screen that stays behind the
// working screens for the whole run, with the tool's title and the caption of the step the user
// is in. It hands over to the first working screen once, 1.5 s after it has loaded.
class F0BackG : public platform::FormOf<F0BackG> {
    friend class platform::FormOf<F0BackG>;
    F0BackG() = default;

public:
    QPointer<platform::Label> LblMeishou; // title
    QPointer<platform::Label> LblSentaku; // step caption
    QPointer<platform::Timer> Timer1;     // hand-over to the characteristic-value screen

    // The screen height in twips over 11520, taken at load; it scales the title.
    double ScreenScale = 1;

    void Timer1_Timer();
    // Sets the step caption and keeps it centred on the page.
    void setStepCaption(const QString &caption);

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    void centreOnPage(QWidget *label);
};
