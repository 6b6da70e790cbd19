/*
 * Builds the linear-graph entry screen and handles its events. The places, lines, roles and some
 * captions come from graph-specific calls such as nodePlaces and designedRole. A key typed into a
 * node box opens an undo step on key down, is filtered on key press, runs the checks and follow-up
 * work in Text1_Change, and is saved as a snapshot on key up. The input and assistant switches are
 * press counters whose odd values mean on. File commands, from toolbar or menu, go through one
 * dispatcher and keep the file name in stzMyfile.
 */
#include "lineargraph/LinearGraphForm.h"

#include "datainput/frm3Ck.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzInputCyui.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/basf2MouseMove.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frmTip.h"
#include "lineargraph/mdlProTect.h"
#include "lineargraph/mdlStzHMPMenu.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/HelpViewer.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/ScreenFile.h"
#include "platform/Shapes.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basCmdBack.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/bascmdKakutei.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
// The colour of the input and assistant buttons while they are switched on; off, they take the
// form's own background.
const QColor Yellow(240, 240, 0);
const QColor EditorColor(255, 255, 192);
const QColor DotColor(64, 64, 64);

// Pop-up topics of the how-to menu, by item (and hidden label) index.
int howToTopic(int index) {
    // Index 4 has no topic and gives 0; the label list in build and the menu list in buildMenus
    // leave it out as well. The three lists have to be kept in step.
    switch (index) {
    case 0:
        return 210;
    case 1:
        return 220;
    case 2:
        return 230;
    case 3:
        return 240;
    case 5:
        return 260;
    default:
        return 0;
    }
}

} // namespace

// --- The graph's shape -------------------------------------------------------------------

LinearGraphForm::NodeRole LinearGraphForm::nodeRole(int box) const {
    return designedRole(box);
}

int LinearGraphForm::S4CoreAorB(int box, int end) const {
    // Boxes count from 0, so edges 2, 4 and 5 are the boxes numbered 3, 5 and 6 on the screen. The
    // end is 1 or 2 and is shifted to the array index; other input gives 0.
    if ((box != 2 && box != 4 && box != 5) || (end != 1 && end != 2))
        return 0;
    return edgeEnds(box)[end - 1];
}

void LinearGraphForm::CheckBoxByRole(LinearGraphForm &screen, int box) {
    // The negative test comes first, and the size is cast to int so that the comparison stays
    // signed.
    if (box < 0 || box >= static_cast<int>(screen.nodePlaces().size()))
        return;
    switch (screen.designedRole(box)) {
    case NodeRole::Vertex:
        basStzInputCyui::CheckVertexNode(screen, box);
        break;
    case NodeRole::Edge: {
        // An edge is checked twice: as an entry of its own, then as the interaction of the factors
        // at its two ends.
        basStzInputCyui::CheckEdgeNode(screen, box);
        const std::array<int, 2> ends = screen.edgeEnds(box);
        basStzInputCyui::CheckEdgeInteraction(screen, box, ends[0], ends[1]);
        break;
    }
    case NodeRole::Isolated:
        basStzInputCyui::CheckIsolatedNode(screen, box);
        break;
    }
}

void LinearGraphForm::SetInshiInside(int number) {
    // The fill-blanks command calls it before it fills the boxes; the graphs keep nothing here.
    (void)number;
}

// --- Build and load ----------------------------------------------------------------------

