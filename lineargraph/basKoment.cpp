#include "lineargraph/basKoment.h"

#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frmTip.h"
#include "lineargraph/frmTip3c.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"

namespace basKoment {

void ShowTipsIfEnabled() {
    if (frmTip::object().startupSetting() != QStringLiteral("1") || basCmdBack::AnalysisMode)
        return;
    // Over the linear-graph screen being laid out, which is shown after this.
    if (basL8Only::LinearGraphForm && basL8Only::LinearGraphForm->loaded())
        frmTip::instance().ShowFor(*basL8Only::LinearGraphForm);
    else
        frmTip::instance().Show();
}

void ShowTips3cIfEnabled() {
    if (frmTip3c::object().startupSetting() != QStringLiteral("1") || basCmdBack::AnalysisMode)
        return;
    // Over the array screen, which comes up after this from the same press; behind it while a
    // demonstration plays.
    frmTip3c::instance().ShowFor(frm3Ck::instance(), basApi::AutoRunCase != 0);
}

} // namespace basKoment
