#include "shell/basPrterDiaLog.h"

#include "anova/frm6BS.h"
#include "datainput/bas5BfPrt.h"
#include "datainput/basPrtPreView.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm5DBf.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/mdlStzHMPMenu.h"
#include "platform/Dialogs.h"
#include "platform/Printers.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "results/frmEGlf.h"
#include "shell/basL8Only.h"
#include "shell/frm4RYN.h"
#include "shell/frmPrint.h"

namespace basPrterDiaLog {

PrintCallerCode PrintCaller = PrintCallerCode::LevelValues;

void ShowPrintDialog(PrintCallerCode code) {
    PrintCaller = code;
    frmPrint::instance().Show();
}

namespace {

// The array and data-grid prints draw their pages and leave the document to the dialog.
bool dialogEndsDocument(PrintCallerCode code) {
    return code == PrintCallerCode::Array || code == PrintCallerCode::DataInput;
}

} // namespace

void PrintByCaller() {
    const PrintCallerCode code = PrintCaller;
    platform::applyPrintCallerScale(static_cast<int>(code));

    switch (code) {
    case PrintCallerCode::LevelValues:
        ReportPrintFailure(frm2SujHyoki::instance().Smartprint());
        break;
    case PrintCallerCode::Array:
        basPrtPreView::PrintArrayScreen(platform::currentPrinterTarget(), 1.0);
        break;
    case PrintCallerCode::DataInput:
        ReportPrintFailure(
            bas5BfPrt::PrintFormVia(frm5DBf::instance(), platform::currentPrinterTarget(), 1.0));
        break;
    case PrintCallerCode::LinearGraph:
        if (basL8Only::LinearGraphForm)
            mdlStzHMPMenu::PrintFormFittedToPage(*basL8Only::LinearGraphForm);
        break;
    case PrintCallerCode::Specification:
        frm4RYN::instance().Smartprint();
        break;
    case PrintCallerCode::SpecificationNotes:
        frm4RYN::instance().RichPrint();
        break;
    case PrintCallerCode::Anova:
        // The table print works in twips and ends its own document.
        if (frm6BS::isLoaded())
            ReportPrintFailure(frm6BS::instance().Smartprint());
        break;
    case PrintCallerCode::Evaluation:
        // The screen's picture is a document of its own; the scale is not the dialog's concern.
        if (frm7KandS::isLoaded())
            ReportPrintFailure(frm7KandS::instance().Smartprint());
        break;
    case PrintCallerCode::Confirmation:
        if (frm8Kk::isLoaded())
            ReportPrintFailure(frm8Kk::instance().Smartprint());
        break;
    case PrintCallerCode::FactorEffectGraph:
        // The graph windows report their own failure and are restored in any case.
        if (frm7GlfA::isLoaded())
            frm7GlfA::instance().Smartprint();
        break;
    case PrintCallerCode::BandGraph:
        if (frm7GlfB::isLoaded())
            frm7GlfB::instance().Smartprint();
        break;
    case PrintCallerCode::ProcessAverageBandGraph:
        // The window as it stands on the screen, not fitted to the page.
        if (frmEGlf::isLoaded())
            ReportPrintFailure(frmEGlf::instance().PrintAsShown());
        break;
    default:
        // The other screens' prints join here as their screens arrive; until then, and for a
        // code no screen uses, "印刷" prints nothing.
        break;
    }

    if (dialogEndsDocument(code))
        ReportPrintFailure(platform::currentPrinterTarget().endDoc());
}

void ReportPrintFailure(const platform::PrintResult &result) {
    if (!result.failed())
        return;
    platform::MsgBox(QStringLiteral("印刷できませんでした。\n%1").arg(result.message),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     QStringLiteral("印刷"));
}

} // namespace basPrterDiaLog