void LinearGraphForm::build() {
    using namespace platform;
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    QWidget *area = client();
    // Closing the window is the way back, to the choice of the graph: the plan stays.
    setCloseRequest(CloseRequest::Handler, [this] { cmdBack_Click(); });

    Toolbar2 = new Toolbar(area);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("開く"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("保存"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷"));
    Toolbar2->addSeparator();
    setAlign(Toolbar2, Align::Top);
    connect(Toolbar2, &Toolbar::buttonClick, this, &LinearGraphForm::Toolbar2_ButtonClick);

    cmdBack = new QPushButton(QStringLiteral("戻る"), Toolbar2);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdKakutei = new QPushButton(QStringLiteral("確定"), Toolbar2);
    cmdKakutei->setObjectName(QStringLiteral("cmdKakutei"));
    Command1 = new QPushButton(QStringLiteral("次へ"), Toolbar2);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The step buttons come first among the toolbar's children, so that reaching them by name
    // finds them rather than the placeholders they lie over.
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdKakutei"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));
    connect(cmdBack, &QPushButton::clicked, this, &LinearGraphForm::cmdBack_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &LinearGraphForm::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &LinearGraphForm::Command1_Click);

    Frame1 = new QGroupBox(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometryTwips(Frame1, 0, 340, 9850, 4785);

    LabelJmei = new QLabel(Frame1);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    LabelJmei->setAlignment(Qt::AlignCenter);
    setGeometryTwips(LabelJmei, 2000, 150, 5850, 255);

    fGrid = new Grid(Frame1);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setCols(3);
    // One heading row and eight rows below it; of the three columns the first is fixed.
    fGrid->setRows(9);
    fGrid->setFixedRows(1);
    fGrid->setFixedCols(1);
    txtForEdit = new GridCellEditor(fGrid);
    txtForEdit->setObjectName(QStringLiteral("txtForEdit"));
    platform::setBackColor(txtForEdit, EditorColor);

    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // A QGroupBox emits its clicked signal only when it is checkable, so the click is caught
    // through ControlEvents.
    ControlEvents::of(Frame2)->Click = [this] { Frame2_Click(); };

    Toolbar1 = new Toolbar(Frame2);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The placeholders keep room ahead of the two step buttons. Command5, Command4 and Command3
    // are created further down as children of the same toolbar.
    Toolbar1->addPlaceholder(QStringLiteral("cmd5"), 1215);
    Toolbar1->addPlaceholder(QStringLiteral("cmd4"), 1215);
    Toolbar1->addPlaceholder(QStringLiteral("cmd3"), 1215);
    Toolbar1->addButton(QStringLiteral("BS"), QStringLiteral("一つ前へ戻る"),
                        toolIcon(ToolIcon::Undo));
    Toolbar1->addButton(QStringLiteral("AC"), QStringLiteral("オールクリヤー"),
                        toolIcon(ToolIcon::Clear));
    // The buttons need their final places before the next step, which reads the position of the
    // last one.
    Toolbar1->placeButtons();
    {
        ToolbarButton *last = Toolbar1->button(QStringLiteral("AC"));
        // The toolbar ends 30 twips after its last button: a button at 4500 with a width of 350
        // gives 4880. A button added after AC would have to take its place in this calculation.
        setWidthTwips(Toolbar1, leftTwips(last) + widthTwips(last) + 30);
    }
    connect(Toolbar1, &Toolbar::buttonClick, this, &LinearGraphForm::Toolbar1_ButtonClick);

    Command5 = new QPushButton(QStringLiteral("Spec画面表示"), Toolbar1);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("先に作成した画面を参照します"));
    Command4 = new QPushButton(QStringLiteral("入力開始"), Toolbar1);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("このボタンを押して入力を開始してください"));
    Command3 = new QPushButton(QStringLiteral("入力アシスト"), Toolbar1);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command5, &QPushButton::clicked, this, &LinearGraphForm::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &LinearGraphForm::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &LinearGraphForm::Command3_Click);

    // Needs Frame2, which becomes the parent of all lines, circles, boxes and numbers.
    buildGraph();

    // The hidden labels carry the how-to topics; their captions name them.
    const std::array<std::pair<int, QString>, 5> howTo = {{
        {0, QStringLiteral("因子記号")},
        {1, QStringLiteral("割付無し又は誤差記号")},
        {2, QStringLiteral("交互作用")},
        {3, fourLevelHelpCaption()},
        {5, QStringLiteral("擬因子法による割付をする")},
    }};
    // The topic number is stored on the label, where menuSentenzHelpIndex_Click reads it back. An
    // index without a label here makes its menu item do nothing.
    for (const auto &[index, caption] : howTo) {
        auto *label = Label9.set(index, new QLabel(caption, area));
        label->setObjectName(QStringLiteral("Label9"));
        label->setProperty("topic", howToTopic(index));
        label->hide();
    }

    StatusBar1 = new StatusBar(area);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("表のセルの大きさを変えるには"), 3000);
    StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("枠をマウスでポイントしてドラッグ"),
                         3500);
    if (hasUnusedFactorPanel())
        StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("使わない因子は？"), 2500);
    setAlign(StatusBar1, Align::Bottom);

    Timer3 = new Timer(area);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // One tick a second, and switched off until the demonstration starts it.
    Timer3->setInterval(1000);
    Timer3->setEnabled(false);
    connect(Timer3, &Timer::ticked, this, &LinearGraphForm::Timer3_Timer);
    // Gives a right press on the frame the same hint that Form_MouseDown gives for the form
    // itself.
    basCase8::showOnRightPress(Frame1, basCase8::CaseHintOpenLinearGraph);

    buildMenus();
}

