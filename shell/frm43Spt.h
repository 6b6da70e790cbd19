/*
 * Declares an explanation dialog that fills in SupportInfoDialog's caption, help topic and text,
 * and answers false for its button placement question.
 */
#pragma once

#include "shell/SupportDialog.h"

// Explains the split-plot method.
class frm43Spt : public platform::FormOf<frm43Spt, SupportInfoDialog> {
    friend class platform::FormOf<frm43Spt, SupportInfoDialog>;
    frm43Spt() = default;

protected:
    QString dialogCaption() const override;
    int helpTopic() const override { return 1043; }
    QString explanation() const override;
    bool buttonBelowHiddenFrame() const override { return false; }
};
