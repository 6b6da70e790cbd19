/*
 * Declares an explanation dialog that gives SupportInfoDialog its caption, help topic and text,
 * and adds no state of its own.
 */
#pragma once

#include "shell/SupportDialog.h"

// Explains the comparison with the old levels.
class frm45Spt : public platform::FormOf<frm45Spt, SupportInfoDialog> {
    friend class platform::FormOf<frm45Spt, SupportInfoDialog>;
    frm45Spt() = default;

protected:
    QString dialogCaption() const override;
    int helpTopic() const override { return 1045; }
    QString explanation() const override;
};
