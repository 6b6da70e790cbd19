#pragma once

#include "lineargraph/TipWindow.h"

// The one-point tips of the array step, one line of TIPOFDAY_3C.TXT at a time.
class frmTip3c : public platform::FormOf<frmTip3c, TipWindow> {
    friend class platform::FormOf<frmTip3c, TipWindow>;
    frmTip3c() = default;

protected:
    const TipWindowDesign &design() const override;
};
