#include "lineargraph/SelectLinearGraph.h"

#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "shell/basL8Only.h"

namespace basL8Only {

void SelectLinearGraphForm() {
    frm1SseLect &selection = frm1SseLect::instance();
    if (selection.Option1[0]->value())
        LinearGraphForm = &frm2Stz2L::object();
    else if (selection.Option1[1]->value())
        LinearGraphForm = &frm2Stz2L_2::object();
}

} // namespace basL8Only