void LinearGraphForm::buildGraph() {
    using namespace platform;
    // The loops below index these without a check, so a graph must supply at least three lines,
    // four circles and seven node places.
    const auto places = nodePlaces();
    const auto segments = lines();
    // Lines come first, then circles, then boxes. Qt stacks later siblings on top, so the circles
    // cover the line ends and the boxes stay free to take the mouse.
    for (int i = 0; i < 3; ++i) {
        auto *line = Line1.set(i, new Line(Frame2));
        line->setObjectName(QStringLiteral("Line1"));
        line->setBorderWidth(2);
        line->setPoints(segments[i].from.x, segments[i].from.y, segments[i].to.x, segments[i].to.y);
    }
    const auto dots = circles();
    for (int i = 0; i < 4; ++i) {
        auto *dot = Shape1.set(i, new Shape(Frame2));
        dot->setObjectName(QStringLiteral("Shape1"));
        dot->setShape(ShapeKind::Circle);
        dot->setFillColor(DotColor);
        dot->setBorderColor(DotColor);
        setGeometryTwips(dot, dots[i].x, dots[i].y, 240, 240);
    }
    for (int i = 0; i < 7; ++i) {
        auto *box = Text1.set(i, new QLineEdit(Frame2));
        box->setObjectName(QStringLiteral("Text1"));
        box->setFont(makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
        // While input is off the boxes are locked, not greyed: the assignment stays as legible
        // on the screen and on paper as while it is typed.
        QPalette locked = box->palette();
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window})
            locked.setColor(QPalette::Disabled, role, locked.color(QPalette::Active, role));
        box->setPalette(locked);
        setGeometryTwips(box, places[i].x, places[i].y, 900, 270);
        auto *number = Label1.set(i, new QLabel(QString::number(i + 1), Frame2));
        number->setObjectName(QStringLiteral("Label1"));
        number->setAlignment(Qt::AlignCenter);
        // The number sits directly to the left of its box: for a box at x = 1000 it spans 745 to
        // 1000.
        setGeometryTwips(number, places[i].x - 255, places[i].y, 255, 255);

        // textChanged also fires when the program sets the text, so templates, undo and file
        // loading that write to a box pass through Text1_Change as typing does. The index is
        // captured by value because the loop variable is gone when the signal comes.
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        ControlEvents *events = ControlEvents::of(box);
        // Key codes and characters are passed by reference, which lets a handler change the key.
        events->KeyDown = [this, i](int &code, int shift) { Text1_KeyDown(i, code, shift); };
        events->KeyPress = [this, i](int &ascii) { Text1_KeyPress(i, ascii); };
        events->KeyUp = [this, i](int &code, int shift) { Text1_KeyUp(i, code, shift); };
        events->LostFocus = [this, i] { Text1_LostFocus(i); };
    }
}

