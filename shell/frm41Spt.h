#pragma once

#include "shell/SupportDialog.h"

// Two questions about the sampling data that choose the data kind for the user. The answer is
// written straight into the six data-kind options of the target screen (optTanRyou, optTanKSuu,
// optBunRyou, optBunKSuu, optTARyou, optTAKSuu), so that screen reacts as to its own click; the
// dialog keeps nothing but its own two answers.
class frm41Spt : public platform::FormOf<frm41Spt, SupportDialog> {
    friend class platform::FormOf<frm41Spt, SupportDialog>;
    frm41Spt() = default;

public:
    QPointer<platform::Label> lblDaimei;
    platform::ControlArray<QGroupBox> Frame1{this};
    platform::ControlArray<platform::OptionButton> Option1{this};
    platform::ControlArray<platform::OptionButton> Option2{this};
    QPointer<QPushButton> Command1;

    void Command1_Click();

protected:
    void build() override;
    void Form_Load() override;
};
