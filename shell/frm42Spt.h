#pragma once

#include "shell/SupportDialog.h"

// Explains the outer factor, the factor placed outside the orthogonal array.
class frm42Spt : public platform::FormOf<frm42Spt, SupportInfoDialog> {
    friend class platform::FormOf<frm42Spt, SupportInfoDialog>;
    frm42Spt() = default;

protected:
    QString dialogCaption() const override;
    int helpTopic() const override { return 1042; }
    QString explanation() const override;
};
