#pragma once

#include "lineargraph/TipWindow.h"

// The one-point tips of the linear-graph step, one line of TIPOFDAY_stz.TXT at a time.
class frmTip : public platform::FormOf<frmTip, TipWindow> {
    friend class platform::FormOf<frmTip, TipWindow>;
    frmTip() = default;

public:
    void cmdOK_Click() override;

protected:
    const TipWindowDesign &design() const override;
};
