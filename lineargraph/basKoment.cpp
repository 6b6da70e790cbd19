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
        frmTip::instance().Show(*basL8Only::LinearGraphForm);
    else
        frmTip::instance().Show();
}

void ShowTips3cIfEnabled() {
    if (frmTip3c::object().startupSetting() != QStringLiteral("1") || basCmdBack::AnalysisMode)
        return;
    frmTip3c &tips = frmTip3c::instance();
    if (basApi::AutoRunCase != 0) {
        tips.Show();
        tips.sendToBack();
        return;
    }
    // Over the array screen, which comes up after this from the same press.
    tips.Show(frm3Ck::instance());
}

} // namespace basKoment
