/*
 * Runs the screen on which the user picks one of two linear graphs before entering factors. build
 * creates and wires the controls, and Form_Load then places them, so build has to come first.
 * Choosing an option empties the node boxes of the graph screen in use, confirming selects that
 * screen again, and the next step goes on to it. Menu and toolbar share one dispatcher for opening
 * and saving the choice, with ChoiceFilePath holding the current file between calls. In a
 * demonstration, Timer1 plays the same buttons by moving the cursor and clicking, with DemoStep as
 * its place in the script.
 */
#include "lineargraph/frm1SseLect.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/SelectLinearGraph.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/mdlProTect.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/ItemLineText.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/Shapes.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/basMenue.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Captions and patterns alternate, separated by bars; the open and save dialogs share this one
// filter.
const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

} // namespace

void frm1SseLect::build() {
    setHelpContextID(2010);
    using namespace platform;
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    QWidget *area = client();
    // Closing the window is the way back, to the specification: the plan stays.
    setCloseRequest(CloseRequest::Handler, [this] { cmdBack_Click(); });

    Toolbar1 = new Toolbar(area);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("OPEN"), QStringLiteral("開く"));
    Toolbar1->addButton(QStringLiteral("SAVE"), QStringLiteral("上書き"));
    Toolbar1->addSeparator();
    setAlign(Toolbar1, Align::Top);
    connect(Toolbar1, &Toolbar::buttonClick, this, &frm1SseLect::Toolbar1_ButtonClick);

    // The three step buttons are children of the toolbar, not of the client area, so they move
    // with it and lie over its placeholders.
    cmdBack = new QPushButton(QStringLiteral("戻る"), Toolbar1);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdKakutei = new QPushButton(QStringLiteral("確定"), Toolbar1);
    cmdKakutei->setObjectName(QStringLiteral("cmdKakutei"));
    Command1 = new QPushButton(QStringLiteral("次へ"), Toolbar1);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The step buttons come first among the toolbar's children, so that reaching them by name
    // finds them rather than the placeholders they lie over.
    Toolbar1->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar1->addPlaceholder(QStringLiteral("cmdKakutei"));
    Toolbar1->addPlaceholder(QStringLiteral("command1"));
    connect(cmdBack, &QPushButton::clicked, this, &frm1SseLect::cmdBack_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &frm1SseLect::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &frm1SseLect::Command1_Click);

    Frame2 = new QGroupBox(area);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    LabelJmei = new QLabel(Frame2);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    LabelJmei->setAlignment(Qt::AlignCenter);
    // Only the widths of the two labels are fixed here; Form_Load sets their heights and places
    // once Frame2 has its size.
    setWidthTwips(LabelJmei, 6000);
    Label2 = new QLabel(QStringLiteral("線点図を選択して下さい"), Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    setWidthTwips(Label2, 4000);
    setForeColor(Label2, QColor(0, 0, 255));

    Frame1 = new QGroupBox(Frame2);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFlat(true);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    // The size is final but the place is not: Form_Load centres the frame in Frame2. The options
    // and the drawn graphs are its children, so they move with it and keep their coordinates.
    setGeometryTwips(Frame1, 0, 0, 5415, 2100);
    const QFont optionFont = makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
    auto *first = Option1.set(0, new OptionButton(QStringLiteral("１"), Frame1));
    auto *second = Option1.set(1, new OptionButton(QStringLiteral("２"), Frame1));
    for (OptionButton *option : {first, second}) {
        option->setObjectName(QStringLiteral("Option1"));
        option->setFont(optionFont);
    }
    setGeometryTwips(first, 1000, 60, 900, 360);
    setGeometryTwips(second, 3800, 60, 900, 360);
    // Graph 1 is the choice a fresh screen offers; choosing it here is not a change of choice.
    first->setValue(true);
    // The handlers are connected after graph 1 has been chosen above, so that first choice cannot
    // reach Option1_Click, which would empty the node boxes of the graph screen.
    Option1.wire([this](int index, OptionButton *option) {
        connect(option, &OptionButton::chosen, this, [this, index] { Option1_Click(index); });
    });
    drawGraphs();

    StatusBar1 = new StatusBar(area);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(PanelStyle::Text, QString(), 1440, true);
    setAlign(StatusBar1, Align::Bottom);

    Timer1 = new Timer(area);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick is one step of the demonstration script, so the script runs at a step a second. The
    // timer is off until a demonstration needs it.
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::ticked, this, &frm1SseLect::Timer1_Timer);

    QMenuBar *bar = menuBar();
    // The selection screen prints from nowhere: its file menu has no print item.
    mnuFile = platform::addFileMenu(
        bar, menuFileIndex,
        {QStringLiteral("上書き(&S)"), QStringLiteral("名前をつけて保存(&N)"), false},
        [this](int index) { menuFileIndex_Click(index); });
    platform::HelpMenuCaptions helpCaptions = platform::fullWidthHelpCaptions();
    helpCaptions.separator = false;
    const platform::HelpMenu help = platform::addHelpMenu(
        bar, helpCaptions, [this] { basHelpMenu::SearchForHelpOn(*this); },
        [] { basHelpMenu::ShowVersion(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;
}

// Draws both graphs in twips relative to Frame1, which is 5415 by 2100. In each graph the lines
// are created before the dots, because later siblings lie on top in Qt and the dots should cover
// the line ends.
void frm1SseLect::drawGraphs() {
    using namespace platform;
    const QColor dotColor(64, 64, 64);
    auto line = [this](double x1, double y1, double x2, double y2) {
        auto *l = new Line(Frame1);
        l->setBorderWidth(2);
        l->setPoints(x1, y1, x2, y2);
    };
    auto dot = [this, &dotColor](double x, double y) {
        auto *s = new Shape(Frame1);
        s->setShape(ShapeKind::Circle);
        s->setFillColor(dotColor);
        s->setBorderColor(dotColor);
        // The given point is the centre of a dot 180 across, so half of that is taken off each
        // way. The dot at 1450, 600 gets its top left corner at 1360, 510 and sits on the line
        // ends given with the same numbers.
        setGeometryTwips(s, x - 90, y - 90, 180, 180);
    };
    // Graph 1: the triangle of columns 1, 2 and 4, and the isolated column 7 beside it.
    line(1450, 600, 500, 1900);
    line(1450, 600, 2400, 1900);
    line(500, 1900, 2400, 1900);
    dot(1450, 600);
    dot(500, 1900);
    dot(2400, 1900);
    dot(2600, 1000);
    // Graph 2: three lines from column 1.
    line(3100, 1250, 5100, 600);
    line(3100, 1250, 5100, 1250);
    line(3100, 1250, 5100, 1900);
    dot(3100, 1250);
    dot(5100, 600);
    dot(5100, 1250);
    dot(5100, 1900);
}

// Places the controls from the outside in: window, Frame2, then Frame1 and the labels. Each step
// reads sizes set by an earlier one, so changing the order would centre things on old measures.
void frm1SseLect::Form_Load() {
    using namespace platform;
    // With no path kept, the first overwrite after a load asks for a file name.
    ChoiceFilePath.clear();
    DemoStep = 0;

    const QSize area = screenSizeTwips();
    setHeight(6250);
    setWidth(10000);
    setTop(area.height() / 2 - height() / 2);
    setLeft(area.width() / 2 - width() / 2);

    const double barHeight = heightTwips(Toolbar1);
    setGeometryTwips(Frame2, 50, barHeight + topTwips(Toolbar1) - 80, width() - 200,
                     height() - 805 - barHeight - heightTwips(StatusBar1) + 80);
    // With the window 10000 wide, Frame2 is 9800 wide and Frame1, at 5415, starts at about 2192.
    moveTwips(Frame1, (widthTwips(Frame2) - widthTwips(Frame1)) / 2,
              (heightTwips(Frame2) - heightTwips(Frame1)) / 2);
    setHeightTwips(LabelJmei, 390);
    setTopTwips(LabelJmei, 200);
    setLeftTwips(LabelJmei, (widthTwips(Frame2) - widthTwips(LabelJmei)) / 2);
    LabelJmei->setText(mdlDeclare::ExperimentName);
    setHeightTwips(Label2, 390);
    // The prompt sits directly on top of Frame1, so Frame1 must already have been moved.
    setTopTwips(Label2, topTwips(Frame1) - heightTwips(Label2));
    setLeftTwips(Label2, (widthTwips(Frame2) - widthTwips(Label2)) / 2);

    basHyoudai::SetStepCaption(*this, 2, QString());
    basF4Load::SetUpStepToolbar(*this, *Toolbar1, QString());
    Command1->setToolTip(QStringLiteral("線点図入力画面へ"));
    // Comes after the shared toolbar setup, so saving is enabled here whatever state that setup
    // gave the button. The two save entries of the file menu follow.
    Toolbar1->button(QStringLiteral("SAVE"))->setEnabled(true);
    menuFileIndex[2]->setEnabled(true);
    menuFileIndex[3]->setEnabled(true);
}

// Choosing a graph discards what was entered: the reset empties and shows the seven node boxes and
// restarts their undo history. The selection must come first, because the reset works on the graph
// screen in use. The index plays no part, as one handling serves both options.
void frm1SseLect::Option1_Click(int index) {
    (void)index;
    basL8Only::SelectLinearGraphForm();
    basStzLandSave::ResetLinearGraph();
    bascmdKakutei::ArmConfirm(*this);
}

void frm1SseLect::cmdKakutei_Click() {
    basCmdBack::AnalysisMode = false;
    // Selected again here because a user who keeps the preset graph 1 may never have run
    // Option1_Click. This handler itself does not reset the graph.
    basL8Only::SelectLinearGraphForm();
    mdlProTect::LoadingFlag = 0;
    bascmdKakutei::ConfirmDone(*this);
}

void frm1SseLect::Command1_Click() {
    // The pointer is used without a test, so a graph screen must have been selected before this
    // step is reached.
    LinearGraphForm &graph = *basL8Only::LinearGraphForm;
    bascmdKakutei::GoNextStep(*this, graph);
    graph.StartInputSwitchAfresh();
    // During a demonstration the graph screen's own timer carries the script on from here.
    if (basApi::AutoRunCase != 0)
        graph.Timer3->setEnabled(true);
}

void frm1SseLect::cmdBack_Click() {
    basCmdBack::GoBackHiding(*this, frm4RYN::instance());
}

// The numbers are places in the file menu; those without a case do nothing. The toolbar calls this
// with 1 and 2, so its buttons follow the same rules as the menu. Overwriting with no file chosen
// yet becomes saving under a new name.
void frm1SseLect::menuFileIndex_Click(int index) {
    switch (index) {
    case 1:
        mnuOpen();
        break;
    case 2:
        if (ChoiceFilePath.isEmpty())
            mnuHozon();
        else
            FileWrite();
        break;
    case 3:
        mnuHozon();
        break;
    case 5:
        basMenue::GoToTop(1);
        break;
    case 7:
        basMenue::ExitProgram();
        break;
    default:
        break;
    }
}

void frm1SseLect::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintSelectGraph();
}

// The demonstration: example 3 is planned on graph 2 and picks it first; the other examples
// keep graph 1. Then confirm and next, a second apart.
void frm1SseLect::Timer1_Timer() {
    using namespace basApi;
    // A demonstration ended by going back leaves no script half run for the next one.
    if (AutoRunCase < 1 || AutoRunCase > 4) {
        Timer1->setEnabled(false);
        DemoStep = 0;
        return;
    }
    const bool pickGraph2 = AutoRunCase == 3;
    // Example 3 acts in steps 0 to 8 and idles through 9 to 13; the others act in 0 to 5 and idle
    // through 6 to 8.
    const int last = pickGraph2 ? 13 : 8;
    // Example 3 first spends three steps on the option; then both scripts run alike.
    const int step = pickGraph2 ? DemoStep - 3 : DemoStep;
    // In example 3, DemoStep 0 gives step -3 and DemoStep 3 gives step 0, where the other examples
    // begin. DemoStep 6 then gives step 3, the move onto the next button.
    switch (step) {
    case -3: // onto "２", in the screen's coordinates as the graphs' frame gives them
        MoveCursorToControlPart(*this, Option1[1], platform::leftTwips(Frame1),
                                platform::topTwips(Frame1), 2, 0.8);
        break;
    case 0:
        MoveCursorToControlPart(*this, cmdKakutei, 0, 0, 2, 2);
        break;
    case 3:
        MoveCursorToControlPart(*this, Command1, 0, 0, 2, 2);
        break;
    // A click takes three ticks: move, press, release. Press and release act wherever the cursor
    // is, so each trio has to stay in consecutive steps.
    case -2:
    case 1:
    case 4:
        LeftButtonDown();
        break;
    case -1:
    case 2:
    case 5:
        LeftButtonUp();
        break;
    default:
        break;
    }
    ++DemoStep;
    if (DemoStep > last) {
        Timer1->setEnabled(false);
        DemoStep = 0;
    }
}

void frm1SseLect::Toolbar1_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        menuFileIndex_Click(1);
    else if (key == QStringLiteral("SAVE"))
        menuFileIndex_Click(2);
}

