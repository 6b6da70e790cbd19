/*
 * Builds the top screen and sends the user down one of two roads: a new plan through the
 * specification screen, or an analysis through the data input screen. build() creates the controls
 * and fixes their sizes, and Form_Load() then reads those sizes to place them in the window. Each
 * road first records its mode in the shared AnalysisMode flag and drops the old specification
 * settings, and only then hands over to its screen. Closing the window and the exit menu item both
 * end the whole program.
 */
#include "shell/frm0Start.h"

#include "datainput/frm5DBf.h"
#include "platform/AppInfo.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "shell/basCmdBack.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basMenue.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

void frm0Start::build() {
    setHelpContextID(1002);
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);

    file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("file"));
    SyuRyou = platform::addMenuItem(file, QStringLiteral("終了(&X)"));
    SyuRyou->setObjectName(QStringLiteral("SyuRyou"));
    connect(SyuRyou, &QAction::triggered, this, &frm0Start::SyuRyou_Click);

    const platform::HelpMenu help = platform::addHelpMenu(
        menuBar(), platform::fullWidthHelpCaptions(), [this] { mnuHelpSearchForHelpOn_Click(); },
        [this] { mnuHelpAbout_Click(); });
    mnuHelp = help.menu;
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpSearchForHelpOn->setObjectName(QStringLiteral("mnuHelpSearchForHelpOn"));
    mnuHelpAbout = help.about;
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    Command1 = new QPushButton(QStringLiteral("計画"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    // Only the size matters here: the position stays 0, 0 until Form_Load() computes the real one
    // from this width and height.
    platform::setGeometryTwips(Command1, 0, 0, 1425, 1215);
    connect(Command1, &QPushButton::clicked, this, &frm0Start::Command1_Click);

    cmdJikkou = new QPushButton(QStringLiteral("解析"), client());
    cmdJikkou->setObjectName(QStringLiteral("cmdJikkou"));
    platform::setGeometryTwips(cmdJikkou, 0, 0, 1425, 1215);
    connect(cmdJikkou, &QPushButton::clicked, this, &frm0Start::cmdJikkou_Click);

    Label1 = new platform::Label(QStringLiteral("最初に条件設定からスタートします"), client());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoSize(true);

    Label2 = new QLabel(QStringLiteral("データインプットからスタートします"), client());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(Label2, 0, 0, 3300, 255);

    StatusBar1 = new platform::StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text, QString(), 1440, true);
    platform::setAlign(StatusBar1, platform::Align::Bottom);
}

void frm0Start::Form_Load() {
    basHyoudai::SetStepCaption(*this, 0, QString());

    const QSize display = platform::screenSizeTwips();
    // The size is set before the position, because centring the window on the display reads back
    // its own height and width.
    setHeight(6255);
    setWidth(10000);
    setTop((display.height() - height()) / 2);
    setLeft((display.width() - width()) / 2);

    // The two large buttons meet at the vertical centre line, their middles 850.5 twips above
    // the horizontal one.
    const double buttonTop = (height() - platform::heightTwips(Command1)) / 2 - 850.5;
    // With a window 10000 wide and buttons 1425 wide, the left edge is (10000 - 1425) / 2 - 1425 =
    // 2862.5 twips. The analysis button below adds its width instead and starts at 5712.5. With a
    // height of 6255 both tops lie at (6255 - 1215) / 2 - 850.5 = 1669.5.
    platform::moveTwips(
        Command1, (width() - platform::widthTwips(Command1)) / 2 - platform::widthTwips(Command1),
        buttonTop);
    platform::setBackColor(Command1, QColor(255, 141, 241));
    platform::moveTwips(cmdJikkou,
                        (width() - platform::widthTwips(cmdJikkou)) / 2 +
                            platform::widthTwips(cmdJikkou),
                        (height() - platform::heightTwips(cmdJikkou)) / 2 - 850.5);
    platform::setBackColor(cmdJikkou, QColor(230, 230, 255));
    cmdJikkou->setEnabled(true);

    Command1->setToolTip(QStringLiteral("諸条件入力画面へ"));
    cmdJikkou->setToolTip(QStringLiteral("既にセーブ済みの計画をロードします"));

    // Each note sits 1 cm under its button. The plan note is centred by the width of its design
    // text and keeps that place when it takes its shorter text.
    platform::moveTwips(Label1,
                        platform::leftTwips(Command1) -
                            (platform::widthTwips(Label1) - platform::widthTwips(Command1)) / 2,
                        platform::heightTwips(Command1) + platform::topTwips(Command1) + 567);
    Label1->setText(QStringLiteral("最初に条件の設定を行います"));
    // Half the difference in width is taken off the button's left edge, so a note wider than its
    // button overhangs it equally on both sides: 5712.5 - (3300 - 1425) / 2 = 4775. The top is
    // 1215 + 1669.5 + 567 = 3451.5. The button must therefore be in place before its note.
    platform::moveTwips(Label2,
                        platform::leftTwips(cmdJikkou) -
                            (platform::widthTwips(Label2) - platform::widthTwips(cmdJikkou)) / 2,
                        platform::heightTwips(cmdJikkou) + platform::topTwips(cmdJikkou) + 567);
}

void frm0Start::Form_Unload(int &) {
    // Unloading this screen ends the program, so code that only wants to leave it for another
    // screen has to hide it. Cancel is not used: the close cannot be refused here.
    basMenue::ExitProgram();
}

void frm0Start::Command1_Click() {
    // The mode and the cleared settings are in place before the specification screen is shown, so
    // it comes up with the state of the new road.
    basCmdBack::AnalysisMode = false;
    // A new experiment: its specification sets the design afresh.
    mdlDeclare::ForgetSpecSettings();
    Hide();
    frm4RYN::instance().Show();
}

void frm0Start::cmdJikkou_Click() {
    basCmdBack::AnalysisMode = true;
    // The analysis road starts with no experiment: a plan called up brings its own.
    mdlDeclare::ForgetSpecSettings();
    // Forgetting the settings does not touch the file names, which need this call of their own;
    // otherwise a screen could still overwrite the file of an earlier experiment.
    basMenue::ForgetFileNames();
    basCmdBack::GoBackHiding(*this, frm5DBf::instance());
}

void frm0Start::SyuRyou_Click() {
    // Ends the program directly. ExitProgram() runs no unload handler, so Form_Unload() does not
    // follow and the exit happens once.
    basMenue::ExitProgram();
}

void frm0Start::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm0Start::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}
