/*
 * Describes a second tips window whose behaviour is all TipWindow's; unlike frmTip it sets a fixed
 * place, and its separate setting key keeps its setting apart.
 */
#include "lineargraph/frmTip3c.h"

const TipWindowDesign &frmTip3c::design() const {
    static const TipWindowDesign d{
        .caption = QStringLiteral("ﾜﾝﾎﾟｲﾝﾄ"),
        .width = 5415,
        .height = 3285,
        .place = QPointF(2370, 2400),
        .okCaption = QStringLiteral("OK"),
        .tipsFileName = QStringLiteral("TIPOFDAY_3C.TXT"),
        .settingKey = QStringLiteral("Show Tips3c at Startup"),
        .helpTopic = 1062,
    };
    return d;
}
