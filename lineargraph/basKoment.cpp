#include "lineargraph/basKoment.h"

#include "lineargraph/frmTip.h"
#include "lineargraph/frmTip3c.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"

#include <QTimer>
#include <QWidget>

namespace basKoment {

void ShowTipsIfEnabled() {
    if (frmTip::object().startupSetting() != QStringLiteral("1") || basCmdBack::AnalysisMode)
        return;
    frmTip::instance().Show();
    // The linear-graph screen that is being laid out is shown after this; the tips come forward
    // over it once it is.
    QTimer::singleShot(0, frmTip::object().window(), [] {
        if (frmTip::isLoaded())
            frmTip::object().bringToFront();
    });
}

void ShowTips3cIfEnabled() {
    if (frmTip3c::object().startupSetting() != QStringLiteral("1") || basCmdBack::AnalysisMode)
        return;
    frmTip3c &tips = frmTip3c::instance();
    tips.Show();
    if (basApi::AutoRunCase != 0) {
        tips.sendToBack();
        return;
    }
    // The array screen comes up after this, from the same press; the tips come forward over it
    // once it is shown.
    QTimer::singleShot(0, tips.window(), [] {
        if (frmTip3c::isLoaded())
            frmTip3c::object().bringToFront();
    });
}

} // namespace basKoment
