/*
 * Describes one tips window to the shared TipWindow and adds a follow-up to its OK button. The
 * design is built once and returned by reference, so it outlives each window.
 */
#include "lineargraph/frmTip.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "shell/basL8Only.h"

const TipWindowDesign &frmTip::design() const {
    static const TipWindowDesign d{
        .caption = QStringLiteral("ワンポイント"),
        .width = 5340,
        .height = 3360,
        .place = std::nullopt,
        .okCaption = QStringLiteral("OK(&P)"),
        .tipsFileName = QStringLiteral("TIPOFDAY_stz.TXT"),
        .settingKey = QStringLiteral("Show Tips at Startup"),
        .helpTopic = 1061,
    };
    return d;
}

void frmTip::cmdOK_Click() {
    TipWindow::cmdOK_Click();
    // Opened from the input switch's question: the assistant is offered once the tips are read.
    LinearGraphForm *graph = basL8Only::LinearGraphForm;
    // No graph, or any Yondahe other than -1, means OK does just the base's work.
    if (graph && graph->Yondahe == -1)
        basNyuRyokuAsist::OfferInputAssistant(*graph);
}
