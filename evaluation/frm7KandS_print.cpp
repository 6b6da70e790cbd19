// The evaluation screen on paper: its level-mean grid and its term and estimate grids as ruled
// tables, every row and column they hold, across as many pages as they take. The buttons, the
// bars and the level-mark grid stay off the paper; the screen itself is not touched.

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/GridReport.h"
#include "platform/Printers.h"
#include "shell/mdlDeclare.h"

#include <algorithm>

platform::PrintResult frm7KandS::Smartprint() {
    return Smartprint(platform::currentPrinterTarget());
}

platform::PrintResult frm7KandS::Smartprint(platform::PrintTarget &target) {
    platform::GridReport report(LabelJmei->text());

    // The class layout's captions stand over their column groups on the paper as on the screen.
    std::vector<platform::GridReport::ColumnGroup> groups;
    if (basKRBnRui::MultiValueMode)
        groups = ClassCaptionGroups(std::max(0, basKRBnRui::ClassifiedClassCount),
                                    basKRBnRui::ClassOffset());
    else if (mdlDeclare::SimpleClassCount >= 3)
        groups = ClassCaptionGroups(mdlDeclare::SimpleClassCount, basDateInput::AccumulationOffset);
    report.addTable(QStringLiteral("水準別平均"), {flxGrid}, groups);

    report.addTable(QStringLiteral("新水準の工程平均"), {flxGridS, flxGridKs});
    // The old levels stand at the one outer level chosen with "Ｒ選択": the caption names it.
    if (!flxGridR->isHidden()) {
        QString caption = QStringLiteral("旧水準の工程平均");
        if (mdlDeclare::OuterFactorDf > 0 && cmdRsentaku->text().startsWith(QLatin1Char('R')))
            caption += QStringLiteral("　外側因子 ") + cmdRsentaku->text();
        report.addTable(caption, {flxGridR, flxGridKr});
    }
    return report.print(target);
}
