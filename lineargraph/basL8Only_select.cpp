#include "lineargraph/SelectLinearGraph.h"

#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "shell/basL8Only.h"

namespace basL8Only {

void SelectLinearGraphForm() {
    // A selection screen that is not loaded has neither option chosen: loading it (and building
    // its graphs) would change nothing.
    if (!frm1SseLect::isLoaded())
        return;
    frm1SseLect &selection = frm1SseLect::instance();
    if (selection.Option1[0]->value())
        LinearGraphForm = &frm2Stz2L::object();
    else if (selection.Option1[1]->value())
        LinearGraphForm = &frm2Stz2L_2::object();
}

} // namespace basL8Only
