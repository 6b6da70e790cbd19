#include "anova/mdlITensha.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "platform/Grid.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

namespace mdlITensha {

int OuterPartStartRow = 0;

void FillAnovaRowLabels() {
    platform::Grid &grid = *frm6BS::instance().flxGrid;
    frm3Ck &array = frm3Ck::instance();
    ::LinearGraphForm *graph = basL8Only::LinearGraphForm;

    grid.setTextMatrix(1, 1, QStringLiteral("(m)"));
    for (int i = 0; i <= 6; ++i) {
        QString name;
        if (graph && graph->fGrid)
            name = graph->fGrid->TextMatrix(i + 1, 2);
        grid.setTextMatrix(i + 2, 0, name);
        grid.setTextMatrix(i + 2, 1, array.Text1[i]->text());
    }

    if (mdlDeclare::OuterFactorDf != 0) {
        OuterPartStartRow = mdlDeclare::FirstErrorRow + 2;
        grid.setTextMatrix(OuterPartStartRow, 1, QStringLiteral("R"));
        for (int i = 0; i <= 6; ++i) {
            const QString heading = array.Text1[i]->text();
            if (!heading.isEmpty())
                grid.setTextMatrix(mdlDeclare::FirstErrorRow + 3 + i, 1,
                                   QStringLiteral("R") + heading);
        }
    }
}

int FindErrorRow() {
    platform::Grid &grid = *frm6BS::instance().flxGrid;
    int found = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 1).startsWith(QLatin1Char('e')))
            found = r;
    return found;
}

} // namespace mdlITensha
