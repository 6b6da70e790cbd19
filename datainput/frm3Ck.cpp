/*
 * Builds and runs a screen that shows an eight-run, seven-column table of levels, lets clicks
 * relabel groups of runs, and passes the result on to the next step. build creates the controls
 * and fills the cells from standardLevel; Form_Load then resets the state and positions what
 * depends on the frame's size. A cell click goes through lblSjn_Click to RenumberLevels, which
 * changes basCyk8::LevelMatrix and has it shown again in the labels. Relabelling a four-level
 * column relies on run lists that SerchLnumBer must have recorded beforehand. Table changes,
 * split-pattern changes and going back all arm the confirm step again, while menus, toolbar and
 * the timed demonstration lead into the same handlers.
 */
#include "datainput/frm3Ck.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basPrtPreView.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basJKD2.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frmTip3c.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/basFrameAll.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/basMenue.h"
#include "shell/bascmdKakutei.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QColor LightGrey(224, 224, 224);

// The level of run `run` (0 to 7) in array column `arrayColumn` (1 to 7) of the standard
// L8(2^7) array: columns 1, 2 and 4 are the basic columns (level 2 in the second half, the
// second and fourth quarter, every second run), every other column is the interaction of the
// basic columns its number is made of, level 2 where an odd number of them is at level 2.
int standardLevel(int run, int arrayColumn) {
    // The bits of the run number are reversed here so that they line up with the column numbers:
    // run bit 4 belongs to column 1, bit 2 to column 2 and bit 1 to column 4. Run 5, for instance,
    // has bits 4 and 1 set, which gives 1 | 4 = 5, so columns 1 and 4 are at level 2 and column 2
    // is at level 1.
    const int basicLevels = ((run & 4) ? 1 : 0) | ((run & 2) ? 2 : 0) | ((run & 1) ? 4 : 0);
    int odd = 0;
    // Each pass clears the lowest set bit and flips the parity, so odd ends at 1 for an odd number
    // of common bits. For run 5 (basicLevels 5), column 3 shares one bit and gets level 2, while
    // column 5 shares two bits and gets level 1.
    for (int bits = arrayColumn & basicLevels; bits != 0; bits &= bits - 1)
        odd ^= 1;
    return 1 + odd;
}

// Cells, headings and their neighbours share one place along the table: the left edge of
// array column c + 1.
double columnLeft(int column) {
    // The pitch of 600 twips is 15 less than the 615 width of the cells, so neighbouring borders
    // overlap instead of doubling. A change to the pitch or the cell width has to keep that
    // overlap, and the width of Frame2 follows from both.
    return 3210 + 600.0 * column;
}

// Top edge of a run's row, run counted from 0. The 360 pitch against a cell height of 375 gives
// the same 15 twip overlap as between columns; run 7 starts at 1470 + 2520 = 3990.
double runTop(int run) {
    return 1470 + 360.0 * run;
}

} // namespace

// Looks the cell up through a table of member pointers, since every column is a separate control
// array. The arguments come in the order run, column, the same as the indexes of LevelMatrix but
// the reverse of lblSjn_Click.
QLabel *frm3Ck::levelCell(int run, int column) {
    static platform::ControlArray<QLabel> frm3Ck::*const columns[7] = {
        &frm3Ck::lblSjnA, &frm3Ck::lblSjnB, &frm3Ck::lblSjnC, &frm3Ck::lblSjnD,
        &frm3Ck::lblSjnE, &frm3Ck::lblSjnF, &frm3Ck::lblSjnG,
    };
    // The range test comes before Load, so an index outside the table returns null without loading
    // the form.
    if (run < 0 || run > 7 || column < 0 || column > 6)
        return nullptr;
    Load();
    return (this->*columns[column])[run];
}