void frm1SseLect::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, ChoiceFilePath);
    if (!chosen || chosen->isEmpty())
        return;
    // FileWrite takes its target from this member, so it is set before the call. A cancelled
    // dialog or an empty name has returned above and leaves the earlier path in place.
    ChoiceFilePath = *chosen;
    FileWrite();
}

void frm1SseLect::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, ChoiceFilePath);
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(ChoiceFilePath, *chosen, [this] { return ReadChoiceFile(); });
}

namespace {

// The file holds the two options of the graph choice, as the screen offers them.
platform::ItemName choiceItemName(int item) {
    if (item < 0 || item > 1)
        return {};
    // Item 0 gives the full-width １ and item 1 the ２, matching the captions of the option buttons.
    return {QStringLiteral("線点図の選択「%1」").arg(QChar(u'１' + item)), {}};
}

} // namespace

// Writes -1 for the chosen option and 0 for the other, graph 1 first; a choice of graph 2 is
// stored as 0, -1. ReadChoiceFile relies on this order. The node entries are not part of this
// file.
void frm1SseLect::FileWrite() {
    platform::ItemWriter writer(choiceItemName);
    writer.addInteger(Option1[0]->value() ? -1 : 0);
    writer.addInteger(Option1[1]->value() ? -1 : 0);
    if (const platform::FileResult result = writer.writeTo(ChoiceFilePath); !result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
}

bool frm1SseLect::ReadChoiceFile() {
    platform::ItemReader reader = platform::ItemReader::fromFile(ChoiceFilePath, choiceItemName);
    const std::int16_t graph1 = reader.readInt16();
    const std::int16_t graph2 = reader.readInt16();
    // Both values are read before either option is touched, so a refused file leaves the choice on
    // the screen as it was. The false result tells mnuOpen's reading helper that the file was
    // refused.
    if (!reader.finish()) {
        platform::MsgBox(reader.error(), platform::MsgButtons::OK);
        return false;
    }
    // Any value other than 0 counts as chosen, not just the -1 that FileWrite stores.
    Option1[0]->setValue(graph1 != 0);
    Option1[1]->setValue(graph2 != 0);
    return true;
}
