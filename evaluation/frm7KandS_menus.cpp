// The evaluation screen's menus and toolbar: the file commands, the views of the other screens
// and the graphs, undo, and help.

#include "anova/frm6BS.h"
#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/Menus.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basMenue.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <QMenuBar>
#include <QPushButton>

#include <utility>

void frm7KandS::buildMenus() {
    QMenuBar *bar = menuBar();
    mnuFile = platform::addFileMenu(
        bar, mnuFileItem,
        {QStringLiteral("上書き保存(&S)"), QStringLiteral("名前を付けて保存(&N)")},
        [this](int index) { mnuFileItem_Click(index); });
    // The first view's brackets and ampersand are full-width: it has no access key.
    formVew = platform::addMenuArray(bar, QStringLiteral("フォームビュウ(&V)"), formVewItem,
                                     {{0, QStringLiteral("分散分析表（＆Ｂ）")},
                                      {3, QStringLiteral("バックデータ(&D)")},
                                      {4, QStringLiteral("グラフ表示(&G)")},
                                      {5, QStringLiteral("閉じる(&S)")}},
                                     [this](int index) { formVewItem_Click(index); });
    // The back data are never shown from here.
    formVewItem[3]->setVisible(false);
    formVewItem[3]->setEnabled(false);

    // The half-width title over full-width items is this screen's own.
    const platform::HelpMenu help = platform::addHelpMenu(
        bar,
        {QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStringLiteral("トピックの検索(&C)"),
         QStringLiteral("バージョン情報(&A)")},
        [this] { mnuHelpSearchForHelpOn_Click(); }, [this] { mnuHelpAbout_Click(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpBar0 = help.separator;
    mnuHelpAbout = help.about;

    // Each step button explains itself on a right press, as the status bar tells the user.
    const std::pair<QWidget *, int> buttonTopics[] = {{Command5, 6011}, {Command3, 6012},
                                                      {Check1, 6013},   {cmdRsentaku, 6014},
                                                      {Command4, 6015}, {Command2, 6016}};
    for (const auto &[button, topic] : buttonTopics)
        basHelpMenu::OpenTopicOnRightPress(button, topic);
}

void frm7KandS::mnuFileItem_Click(int index) {
    basMenue::RunFileMenuItem(index, CurrentFileName,
                              {[this] { mnuOpen(); }, [this] { mnuHozon(); },
                               [this] { FileWrite(); }, basPrterDiaLog::PrintCallerCode::Evaluation,
                               7});
}

void frm7KandS::formVewItem_Click(int index) {
    switch (index) {
    case 0:
        frm6BS::instance().ShowForReading(frm6BS::ViewCaller::Evaluation);
        break;
    case 4:
        Hide();
        Show();
        ShowGraphs();
        break;
    case 5: {
        // Only a screen opened for reading from the confirmation screen closes this way.
        if (mdlDeclare::ViewCallerConfidence != 1)
            break;
        Toolbar2->setEnabled(true);
        basMenue::OfferOpen(mnuFileItem[1], Toolbar2, true);
        FramelblNamae->setEnabled(true);
        for (QWidget *grid : {static_cast<QWidget *>(flxGrid), static_cast<QWidget *>(flxGridKomeH),
                              static_cast<QWidget *>(flxGridR), static_cast<QWidget *>(flxGridKs),
                              static_cast<QWidget *>(flxGridKr)})
            grid->setEnabled(true);
        // The confirmation screen that opened this view comes back in its place, not modal, so
        // that its print dialog and graph window stay within reach.
        Hide();
        frm8Kk::instance().Show();
        break;
    }
    default:
        break;
    }
}

void frm7KandS::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        mnuFileItem_Click(1);
    else if (key == QStringLiteral("SAVE"))
        mnuFileItem_Click(2);
    else if (key == QStringLiteral("PRINT"))
        mnuFileItem_Click(4);
    else if (key == QStringLiteral("GLF")) {
        formVewItem_Click(4);
        // The tiles pick their new levels on the line graph, the castings on the band graph;
        // the graph's own script hands the demonstration back when it has picked them.
        // A script cut short earlier (the user went back meanwhile) does not carry on from its
        // middle: each opening plays it from the start.
        if (basApi::AutoRunCase == 1 && frm7GlfA::isLoaded()) {
            frm7GlfA::instance().DemoStep = 0;
            frm7GlfA::instance().Timer1->setEnabled(true);
        } else if (basApi::AutoRunCase == 4 && frm7GlfB::isLoaded()) {
            frm7GlfB::instance().DemoStep = 0;
            frm7GlfB::instance().Timer1->setEnabled(true);
        }
    } else if (key == QStringLiteral("F7UNDO"))
        basCmdBack::UndoEvaluationStep();
}

// The graph of the level means as the grid stands now: the line graph for one value per row (one
// or two classes on the single-value path), the band graph for class values.
void frm7KandS::ShowGraphs() {
    if (!basKRBnRui::MultiValueMode &&
        (mdlDeclare::SimpleClassCount == 1 || mdlDeclare::SimpleClassCount == 2)) {
        frm7GlfA &graph = frm7GlfA::instance();
        graph.Show();
        graph.GlfHyouji(1.0);
    } else if (basKRBnRui::MultiValueMode || mdlDeclare::SimpleClassCount >= 3) {
        frm7GlfB &graph = frm7GlfB::instance();
        graph.Show();
        graph.flxtoGlf();
    }
}

void frm7KandS::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm7KandS::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}