// Creates parents before their children: the toolbar before the step buttons, Frame1 before the
// table, Frame2 before its bar. Form_Load and LayoutArrayScreen read Text1, Label5 and LabelJmei
// without testing them, so those controls must all be made here.
void frm3Ck::build() {
    setHelpContextID(3010);
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Toolbar2 = new platform::Toolbar(client());
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    platform::setAlign(Toolbar2, platform::Align::Top);
    const auto stepButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, Toolbar2);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("開く"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("上書き"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷"));
    connect(Toolbar2, &platform::Toolbar::buttonClick, this, &frm3Ck::Toolbar2_ButtonClick);
    cmdBack = stepButton("cmdBack", QStringLiteral("戻る"));
    Command3 = stepButton("Command3", QStringLiteral("分割パターン"));
    Command3->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    Command3->setEnabled(false);
    cmdKakutei = stepButton("cmdKakutei", QStringLiteral("確定"));
    Command1 = stepButton("Command1", QStringLiteral("次へ"));
    connect(cmdBack, &QPushButton::clicked, this, &frm3Ck::cmdBack_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &frm3Ck::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &frm3Ck::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frm3Ck::Command3_Click);
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("command3"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdKakutei"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));

    Frame1 = new QGroupBox(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));

    LabelJmei = new platform::Label(QStringLiteral("実験名"), Frame1);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    LabelJmei->setAutoSize(true);
    platform::moveTwips(LabelJmei, 300, 150);

    const QFont tableFont = platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true);
    const QFont cornerFont = platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
    const QColor windowColour = QApplication::palette().color(QPalette::Base);

    auto *name = new platform::Label(QStringLiteral("Ｌ８"), Frame1);
    name->setObjectName(QStringLiteral("Label5"));
    name->setFont(cornerFont);
    name->setAlignment(Qt::AlignCenter);
    name->setAutoSize(true);
    Label5 = name;

    Label3 = new QLabel(Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Box);
    platform::setGeometryTwips(Label3, 2610, 750, 615, 735);
    // The corner is labelled from outside: "列" and "因子" above it for the headings and the
    // column numbers, "実験" (two characters stacked) and "ＮＯ" left of it for the runs, each led
    // into the cell by its lines.
    const struct {
        const char *caption;
        double left, top;
    } corner[4] = {
        {"因子", 3240, 420}, {"列", 3270, 120}, {"実験", 2130, 1470}, {"ＮＯ", 2040, 2070}};
    // Word wrap and width have to be set before setAutoSize, because the automatic size then works
    // from the narrow width and grows in height; the position is applied last.
    for (int i = 0; i < 4; ++i) {
        auto *caption = new platform::Label(QString::fromUtf8(corner[i].caption), Frame1);
        caption->setObjectName(QStringLiteral("Label6"));
        caption->setFont(cornerFont);
        if (i == 2) {
            // One character wide, so the two characters of "実験" stand one above the other.
            caption->setWordWrap(true);
            platform::setWidthTwips(caption, QFontMetrics(cornerFont).horizontalAdvance(u'実') *
                                                 platform::TwipsPerPixel);
        }
        caption->setAutoSize(true);
        platform::moveTwips(caption, corner[i].left, corner[i].top);
        Label6.set(i, caption);
    }
    const double leader[9][4] = {
        {0, 0, 0, 0},           {2610, 750, 3210, 1470},  {2610, 750, 3210, 1110},
        {3120, 540, 3000, 540}, {3000, 900, 3000, 540},   {2880, 240, 3120, 240},
        {2880, 990, 2880, 240}, {2280, 1110, 2760, 1110}, {2250, 1350, 2250, 1110}};
    for (int n = 1; n <= 8; ++n) {
        auto *line = new platform::Line(Frame1);
        line->setObjectName(QStringLiteral("Line%1").arg(n));
        line->setPoints(leader[n][0], leader[n][1], leader[n][2], leader[n][3]);
        CornerLines[static_cast<std::size_t>(n)] = line;
    }

    for (int c = 0; c < 7; ++c) {
        auto *number = new QLabel(QString::number(c + 1), Frame1);
        number->setObjectName(QStringLiteral("Label1"));
        number->setAlignment(Qt::AlignCenter);
        number->setFont(tableFont);
        number->setAutoFillBackground(true);
        platform::setBackColor(number, windowColour);
        platform::setGeometryTwips(number, columnLeft(c), 1110, 615, 375);
        Label1.set(c, number);
    }
    for (int r = 0; r < 8; ++r) {
        auto *number = new QLabel(QString::number(r + 1), Frame1);
        number->setObjectName(QStringLiteral("Label2"));
        number->setFrameShape(QFrame::Box);
        number->setAlignment(Qt::AlignCenter);
        number->setFont(tableFont);
        platform::setBackColor(number, r % 2 == 0 ? LightGrey : windowColour);
        platform::setGeometryTwips(number, 2610, runTop(r), 615, 375);
        Label2.set(r, number);
    }

    for (int c = 0; c < 7; ++c) {
        auto *heading = new QLineEdit(QString(QChar(u'A' + c)), Frame1);
        heading->setObjectName(QStringLiteral("Text1"));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(tableFont);
        platform::setBackColor(heading, LightGrey);
        platform::setGeometryTwips(heading, columnLeft(c), 750, 615, 375);
        Text1.set(c, heading);
    }

    static const char *const cellNames[7] = {"lblSjnA", "lblSjnB", "lblSjnC", "lblSjnD",
                                             "lblSjnE", "lblSjnF", "lblSjnG"};
    platform::ControlArray<QLabel> *const columns[7] = {&lblSjnA, &lblSjnB, &lblSjnC, &lblSjnD,
                                                        &lblSjnE, &lblSjnF, &lblSjnG};
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 8; ++r) {
            // standardLevel counts array columns from 1 while c counts from 0, hence c + 1. These
            // captions are the undisturbed standard array, before any relabelling.
            auto *cell = new QLabel(QString::number(standardLevel(r, c + 1)), Frame1);
            cell->setObjectName(QString::fromLatin1(cellNames[c]));
            cell->setFrameShape(QFrame::Box);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(tableFont);
            // Odd runs (1, 3, 5, 7 on the screen) are shaded so a run reads across the table.
            platform::setBackColor(cell, r % 2 == 0 ? LightGrey : windowColour);
            platform::setGeometryTwips(cell, columnLeft(c), runTop(r), 615, 375);
            columns[c]->set(r, cell);
        }
        // One handler per column replaces seven separate click methods. The column and run are
        // captured by value, because the loop variable and the callback's argument no longer exist
        // when the click arrives.
        columns[c]->wire([this, c](int run, QLabel *cell) {
            platform::ControlEvents::of(cell)->Click = [this, c, run] { lblSjn_Click(c, run); };
        });
    }

    // The split-plot group bars and their note sit under the run-8 row; they are shown only
    // while the split-plot method is on.
    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    // The width is that of the seven overlapping columns, 6 * 600 + 615 = 4215. The top is the
    // lower edge of run 8 plus a gap: 3990 + 375 + 113.4 = 4478.4.
    platform::setGeometryTwips(Frame2, columnLeft(0), runTop(7) + 375 + 113.4, 4215, 325);
    Frame2->hide();
    auto *designBar = new QLabel(Frame2);
    designBar->setObjectName(QStringLiteral("LblBnks"));
    designBar->setFrameShape(QFrame::Box);
    designBar->setAlignment(Qt::AlignCenter);
    platform::setBackColor(designBar, windowColour);
    platform::setGeometryTwips(designBar, 0, 0, 600, 281.25);
    designBar->hide();
    LblBnks.set(0, designBar);
    LblBunkatu = new QLabel(QStringLiteral("上の分割は基本パターンです"), Frame1);
    LblBunkatu->setObjectName(QStringLiteral("LblBunkatu"));
    LblBunkatu->setAlignment(Qt::AlignCenter);
    platform::setBackColor(LblBunkatu, LightGrey);
    // The note is centred under the bars: (4215 - 3000) / 2 = 607.5 to the right of the first
    // column. Its top repeats the terms used for Frame2 and adds the frame's height of 325 and a
    // gap of 28.35, so moving or resizing Frame2 means changing this expression too.
    platform::setGeometryTwips(LblBunkatu, columnLeft(0) + (4215 - 3000) / 2.0,
                               runTop(7) + 375 + 113.4 + 325 + 28.35, 3000, 180);
    LblBunkatu->hide();

    // The timer is created stopped and does nothing until it is enabled; Timer1_Timer switches it
    // off again at the end of its run.
    Timer1 = new platform::Timer(client());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &platform::Timer::ticked, this, &frm3Ck::Timer1_Timer);

    StatusBar1 = new platform::StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text, QString(), 1440, true);
    platform::setAlign(StatusBar1, platform::Align::Bottom);

    lblHelp = new QLabel(client());
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->hide();

    buildMenus();
}

