#include "shell/basMenue.h"

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/SettingsStore.h"
#include "platform/Toolbar.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm0Start.h"
#include "shell/frm2tHozon.h"
#include "shell/frm4RYN.h"

#include <QAction>

#include <functional>
#include <vector>

namespace basMenue {

namespace {

const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

void unloadLinearGraphScreen() {
    if (basL8Only::LinearGraphForm)
        basL8Only::LinearGraphForm->Unload();
    // The graph chosen before another one was may still be loaded: a new experiment meets
    // either graph as its first load lays it out.
    frm2Stz2L::Unload();
    frm2Stz2L_2::Unload();
}

} // namespace

void GoToTop(int stepCode) {
    frm0Start::instance().Show();
    UnloadStepScreens(stepCode);
}

void UnloadStepScreens(int stepCode) {
    // The step screens in the order of the road, latest first, each with its step code. A
    // step code unloads its own screen and every one before it on the road.
    using Unloader = std::function<void()>;
    const std::vector<std::pair<int, Unloader>> road = {
        {8, [] { frm8Kk::Unload(); }},    // confirmation
        {7, [] { frm7KandS::Unload(); }}, // evaluation
        {6, [] { frm6BS::Unload(); }},    // analysis of variance
        {5, [] { frm5DBf::Unload(); }},
        // The plan-save question belongs to the level-values step and goes with it.
        {21,
         [] {
             frm2tHozon::Unload();
             frm2SujHyoki::Unload();
         }},
        {3, [] { frm3Ck::Unload(); }},
        {2, unloadLinearGraphScreen},
        {1, [] { frm1SseLect::Unload(); }},
        {4, [] { frm4RYN::Unload(); }},
    };
    bool unloading = false;
    for (const auto &[code, unload] : road) {
        unloading = unloading || code == stepCode;
        if (unloading && unload)
            unload();
    }

    basApi::AutoRunCase = 0;
    // A plan called up on the data screen ends there too, as the data screen's own way back
    // ends it: the next experiment's data screen has no plan to offer.
    frm5DBf::object().PlanCalledUp = false;
    mdlProTect::LoadingFlag = 0;
}

void ExitProgram() {
    DeleteExitSections();
    platform::endProgram();
}

void ClearSelectionToolSignals() {
    platform::DeleteSetting(Shared, QStringLiteral("Kstudy"));
    platform::DeleteSetting(Shared, QStringLiteral("Kend2"));
}

void ForgetFileNames() {
    // object(), not instance(): a screen that is not loaded stays so.
    frm4RYN::object().SpecFilePath.clear();
    frm1SseLect::object().ChoiceFilePath.clear();
    frm2Stz2L::object().stzMyfile.clear();
    frm2Stz2L_2::object().stzMyfile.clear();
    frm3Ck::object().forgetFileName();
    frm2SujHyoki::object().forgetFileName();
    frm5DBf::object().DataFileName.clear();
    frm5DBf::object().PlanFileName.clear();
    frm6BS::object().forgetFileName();
    frm7KandS::object().forgetFileName();
    frm8Kk::object().Myfile.clear();
    // Nor do the screens' file dialogs offer those files any longer.
    platform::forgetFileDialogNames();
}

void RunFileMenuItem(int index, const QString &currentFile, const FileMenuCommands &commands) {
    switch (index) {
    case 1:
        commands.open();
        break;
    case 2:
        if (currentFile.isEmpty())
            commands.saveAs();
        else
            commands.overwrite();
        break;
    case 3:
        commands.saveAs();
        break;
    case 4:
        basPrterDiaLog::ShowPrintDialog(commands.print);
        break;
    case 5:
        GoToTop(commands.topStep);
        break;
    case 7:
        ExitProgram();
        break;
    default:
        break;
    }
}

void OfferOpen(QAction *open, platform::Toolbar *toolbar, bool offered) {
    if (open)
        open->setEnabled(offered);
    if (toolbar)
        if (platform::ToolbarButton *button = toolbar->button(QStringLiteral("OPEN")))
            button->setEnabled(offered);
}

} // namespace basMenue
