// The worked examples on the specification screen: the hidden worked-example menu, the start
// of a demonstration or of an example followed with comments, and the screen's own
// demonstration script, which opens the example's specification file, confirms it and goes on
// to the linear-graph selection.

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basMenue.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// The help topic of the hidden label lblKstudy, which "最初にお読みください" opens.
constexpr int WorkedExamplesTopic = 4100;

} // namespace

void frm4RYN::wireWorkedExamples() {
    connect(KstudyStart, &QAction::triggered, this, &frm4RYN::KstudyStart_Click);
    KstudyItem.connectEach(&QAction::triggered, this, [this](int i) { KstudyItem_Click(i); });
    Kstudy1Item.connectEach(&QAction::triggered, this, [this](int i) { Kstudy1Item_Click(i); });
    Kstudy2Item.connectEach(&QAction::triggered, this, [this](int i) { Kstudy2Item_Click(i); });
    Kstudy3Item.connectEach(&QAction::triggered, this, [this](int i) { Kstudy3Item_Click(i); });
    Kstudy4Item.connectEach(&QAction::triggered, this, [this](int i) { Kstudy4Item_Click(i); });
    connect(Timer1, &platform::Timer::ticked, this, &frm4RYN::Timer1_Timer);
}

void frm4RYN::KstudyStart_Click() {
    const platform::HelpOpened opened = platform::openHelpTopic(window(), WorkedExamplesTopic);
    if (!opened)
        platform::MsgBox(opened.error, platform::MsgButtons::OK);
}

// The submenus only lead to their items; "ケーススタディ解除" has never done anything.
void frm4RYN::KstudyItem_Click(int Index) {
    (void)Index;
}

void frm4RYN::Kstudy1Item_Click(int Index) {
    Index == 0 ? StartWorkedExample(1) : FollowWorkedExample(1);
}

void frm4RYN::Kstudy2Item_Click(int Index) {
    Index == 0 ? StartWorkedExample(2) : FollowWorkedExample(2);
}

void frm4RYN::Kstudy3Item_Click(int Index) {
    Index == 0 ? StartWorkedExample(3) : FollowWorkedExample(3);
}

void frm4RYN::Kstudy4Item_Click(int Index) {
    if (Index == 0)
        StartWorkedExample(4);
}

void frm4RYN::StartWorkedExample(int n) {
    if (n < 1 || n > 4)
        return;
    DemoStep = 0;
    basCase8::CaseStudyNo = 0;
    const QString numbers[] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                               QStringLiteral("４")};
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("ケーススタディ%1 オートラン　を始めます").arg(numbers[n - 1]),
        platform::MsgButtons::OKCancel, platform::MsgIcon::None, QStringLiteral("ケーススタディ"));
    if (answer != platform::MsgResult::OK)
        return;
    Timer1->setEnabled(true);
    mdlDeclare::ForgetSpecSettings();
    basMenue::ForgetFileNames();
    basApi::AutoRunCase = n;
    if (n <= 3)
        basCase8::CaseHintOpenSpec();
}

void frm4RYN::FollowWorkedExample(int n) {
    DemoStep = 0;
    mdlDeclare::ForgetSpecSettings();
    basMenue::ForgetFileNames();
    basApi::AutoRunCase = 0;
    basCase8::CaseStudyNo = n;
    basCase8::CaseHintOpenSpec();
}

void frm4RYN::Timer1_Timer() {
    basApi::PlayOpenConfirmNext(*this, Toolbar1, cmdKakutei, Command1, *Timer1, DemoStep);
}