void frm3Ck::buildMenus() {
    QMenuBar *bar = menuBar();
    // Printing is a submenu here (the array or its print position): place 4 holds it.
    FileMenu = platform::addFileMenu(
        bar, FileMenuIndex,
        {QStringLiteral("上書き(&S)"), QStringLiteral("名前をつけて保存(&N)"), false},
        [this](int index) { FileMenuIndex_Click(index); });
    PrintMenu = new QMenu(QStringLiteral("印刷(&P)"), FileMenu);
    // The submenu goes in front of entry 5, so addFileMenu must have filled the array first. Its
    // action then takes index 4, which FileMenuIndex_Click leaves unhandled because the submenu's
    // own entries go to FileMenuIndex2_Click.
    FileMenu->insertMenu(FileMenuIndex[5], PrintMenu);
    FileMenuIndex.set(4, PrintMenu->menuAction());
    const std::array<QString, 2> printItems = {QStringLiteral("印刷(&P)"),
                                               QStringLiteral("印刷位置調整(&V)")};
    for (int index = 0; index < 2; ++index) {
        QAction *item = FileMenuIndex2.set(index, PrintMenu->addAction(printItems[index]));
        connect(item, &QAction::triggered, this, [this, index] { FileMenuIndex2_Click(index); });
    }

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::halfWidthHelpCaptions(), [this] { basHelpMenu::SearchForHelpOn(*this); },
        [] { basHelpMenu::ShowVersion(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;

    koment = bar->addMenu(QStringLiteral("ワンポイント(&P)"));
    komentHyouji = koment->addAction(QStringLiteral("表示(&H)"));
    connect(komentHyouji, &QAction::triggered, this, &frm3Ck::komentHyouji_Click);
}

// Brings every piece of state back to its starting value, so nothing from an earlier use of the
// form is carried over. The table captions are not rewritten here.
void frm3Ck::Form_Load() {
    BuN = 0;
    YosiMuki = 1;
    Hidari = 0;
    JyouGe = 0;
    Myfile.clear();
    LevelCounter = 0;
    // Zero is also the number of the first run, so a cleared list cannot be told from one naming
    // that run. The lists carry meaning for a column only after SerchLnumBer has recorded it.
    Level2Runs = {};
    Level3Runs = {};
    Level4Runs = {};
    DemoTick = 0;
    basHyoudai::SetStepCaption(*this, 4, QString());
    LayoutArrayScreen();
    basF4Load::SetUpStepToolbar(*this, *Toolbar2, QStringLiteral("1"));
    Command1->setToolTip(QStringLiteral("水準値入力画面へ"));
}

void frm3Ck::LayoutArrayScreen() {
    // The array screen shares the step screens' frame between toolbar and status bar; its title
    // label is placed by hand, a little right of the frame's centre, over the table.
    basFrameAll::LayoutStepFrame(*this, *Frame1, *LabelJmei, *Toolbar2, 150, 0, 0);
    // LayoutStepFrame must have run before this, since the centring uses the frame's width. The
    // array name is centred, shifted 300 twips to the right, and ends 50 twips above the column
    // headings.
    platform::moveTwips(Label5,
                        (platform::widthTwips(Frame1) - platform::widthTwips(Label5)) / 2 + 300,
                        platform::topTwips(Text1[0]) - platform::heightTwips(Label5) - 50);
    platform::setLeftTwips(
        LabelJmei, (platform::widthTwips(Frame1) - platform::widthTwips(LabelJmei)) / 2 + 300);
    // The position was taken from the design caption; the name does not move it again.
    LabelJmei->setText(mdlDeclare::ExperimentName);
}

// Goes through the four-level columns and notes the runs, counted from 0, at which levels 2, 3 and
// 4 stand. A column reading 1,1,2,2,3,3,4,4 gives runs 2 and 3 for level 2, 4 and 5 for level 3, 6
// and 7 for level 4. Level 1 is not recorded, so its runs keep their label when clicked.
// RenumberLevels depends on these lists rather than on the current captions.
void frm3Ck::SerchLnumBer() {
    // The scan reads LevelMatrix and not the labels, so the matrix is captured first.
    basCyk8::CaptureLevelMatrix();
    for (int c = 0; c < 7; ++c) {
        if (basJKD2::ColumnLevels[c] != 4)
            continue;
        int n2 = 0;
        int n3 = 0;
        int n4 = 0;
        for (int r = 0; r < 8; ++r) {
            const basCyk8::LevelCell &cell = basCyk8::LevelMatrix[r][c];
            // A level that fills more than four runs (groups relabelled before the graph was
            // decided again) keeps its first four; the lists have room for no more.
            if (basCyk8::CellEqualsLevel(cell, 2)) {
                // The increment comes before the store, so entries start at index 1 and index 0
                // stays unused; that is why the lists have five rows for four runs.
                if (n2 < 4)
                    Level2Runs[++n2][c] = r;
            } else if (basCyk8::CellEqualsLevel(cell, 3)) {
                if (n3 < 4)
                    Level3Runs[++n3][c] = r;
            } else if (basCyk8::CellEqualsLevel(cell, 4)) {
                if (n4 < 4)
                    Level4Runs[++n4][c] = r;
            }
        }
    }
}

// Gives the group of the clicked run the next level number. The group is found by the recorded
// runs, not by its present label, so repeated clicks keep addressing the same runs even after
// their level has changed. Columns with neither four nor eight levels keep their captions, though
// the click still arms the confirm step.
void frm3Ck::RenumberLevels(int column, int run) {
    bascmdKakutei::ArmConfirm(*this);
    // A column outside the table counts as having 0 levels and so matches neither branch. The run
    // is not tested; it has to be 0 to 7, as the wired cells deliver it.
    const int levels = column >= 0 && column < 7 ? basJKD2::ColumnLevels[column] : 0;
    if (levels == 4) {
        // One counter serves all columns and is not reset when another column is clicked. After an
        // eight-level column has left it at 6, the next click in a four-level column makes it 7,
        // which is above 4 and wraps to 1. It also advances when the clicked run belongs to no
        // recorded group.
        if (++LevelCounter > 4)
            LevelCounter = 1;
        const QString level = QString::number(LevelCounter);
        basCyk8::CaptureLevelMatrix();
        for (const RunLists *lists : {&Level2Runs, &Level3Runs, &Level4Runs}) {
            const RunLists &runs = *lists;
            // Entries 1 and 2 are enough here, since four levels spread evenly over eight runs
            // take two runs each. Clicking either run of the pair relabels both.
            if (runs[1][column] == run || runs[2][column] == run) {
                basCyk8::LevelMatrix[run][column] = level;
                basCyk8::LevelMatrix[runs[1][column]][column] = level;
                basCyk8::LevelMatrix[runs[2][column]][column] = level;
                break;
            }
        }
        basCyk8::ShowLevelMatrix();
    } else if (levels == 8) {
        // An eight-level column holds each level in a pair of runs (1 and 2, 3 and 4, ...); a
        // click gives the clicked pair of that column the next level.
        if (++LevelCounter > 8)
            LevelCounter = 1;
        // Rounds down to the even run that begins the pair: runs 4 and 5 both give 4, so rows 4
        // and 5 are written together.
        const int first = run - run % 2;
        basCyk8::CaptureLevelMatrix();
        basCyk8::LevelMatrix[first][column] = QString::number(LevelCounter);
        basCyk8::LevelMatrix[first + 1][column] = QString::number(LevelCounter);
        basCyk8::ShowLevelMatrix();
    }
}

// Takes the column first and the run second, in the order RenumberLevels expects.
void frm3Ck::lblSjn_Click(int column, int index) {
    RenumberLevels(column, index);
}

void frm3Ck::cmdKakutei_Click() {
    basCyk8::DecideArrayScreen(*this);
}

void frm3Ck::Command1_Click() {
    basCyk8::GoNextFromArrayScreen();
}

// Leaves analysis mode before going back, and arms the confirm step so that the array has to be
// confirmed again on return.
void frm3Ck::cmdBack_Click() {
    basCmdBack::AnalysisMode = false;
    // Before any linear graph is in use the step before the array is the choice of the graph.
    if (basL8Only::LinearGraphForm)
        basCmdBack::GoBackHiding(*this, *basL8Only::LinearGraphForm);
    else
        basCmdBack::GoBackHiding(*this, frm1SseLect::instance());
    bascmdKakutei::ArmConfirm(*this);
}

// Each press moves BuN through 1, 2, 3 and back to 1; 0 occurs only before the first press after
// loading. Values 1 and 2 select a pattern and show its number on the button, while 3 means
// switched off.
void frm3Ck::Command3_Click() {
    basBnksDeclare::ShowSplitGroups(*this);
    if (++BuN > 3)
        BuN = 1;
    if (BuN == 1 || BuN == 2) {
        basBnksDeclare::SplitPlotOn();
        basBnksDeclare::SelectSplitPattern(BuN);
        basBnksDeclare::SizeSplitGroups(*this);
        Command3->setText(QStringLiteral("分割パターン") + QString::number(BuN));
    } else {
        // The third press takes the method off on this screen; the button stays usable so that
        // the next press brings pattern 1 back.
        Command3->setText(QStringLiteral("分割パターン"));
        // Hiding has to follow the ShowSplitGroups call at the top, which runs on every press,
        // including the one that switches the method off.
        Frame2->hide();
        LblBunkatu->hide();
        basBnksDeclare::SplitPlotMode = false;
    }
    bascmdKakutei::ArmConfirm(*this);
}

// Index 2 saves to the current file when a name is known and otherwise takes the same path as
// saving under a new name. Indexes without a case, such as the separator at 6, do nothing.
void frm3Ck::FileMenuIndex_Click(int index) {
    switch (index) {
    case 1:
        mnuOpen();
        break;
    case 2:
        if (!Myfile.isEmpty())
            FileWrite();
        else
            mnuHozon();
        break;
    case 3:
        mnuHozon();
        break;
    case 5:
        basMenue::GoToTop(3);
        break;
    case 7:
        basMenue::ExitProgram();
        break;
    default:
        break;
    }
}

void frm3Ck::FileMenuIndex2_Click(int index) {
    basPrtPreView::FileMenuIndex2_Click(*this, index);
}

// The keys are those given to addButton in build. Open and save reuse the menu handlers, so both
// ways behave alike; print goes straight to the first entry of the print submenu.
void frm3Ck::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        FileMenuIndex_Click(1);
    else if (key == QStringLiteral("SAVE"))
        FileMenuIndex_Click(2);
    else if (key == QStringLiteral("PRINT"))
        FileMenuIndex2_Click(0);
}

// Examples 1 to 3 confirm the array and go on. Example 4 first clicks the last run of column 3
// three times, so that its four-level group is relabelled as the example's plan has it.
void frm3Ck::Timer1_Timer() {
    const auto point = [this](QWidget *control, double dy) {
        basApi::MoveCursorToControlPart(*this, control, 0, dy, 2, 2);
    };
    // Every click is spread over three ticks: move the pointer, press the button, release it.
    // Examples 1 to 3 use ticks 0 to 2 for confirm and 3 to 5 for next; example 4 uses 0 to 8 for
    // three cell clicks, 9 to 11 for confirm and 12 to 14 for next.
    const int example = basApi::AutoRunCase;
    if (example >= 1 && example <= 3) {
        switch (DemoTick) {
        case 0:
            point(cmdKakutei, 0);
            break;
        case 3:
            point(Command1, 0);
            break;
        case 1:
        case 4:
            basApi::LeftButtonDown();
            break;
        case 2:
        case 5:
            basApi::LeftButtonUp();
            break;
        default:
            break;
        }
    } else if (example == 4) {
        switch (DemoTick) {
        case 0:
        case 3:
        case 6:
            // The cell lies inside Frame1 and its position is relative to that frame, so the
            // frame's top is passed as the vertical offset; the toolbar buttons pass 0. With the
            // counter at 0 beforehand, the three clicks give the group levels 1, 2 and then 3.
            point(lblSjnC[7], platform::topTwips(Frame1));
            break;
        case 9:
            point(cmdKakutei, 0);
            break;
        case 12:
            point(Command1, 0);
            break;
        case 1:
        case 4:
        case 7:
        case 10:
        case 13:
            basApi::LeftButtonDown();
            break;
        case 2:
        case 5:
        case 8:
        case 11:
        case 14:
            basApi::LeftButtonUp();
            break;
        default:
            break;
        }
    }
    // Ticks 0 to 17 are all counted, including those after the last release, which carry out no
    // step. The eighteenth tick raises the count to 18, stops the timer and returns the count to
    // 0, so a later start begins at the first step. This happens whatever the example number is.
    if (++DemoTick > 17) {
        Timer1->setEnabled(false);
        DemoTick = 0;
    }
}

void frm3Ck::komentHyouji_Click() {
    frmTip3c::instance().ShowFor(*this);
}