void LinearGraphForm::buildMenus() {
    QMenuBar *bar = menuBar();
    // The item index is passed on unchanged, so the order of the file menu must match the numbers
    // DispatchGraphFileMenu expects.
    mnuFile =
        platform::addFileMenu(bar, fileMenu(), {}, [this](int index) { FileMenu_Click(index); });

    mnuSentenzHelp = bar->addMenu(QStringLiteral("線点図入力方法(&S)"));
    const std::array<std::pair<int, QString>, 5> howTo = {{
        {0, QStringLiteral("因子記号(&I)")},
        {1, QStringLiteral("誤差記号(&E)")},
        {2, menuCaptionInteraction()},
        {3, menuCaptionLevels()},
        {5, QStringLiteral("擬因子法の割付(&G)")},
    }};
    for (const auto &[index, caption] : howTo) {
        // Uses the same index as the hidden label that holds the topic for this item.
        QAction *item = menuSentenzHelpIndex.set(index, mnuSentenzHelp->addAction(caption));
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const int k = index;
        connect(item, &QAction::triggered, this, [this, k] { menuSentenzHelpIndex_Click(k); });
    }

    mnuTemplate = bar->addMenu(QStringLiteral("テンプレート(&T)"));
    Hojyo = mnuTemplate->addAction(QStringLiteral("空白欄に因子記号を入力します(&S)"));
    connect(Hojyo, &QAction::triggered, this, &LinearGraphForm::Hojyo_Click);

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::halfWidthHelpCaptions(), [this] { basHelpMenu::SearchForHelpOn(*this); },
        [] { basHelpMenu::ShowVersion(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;

    mnuKoment = bar->addMenu(QStringLiteral("ワンポイント(&P)"));
    komentHyouji = mnuKoment->addAction(QStringLiteral("表示(&H)"));
    connect(komentHyouji, &QAction::triggered, this, &LinearGraphForm::komentHyouji_Click);
}

void LinearGraphForm::Form_Load() {
    // Zero makes the next press of either switch the first, odd one, which turns it on.
    AssistToggleCount = 0;
    InputToggleCount = 0;
    InputStartCount = 0;
    // Clearing these brings back the messages that are shown on the first press of each switch.
    FirstPressCounts = {};
    DemoStep = 0;
    // Without a name the file dialogs start with no file suggested.
    stzMyfile.clear();

    basHyoudai::SetStepCaption(*this, 3, QString::number(graphNumber()));
    basStz::LayoutLinearGraphForm(*this);
    Command1->setToolTip(QStringLiteral("直交表画面へ"));
    // The screen opens with the assistant off and the boxes locked; nothing can be typed until
    // Command4 is pressed.
    NyuRyokuAsist = 0;
    basNyuRyokuAsist::SetNodesEnabled(*this, 0);
}

void LinearGraphForm::StartInputSwitchAfresh() {
    // With the count at 0 the next press is odd and switches input on, whatever state it was in
    // before. FirstPressCounts is left alone, so the introductory message does not return.
    InputToggleCount = 0;
    basNyuRyokuAsist::SetNodesEnabled(*this, 0);
    Command4->setText(QStringLiteral("入力開始"));
    platform::setBackColor(Command4, backColor());
}

void LinearGraphForm::Form_MouseDown(int Button, int, double, double) {
    if (Button == platform::RightButton)
        basCase8::CaseHintOpenLinearGraph();
}

// The demonstration: "OPEN" reads the example's linear graph (the reader switches the script
// on again), then confirm and next, a second apart.
void LinearGraphForm::Timer3_Timer() {
    basApi::PlayOpenConfirmNext(*this, Toolbar2, cmdKakutei, Command1, *Timer3, DemoStep);
}

// --- Step buttons ------------------------------------------------------------------------

void LinearGraphForm::cmdKakutei_Click() {
    basStz::DecideLinearGraph(*this);
    // Runs once the decision has been made, so a graph can add its own work on the result.
    afterConfirm();
}

void LinearGraphForm::Command1_Click() {
    // The graph's own preparation has to be finished before the hand-over to the next screen.
    beforeNext();
    bascmdKakutei::GoNextStep(*this, frm3Ck::instance());
    // In a demonstration run the next screen carries on by itself, driven by its own timer.
    if (basApi::AutoRunCase != 0)
        frm3Ck::instance().Timer1->setEnabled(true);
}

void LinearGraphForm::cmdBack_Click() {
    basCmdBack::AnalysisMode = false;
    basCmdBack::GoBackHiding(*this, frm1SseLect::instance());
}

// --- Switches ----------------------------------------------------------------------------

void LinearGraphForm::Command4_Click() {
    // Three counters for three uses: this one limits the message to the first press,
    // InputStartCount is shared with Frame2_Click, and InputToggleCount decides between on and
    // off.
    ++FirstPressCounts[1];
    ++InputStartCount;
    ++InputToggleCount;
    // Presses 1, 3, 5 switch input on and presses 2, 4, 6 switch it off. Code that changes the
    // state by other means must set the count too, as StartInputSwitchAfresh does.
    if (InputToggleCount % 2 == 1) {
        basNyuRyokuAsist::SetNodesEnabled(*this, 1);
        Command4->setText(QStringLiteral("入力ＯＮ"));
        platform::setBackColor(Command4, Yellow);
        if (FirstPressCounts[1] == 1) {
            // Set to -1 before the tip screen is offered from here; komentHyouji_Click sets it to
            // 0 when the user opens that screen from the menu.
            Yondahe = -1;
            const platform::MsgResult answer = platform::MsgBox(
                QStringLiteral("先ずはメニューからワンポイントを軽く一読しましょう"),
                platform::MsgButtons::YesNo, platform::MsgIcon::Information,
                QStringLiteral("入力が可能になりました"));
            if (answer == platform::MsgResult::Yes)
                frmTip::instance().ShowFor(*this);
            else
                platform::MsgBox(QStringLiteral("入力前にはお読みください"),
                                 platform::MsgButtons::OK);
        }
    } else {
        basNyuRyokuAsist::SetNodesEnabled(*this, 0);
        Command4->setText(QStringLiteral("入力ＯＦＦ"));
        platform::setBackColor(Command4, backColor());
    }
}

void LinearGraphForm::Command3_Click() {
    ++FirstPressCounts[0];
    ++AssistToggleCount;
    // Works by odd and even presses like the input switch, but on its own counter, so the two can
    // be combined freely.
    if (AssistToggleCount % 2 == 1) {
        Command3->setText(QStringLiteral("アシストＯＮ"));
        platform::setBackColor(Command3, Yellow);
        // Text1_Change compares with exactly -1, so any other value counts as off.
        NyuRyokuAsist = -1;
        if (FirstPressCounts[0] == 1)
            platform::MsgBox(QStringLiteral("テンプレートの使用と併せてお使いください"),
                             platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             QStringLiteral("線点図の入力で次の直交表が形成されます"));
    } else {
        NyuRyokuAsist = 0;
        Command3->setText(QStringLiteral("アシストＯＦＦ"));
        platform::setBackColor(Command3, backColor());
    }
}

void LinearGraphForm::Command5_Click() {
    basStz::ToggleSpecView(*this);
}

void LinearGraphForm::Frame2_Click() {
    // Presses of Command4 have raised this count as well: after one such press, the first click on
    // the frame passes 2.
    ++InputStartCount;
    basStz::AnnounceInputStart(*this, InputStartCount);
}

// --- Node boxes --------------------------------------------------------------------------

void LinearGraphForm::Text1_KeyDown(int index, int &KeyCode, int Shift) {
    (void)Shift;
    // Key code 16 alone opens no undo step and skips the key-down handling. Its key up still
    // saves, into the step that is current.
    if (KeyCode == 16)
        return;
    // The step is opened here and filled by SaveNodeSnapshot on key up, which makes one keystroke
    // one step back. Without the advance, the snapshot would replace the previous step.
    basStzLandSave::AdvanceSnapshotIndex();
    basStz::HandleNodeKeyDown(*this, index);
}

void LinearGraphForm::Text1_KeyPress(int index, int &KeyAscii) {
    basf2MouseMove::FilterNodeKey(index, KeyAscii);
}

void LinearGraphForm::Text1_Change(int index) {
    // The checks come before the general handling, so the latter works with the entry as the
    // checks left it. A text set from inside either call fires textChanged again and enters this
    // method a second time before the first call returns.
    if (NyuRyokuAsist == -1)
        RunEntryChecks(*this, index);
    basStz::OnNodeTextChange(*this, index);
}

void LinearGraphForm::Text1_KeyUp(int index, int &KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
    // Saved before the partner handling, so what the next two calls change in the boxes is not
    // part of this snapshot.
    basStzLandSave::SaveNodeSnapshot();
    keyUpPartners(index);
    basStz::ShowThreeLevelPartner(*this, index);
}

void LinearGraphForm::Text1_LostFocus(int index) {
    // Applies to the edge boxes with exactly one character. A longer entry, such as the
    // interaction of two letters, is not compared here.
    if ((index == 2 || index == 4 || index == 5) && Text1[index]->text().size() == 1)
        basStzInputCyui::CheckDuplicateSymbol(*this, index);
}

// --- Toolbars and menus ------------------------------------------------------------------

void LinearGraphForm::Toolbar1_ButtonClick(const QString &key) {
    if (key == QStringLiteral("BS")) {
        // Raised while the boxes are written back, since each changed text fires Text1_Change, and
        // lowered again once the restore is done.
        mdlProTect::LoadingFlag = -1;
        basStzLandSave::SnapshotIndex -= 1;
        // Steps count from 1. From step 3 the second snapshot is restored; from step 1 the index
        // drops to 0, where there is no snapshot, and the graph is reset.
        if (basStzLandSave::SnapshotIndex < 1)
            basStzLandSave::ResetLinearGraph();
        else
            basStzLandSave::RestoreNodeSnapshot();
        mdlProTect::LoadingFlag = 0;
    } else if (key == QStringLiteral("AC")) {
        basStzLandSave::ResetLinearGraph();
        mdlProTect::LoadingFlag = 0;
    } else {
        mdlProTect::LoadingFlag = 0;
    }
}

void LinearGraphForm::Toolbar2_ButtonClick(const QString &key) {
    // The buttons use the same numbers as the file menu, so opening by button and by menu item 1
    // takes the same path. Number 3 has no button.
    if (key == QStringLiteral("OPEN"))
        mdlStzHMPMenu::DispatchGraphFileMenu(1, *this);
    else if (key == QStringLiteral("SAVE"))
        mdlStzHMPMenu::DispatchGraphFileMenu(2, *this);
    else if (key == QStringLiteral("PRINT"))
        mdlStzHMPMenu::DispatchGraphFileMenu(4, *this);
}

void LinearGraphForm::FileMenu_Click(int index) {
    mdlStzHMPMenu::DispatchGraphFileMenu(index, *this);
}

void LinearGraphForm::Hojyo_Click() {
    // The assistant is switched off while the blanks are filled, because each filled box fires
    // Text1_Change and would run the entry checks on a half-filled graph. The old value is put
    // back afterwards, on or off.
    const int assistant = NyuRyokuAsist;
    if (assistant == -1)
        NyuRyokuAsist = 0;
    basStz::AssignFactorSymbols(*this, 0);
    NyuRyokuAsist = assistant;
    // The whole fill becomes a single undo step, however many boxes it changed.
    basStzLandSave::AdvanceSnapshotIndex();
    basStzLandSave::SaveNodeSnapshot();
}

void LinearGraphForm::komentHyouji_Click() {
    Yondahe = 0;
    frmTip::instance().ShowFor(*this);
}

void LinearGraphForm::menuSentenzHelpIndex_Click(int index) {
    // An item without a hidden label has no topic to open, so the click ends here.
    if (!Label9.exists(index))
        return;
    const int topic = Label9[index]->property("topic").toInt();
    const platform::HelpOpened opened = platform::openHelpTopic(window(), topic);
    // The help viewer reports a failure as text instead of showing it, so the message has to be
    // raised here.
    if (!opened.error.isEmpty())
        platform::MsgBox(opened.error, platform::MsgButtons::OK);
}

// --- File dialogs ------------------------------------------------------------------------

void LinearGraphForm::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, stzMyfile);
    // A cancelled dialog and an empty name are treated alike: nothing is saved and the current
    // file name stays.
    if (!chosen || chosen->isEmpty())
        return;
    // The name has to be set before the save, which takes no argument.
    basL8Only::LinearGraphForm->stzMyfile = *chosen;
    basStzLandSave::SaveLinearGraphFile();
}

void LinearGraphForm::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, stzMyfile);
    // Leaves both the graph and the current file name as they are when no file was chosen.
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(basL8Only::LinearGraphForm->stzMyfile, *chosen,
                            [] { return basStzLandSave::LoadLinearGraphFile(); });
}

void LinearGraphForm::Case1Path() {
    static const std::array<QString, 4> examples = {
        QStringLiteral("データファイル/KS8-1_2タイル-線点図.txt"),
        QStringLiteral("データファイル/KS8-2_2部品洗浄-線点図.txt"),
        QStringLiteral("データファイル/KS8-3_2擬因子-線点図.txt"),
        QStringLiteral("データファイル/KS8-4_2鋳造-線点図.txt"),
    };
    QString path = platform::programFolder();
    // The separator is added only if the folder does not end in one already.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Cases count from 1 and the list from 0, so case 2 takes the second example at index 1.
    // lastWorkedExample() must not exceed the four entries of the list.
    if (basApi::AutoRunCase >= 1 && basApi::AutoRunCase <= lastWorkedExample())
        path += examples[basApi::AutoRunCase - 1];
    platform::readUnderName(basL8Only::LinearGraphForm->stzMyfile, path,
                            [] { return basStzLandSave::LoadLinearGraphFile(); });
}
