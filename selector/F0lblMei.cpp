/*
 * Maps a step number to one of three fixed captions and hands it to the top page, which centres
 * the label again for the new text.
 */
#include "selector/F0lblMei.h"

#include "selector/F0BackG.h"

namespace F0lblMei {

void SetTopCaption(int step) {
    switch (step) {
    case 1:
        F0BackG::instance().setStepCaption(QStringLiteral("繰り返し数と直交表を算出していきます"));
        break;
    case 2:
        F0BackG::instance().setStepCaption(QStringLiteral("繰り返し数を算出します"));
        break;
    case 3:
        F0BackG::instance().setStepCaption(QStringLiteral("直交表を算出します"));
        break;
    default:
        break;
    }
}

} // namespace F0lblMei
