#include "results/frm8Kk.h"

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKREight.h"
#include "multivalue/basKRKoteiHei.h"
#include "multivalue/basKRShinR.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "results/basFrmEGlf.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basCmdBack.h"
#include "shell/basFrameAll.h"
#include "shell/basHyoudai.h"
#include "shell/mdlColor.h"
#include "shell/mdlDeclare.h"

#include <QMenuBar>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QColor PaleBlue(230, 230, 255);
const QColor InputYellow(230, 230, 130);

// The two field captions hold two ordinary blanks after the bracket and four ideographic blanks
// before the last two characters.
const QString ActualCaption = QStringLiteral("現場工程平均（旧）  実際値") +
                              QString(4, QChar(0x3000)) + QStringLiteral("入力");
const QString EstimateCaption = QStringLiteral("現場工程平均（新）  推定値") +
                                QString(4, QChar(0x3000)) + QStringLiteral("出力");

// Rows a grid of the summary shows before its further rows scroll: the process averages of a
// dozen outer levels, with the window still on the display.
constexpr int MostShownRows = 12;

const QString OuterLevelFirst = QStringLiteral("Ｒ選択　ボタンをクリックしてＲを選択して下さい。");
const QString FieldOuterLevelFirst =
    QStringLiteral("現場工程平均（新）のＲが選ばれていません。下の　Ｒ選択　ボタンでＲを選択して"
                   "下さい。");

QString evaluationOuterCaption() {
    return frm7KandS::instance().cmdRsentaku->text();
}

} // namespace

// --- Build -------------------------------------------------------------------------------

void frm8Kk::build() {
    setHelpContextID(7010);
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    window()->setFont(platform::makeFont(Gothic, 9));
    buildToolbar();
    buildFrame();

    StatusBar1 = new platform::StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    platform::StatusPanel *hint = StatusBar1->addPanel(
        platform::PanelStyle::Text, QStringLiteral("２と３の項目にヘルプがあります"), 4000, true);
    hint->setToolTip(QStringLiteral("左クリックしてください"));
    StatusBar1->addPanel(platform::PanelStyle::Date, QString(), 1440);
    StatusBar1->addPanel(platform::PanelStyle::Time, QString(), 1440);
    platform::setAlign(StatusBar1, platform::Align::Bottom);

    Timer1 = new platform::Timer(window());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &platform::Timer::ticked, this, &frm8Kk::Timer1_Timer);

    buildMenus();
}

void frm8Kk::buildToolbar() {
    using platform::Toolbar;
    Toolbar2 = new Toolbar(client());
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    platform::setAlign(Toolbar2, platform::Align::Top);
    // The command buttons come first among the toolbar's children, so that reaching them by
    // name finds them rather than the placeholders they lie over.
    cmdBack = new QPushButton(Toolbar2);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    platform::styleStepButton(cmdBack, platform::StepButton::Back);
    // Calculating settles the confirmation run; the screen keeps its own caption for it, and
    // the end button its caption in the same face.
    Command1 = new QPushButton(Toolbar2);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::styleStepButton(Command1, platform::StepButton::Confirm);
    Command1->setText(QStringLiteral("計算"));
    Command3 = new QPushButton(QStringLiteral("終了"), Toolbar2);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFont(cmdBack->font());

    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("ファイルを開きます"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("保存します"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar2->addButton(QStringLiteral("GLF"), QStringLiteral("グラフ表示"),
                        platform::toolIcon(platform::ToolIcon::Graph));
    Toolbar2->addSeparator();
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addSeparator();
    Toolbar2->addPlaceholder(QStringLiteral("command1"));
    Toolbar2->addSeparator();
    Toolbar2->addPlaceholder(QStringLiteral("command3"));

    connect(Toolbar2, &Toolbar::buttonClick, this, &frm8Kk::Toolbar2_ButtonClick);
    connect(cmdBack, &QPushButton::clicked, this, &frm8Kk::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frm8Kk::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frm8Kk::Command3_Click);
}

void frm8Kk::buildFrame() {
    using namespace platform;
    Frame1 = new QFrame(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setAutoFillBackground(true);

    LabelJmei = new Label(QStringLiteral("実験名"), Frame1);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(makeFont(Gothic, 12, true));
    LabelJmei->setAutoSize(true);

    const auto label = [this](const QString &caption, double l, double t, double w, double h) {
        auto *created = new Label(caption, Frame1);
        created->setFont(makeFont(Gothic, 9.75, true));
        setGeometryTwips(created, l, t, w, h);
        return created;
    };
    Label6 = label(QStringLiteral("１．工程平均"), 30, 360, 1395, 255);
    Label6->setObjectName(QStringLiteral("Label6"));

    Text2 = new QLineEdit(QStringLiteral("分類値は累積表示"), Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFrame(false);
    Text2->setFont(makeFont(Gothic, 8.25, true));
    Text2->setFocusPolicy(Qt::NoFocus);
    {
        QPalette look = Text2->palette();
        look.setColor(QPalette::Base, look.color(QPalette::Button));
        look.setColor(QPalette::Text, look.color(QPalette::Highlight));
        Text2->setPalette(look);
    }
    setGeometryTwips(Text2, 1860, 120, 1800, 240);

    Text3 = new QLineEdit(QStringLiteral("％"), Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFrame(false);
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setFont(makeFont(Gothic, 12, true));
    setGeometryTwips(Text3, 8940, 180, 500, 315);
    Label7.set(16, label(QStringLiteral("単位："), 8310, 210, 630, 285));
    Label7[16]->setFont(makeFont(Gothic, 12, true));

    flxGrid8 = new Grid(Frame1);
    flxGrid8->setObjectName(QStringLiteral("flxGrid8"));
    setGeometryTwips(flxGrid8, 1860, 360, 6435, 975);

    Label7.set(
        4, label(QStringLiteral("２．Ｎ回の確認実験を行った場合の信頼限界"), 30, 1410, 3795, 225));
    Label7.set(3, label(QStringLiteral("Ｎ＝"), 180, 1710, 375, 255));
    Label7[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setImeEnabled(Text1, false);
    setGeometryTwips(Text1, 600, 1650, 855, 300);

    flxGridShinRai = new Grid(Frame1);
    flxGridShinRai->setObjectName(QStringLiteral("flxGridShinRai"));
    setGeometryTwips(flxGridShinRai, 1860, 1650, 6435, 885);

    cmdRsentaku = new QPushButton(QStringLiteral("Ｒ選択"), Frame1);
    cmdRsentaku->setObjectName(QStringLiteral("cmdRsentaku"));
    setGeometryTwips(cmdRsentaku, 180, 2070, 1275, 405);
    cmdRsentaku->hide();
    cmdGlf = new QPushButton(QStringLiteral("グラフ"), Frame1);
    cmdGlf->setObjectName(QStringLiteral("cmdGlf"));
    setGeometryTwips(cmdGlf, 180, 2550, 1275, 405);
    cmdGlf->hide();

    Label7.set(5, label(QStringLiteral("３．新旧の実験値から新水準を現場に適用した場合の工程平均を"
                                       "推定します"),
                        30, 2580, 8295, 255));
    Label7.set(6, label(ActualCaption, 150, 2910, 1695, 405));
    Label7.set(8, label(EstimateCaption, 150, 3840, 1695, 375));
    for (int i : {6, 8}) {
        Label7[i]->setWordWrap(true);
        Label7[i]->setFont(makeFont(Gothic, 9));
    }
    for (int i : {5, 6, 8})
        Label7[i]->hide();

    flxGridHonto = new Grid(Frame1);
    flxGridHonto->setObjectName(QStringLiteral("flxGridHonto"));
    setGeometryTwips(flxGridHonto, 1860, 2850, 6435, 885);
    flxGridHonto->hide();
    flxGridSuitei = new Grid(Frame1);
    flxGridSuitei->setObjectName(QStringLiteral("flxGridSuitei"));
    setGeometryTwips(flxGridSuitei, 1860, 3780, 6435, 855);
    flxGridSuitei->hide();
    for (Grid *grid : {flxGridHonto.data(), flxGridSuitei.data()}) {
        // The designed shape: two rows and two columns until the field grids are laid out.
        grid->setRows(2);
        grid->setCols(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }
    // The averages, limits and field values are read whole, and so are the headings and the
    // outer levels beside them: every column is as wide as its widest text, none stands cut at a
    // grid's edge, and a grid whose columns widened makes room for its scroll bar.
    for (Grid *grid :
         {flxGrid8.data(), flxGridShinRai.data(), flxGridHonto.data(), flxGridSuitei.data()}) {
        grid->setColumnsFitText(Grid::FitText::EveryCell);
        grid->setWholeCellsOnly(true);
        connect(grid, &Grid::ColumnsWidened, this, &frm8Kk::ArrangeSections);
    }

    cmdRsentakuShin = new QPushButton(QStringLiteral("Ｒ選択"), Frame1);
    cmdRsentakuShin->setObjectName(QStringLiteral("cmdRsentakuShin"));
    setGeometryTwips(cmdRsentakuShin, 180, 4260, 1275, 375);
    cmdRsentakuShin->hide();

    // The floating editor of the actual field values: Enter and the arrows commit, Enter and
    // the right and down arrows move one column on, Esc drops the typing.
    txtForEdit = new GridCellEditor(flxGridHonto);
    txtForEdit->setObjectName(QStringLiteral("txtForEdit"));
    txtForEdit->setMove(13, GridCellEditor::Move::Right);
    txtForEdit->setMove(39, GridCellEditor::Move::Right);
    txtForEdit->setMove(40, GridCellEditor::Move::Right);
    txtForEdit->setMove(38, GridCellEditor::Move::Up);
    txtForEdit->setMove(37, GridCellEditor::Move::Left);

    connect(cmdRsentaku, &QPushButton::clicked, this, &frm8Kk::cmdRsentaku_Click);
    connect(cmdRsentakuShin, &QPushButton::clicked, this, &frm8Kk::cmdRsentakuShin_Click);
    for (int index : {4, 5}) {
        ControlEvents::of(Label7[index])->MouseDown = [this, index](int button, int, double,
                                                                    double) {
            if (button == LeftButton)
                Label7_Click(index);
        };
    }
}

void frm8Kk::buildMenus() {
    QMenuBar *bar = menuBar();
    mnuFile = platform::addFileMenu(bar, mnuFileItem, {},
                                    [this](int index) { mnuFileItem_Click(index); });
    formVew = platform::addMenuArray(bar, QStringLiteral("フォームビュウ(&V)"), formVewItem,
                                     {{0, QStringLiteral("分散分析表(&B)")},
                                      {1, QStringLiteral("要因評価(&C)")},
                                      {3, QStringLiteral("バックデータ(&D)")}},
                                     [this](int index) { formVewItem_Click(index); });
    // The back data are never shown from here.
    formVewItem[3]->setVisible(false);
    formVewItem[3]->setEnabled(false);

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::fullWidthHelpCaptions(), [this] { mnuHelpSearchForHelpOn_Click(); },
        [this] { mnuHelpAbout_Click(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;
}

// --- Load --------------------------------------------------------------------------------

void frm8Kk::Form_Load() {
    basHyoudai::SetStepCaption(*this, 9, QString());
    RSentakuNo = 0;
    Myfile.clear();
    ReturningToEvaluation = false;
    DemoStep = 0;
    // The frame starts under the toolbar, whose buttons stand whole above it.
    basFrameAll::LayoutStepFrame(*this, *Frame1, *LabelJmei, *Toolbar2, 100, 0, 1);
    Toolbar2->raise();

    const bool classGraph = mdlDeclare::SimpleClassCount > 2 || basKRBnRui::MultiValueMode;
    Toolbar2->button(QStringLiteral("GLF"))->setEnabled(classGraph);
    Text2->setVisible(classGraph);

    platform::setBackColor(Text1, InputYellow);
    basCmdBack::StyleBackButtonConfirmation(*this);

    LayoutGrid8();
    LayoutGridShinRai();
    ShowFieldLabels();
    LayoutGridHonto();
    LayoutGridSuitei();

    ArrangeSections();
    platform::moveTwips(Text2, platform::leftTwips(flxGrid8),
                        platform::topTwips(flxGrid8) - platform::heightTwips(Text2));

    const QString outerCaption = evaluationOuterCaption();
    if (mdlDeclare::OuterFactorDf > 0) {
        cmdRsentaku->show();
        if (basFrmEGlf::OldLevelsCompared)
            cmdRsentakuShin->show();
    }
    cmdRsentakuShin->setText(outerCaption);
    const bool outer = mdlDeclare::OuterFactorDf > 0;
    flxGridHonto->setTextMatrix(1, 0,
                                outer ? outerCaption + QStringLiteral("実") : QStringLiteral("実"));
    flxGridSuitei->setTextMatrix(
        1, 0, outer ? outerCaption + QStringLiteral("新") : QStringLiteral("新"));

    mdlColor::ColorConfirmationButtons();
    ShowUnitMark();

    cmdRsentaku->setToolTip(QStringLiteral("これをクリックしてＲを選択して下さい"));
    PlaceToolbarCommands();
}

// Each grid shows the rows it holds, up to MostShownRows (further ones scroll), whole above its
// horizontal scroll bar where its columns need one. What stands below a grid's bottom edge moves
// down with it, and the frame (with the window) grows where it is too low for its last control.
void frm8Kk::ArrangeSections() {
    using namespace platform;
    const QList<QWidget *> controls = Frame1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (Grid *grid :
         {flxGrid8.data(), flxGridShinRai.data(), flxGridHonto.data(), flxGridSuitei.data()}) {
        // A grid grows where its rows need it and keeps its designed height otherwise, so the
        // controls designed beside it stay clear of the section below.
        const double bottom = topTwips(grid) + heightTwips(grid);
        const double change = grid->HeightForRows(MostShownRows) - heightTwips(grid);
        if (change <= 0)
            continue;
        setHeightTwips(grid, heightTwips(grid) + change);
        for (QWidget *control : controls)
            if (control != grid && topTwips(control) >= bottom)
                setTopTwips(control, topTwips(control) + change);
    }
    double needed = 0;
    for (QWidget *control : controls)
        needed = std::max(needed, topTwips(control) + heightTwips(control));
    needed += 120;
    const double missing = needed - heightTwips(Frame1);
    if (missing > 0) {
        setTop(top() - missing / 2);
        setHeight(height() + missing);
        setHeightTwips(Frame1, needed);
    }
}

void frm8Kk::PlaceToolbarCommands() {
    const std::pair<const char *, QPushButton *> places[] = {
        {"cmdback", cmdBack}, {"command1", Command1}, {"command3", Command3}};
    for (const auto &[key, button] : places) {
        platform::ToolbarButton *place = Toolbar2->button(QString::fromLatin1(key));
        place->setPlaceholderWidth(1400);
        button->setGeometry(place->geometry());
        button->raise();
    }
    Command1->setToolTip(QStringLiteral("計算"));
    Command3->setToolTip(QStringLiteral("終了"));
}

// --- Grid shapes ---------------------------------------------------------------------------

void frm8Kk::StoreClassSettings() {
    if (basKRBnRui::MultiValueMode) {
        ClassCount = basKRBnRui::ClassifiedClassCount;
        ClassOffset = basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    } else {
        ClassCount = mdlDeclare::SimpleClassCount;
        ClassOffset = basDateInput::AccumulationOffset;
    }
}

bool frm8Kk::ClassLayout() {
    StoreClassSettings();
    return ClassCount > 2 || basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode;
}

int frm8Kk::ValueColumns() {
    return ClassLayout() ? std::max(1, ClassCount - ClassOffset) : 1;
}

int frm8Kk::OuterLevels() const {
    return mdlDeclare::OuterFactorDf > 0 ? mdlDeclare::OuterFactorDf + 1 : 1;
}

void frm8Kk::LayoutGrid8() {
    platform::Grid &grid = *flxGrid8;
    const bool classes = ClassLayout();
    const int values = ValueColumns();
    const int levels = OuterLevels();
    grid.setCols(values + 1);
    grid.setRows(levels + 2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int c = 1; c <= values; ++c) {
        grid.setColWidth(c, classes ? 1400 : 1000);
        grid.setTextMatrix(
            0, c, classes ? QString::number(c) + QStringLiteral("組") : QStringLiteral("データ"));
    }
    if (mdlDeclare::OuterFactorDf > 0) {
        for (int i = 1; i <= levels; ++i)
            grid.setTextMatrix(i + 1, 0, QStringLiteral("R") + QString::number(i));
    } else {
        grid.setTextMatrix(2, 0, QStringLiteral("新水準"));
    }
    if (mdlDeclare::OldLevelsFlag == 1) {
        grid.setTextMatrix(1, 0,
                           mdlDeclare::OuterFactorDf > 0
                               ? QStringLiteral("旧水準") + evaluationOuterCaption()
                               : QStringLiteral("旧水準"));
    } else {
        grid.setRowHeight(1, 0);
    }
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, platform::Grid::Align::Center);
}

void frm8Kk::LayoutGridShinRai() {
    platform::Grid &grid = *flxGridShinRai;
    const bool classes = ClassLayout();
    const int values = ValueColumns();
    grid.setCols(2 * values + 1);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(1, 0, QStringLiteral("新水準"));
    for (int g = 1; g <= values; ++g) {
        const QString prefix = classes ? QString::number(g) + QStringLiteral("組 ") : QString();
        grid.setTextMatrix(0, 2 * g - 1, prefix + QStringLiteral("工程平均"));
        grid.setTextMatrix(0, 2 * g, prefix + QStringLiteral("信頼限界"));
    }
    for (int c = 1; c < grid.Cols(); ++c) {
        grid.setColWidth(c, classes ? 1400 : 1000);
        grid.setColAlignment(c, platform::Grid::Align::Right);
    }
    // The row header holds "新水準" or an outer level: a narrow column leaves two class groups
    // room to stand whole.
    grid.setColWidth(0, 780);
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, platform::Grid::Align::Center);
}

void frm8Kk::ShowFieldLabels() {
    const bool shown = basFrmEGlf::OldLevelsCompared;
    for (int i : {5, 6, 8})
        Label7[i]->setVisible(shown);
}

void frm8Kk::LayoutFieldGrid(platform::Grid &grid) {
    const bool classes = ClassLayout();
    const int values = ValueColumns();
    grid.show();
    grid.setCols(values + 1);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int g = 1; g <= values; ++g) {
        grid.setTextMatrix(0, g,
                           classes ? QString::number(g) + QStringLiteral("組 工程平均")
                                   : QStringLiteral("工程平均"));
        grid.setColWidth(g, classes ? 1400 : 1000);
    }
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, platform::Grid::Align::Center);
}

void frm8Kk::LayoutGridHonto() {
    if (!basFrmEGlf::OldLevelsCompared)
        return;
    LayoutFieldGrid(*flxGridHonto);
    for (int g = 1; g < flxGridHonto->Cols(); ++g)
        flxGridHonto->setCellBackColor(1, g, InputYellow);
}

void frm8Kk::LayoutGridSuitei() {
    if (!basFrmEGlf::OldLevelsCompared)
        return;
    LayoutFieldGrid(*flxGridSuitei);
}

void frm8Kk::ShowUnitMark() {
    // Amounts and counts per grade are in the data's own unit, like plain measured values; only
    // percentages and class shares are in percent.
    const bool ownUnit = (ClassCount == 1 && mdlDeclare::PercentData == 0) ||
                         basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode;
    if (ownUnit) {
        Text3->clear();
    } else {
        Text3->setText(QStringLiteral("％"));
        platform::setBackColor(Text3, backColor());
    }
}

// --- Hand-over from the evaluation screen -------------------------------------------------

void frm8Kk::DateTenshaKyu7to8() {
    StoreClassSettings();
    if (mdlDeclare::OldLevelsFlag != 1)
        return;
    const platform::Grid &estimates = *frm7KandS::instance().flxGridKr;
    const int values = ValueColumns();
    for (int g = 1; g <= values; ++g)
        if (g < estimates.Rows())
            flxGrid8->setTextMatrix(1, g, estimates.TextMatrix(g, 0));
}

void frm8Kk::DateTenshaShin7to8() {
    StoreClassSettings();
    const platform::Grid &estimates = *frm7KandS::instance().flxGridKs;
    const int values = ValueColumns();
    const int levels = OuterLevels();
    // The estimate grid keeps the class groups of one outer level together.
    for (int i = 1; i <= levels; ++i) {
        for (int g = 1; g <= values; ++g) {
            const int source = g + (i - 1) * values;
            if (source < estimates.Rows() && i + 1 < flxGrid8->Rows())
                flxGrid8->setTextMatrix(i + 1, g, estimates.TextMatrix(source, 0));
        }
    }
}

// --- "計算" ----------------------------------------------------------------------------------

int frm8Kk::FindRLevelRow() {
    const QString wanted = flxGridShinRai->TextMatrix(1, 0);
    int found = 0;
    for (int r = 2; r <= OuterLevels() + 1 && r < flxGrid8->Rows(); ++r)
        if (flxGrid8->TextMatrix(r, 0) == wanted)
            found = r;
    return found;
}

void frm8Kk::CopyAverageToGridShinRai() {
    const int source = mdlDeclare::OuterFactorDf > 0 ? FindRLevelRow() : 2;
    if (source < 2)
        return;
    if (mdlDeclare::SimpleClassCount > 2) {
        const int groups = mdlDeclare::SimpleClassCount - basDateInput::AccumulationOffset;
        for (int d = 1; d <= groups; ++d)
            if (d < flxGrid8->Cols() && 2 * d - 1 < flxGridShinRai->Cols())
                flxGridShinRai->setTextMatrix(1, 2 * d - 1, flxGrid8->TextMatrix(source, d));
    } else {
        flxGridShinRai->setTextMatrix(1, 1, flxGrid8->TextMatrix(source, 1));
    }
}

bool frm8Kk::OuterLevelChosen() {
    return mdlDeclare::OuterFactorDf <= 0 || FindRLevelRow() >= 2;
}

void frm8Kk::Command1_Click() {
    // With an outer factor the limits belong to the outer level chosen with "Ｒ選択"; before
    // the first choice the grid's header names no level, so nothing is computed.
    if (!OuterLevelChosen()) {
        platform::MsgBox(OuterLevelFirst, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return;
    }
    if (ComputeFigures(true, true))
        basCase8::CaseHintAnswer();
}

bool frm8Kk::ComputeFigures(bool limits, bool field) {
    // The limits and the field estimate are recomputed from the cells as they stand now: a limit
    // or an estimate that cannot be had this time is emptied rather than left beside inputs it
    // was not computed from. The two sections have their own inputs, so a refusal in one does
    // not hold back the other.
    const auto clearLimits = [this] {
        for (int c = 2; c < flxGridShinRai->Cols(); c += 2)
            flxGridShinRai->setTextMatrix(1, c, QString());
    };
    bool limitsWritten = false;
    if (limits) {
        clearLimits();
        if (!basKRBnRui::MultiValueMode) {
            CopyAverageToGridShinRai();
            limitsWritten = mdlShinraiGen::ComputeConfirmationLimits();
        } else {
            basKREight::CopyProcessAverageToLimitGrid();
            limitsWritten = basKRShinR::ComputeConfirmationLimits();
        }
        // A limit computation that stops part way may have written the first class groups'
        // limits.
        if (!limitsWritten)
            clearLimits();
    }
    bool fieldRefused = true;
    if (field) {
        const mdlKoteiHei::FieldEstimateResult result = basKRBnRui::MultiValueMode
                                                            ? basKRKoteiHei::ComputeFieldEstimate()
                                                            : mdlKoteiHei::ComputeFieldEstimate();
        const bool noOuterLevel = result == mdlKoteiHei::FieldEstimateResult::NoOuterLevel &&
                                  basFrmEGlf::OldLevelsCompared;
        fieldRefused = result == mdlKoteiHei::FieldEstimateResult::BadValue || noOuterLevel;
        if (noOuterLevel)
            platform::MsgBox(FieldOuterLevelFirst, platform::MsgButtons::OK,
                             platform::MsgIcon::Exclamation);
        // A refused field estimate takes the field bands of the process-average graph along:
        // they show only actual values that "計算" took.
        basFrmEGlf::FieldFeedbackComputed = !fieldRefused;
    }
    return limitsWritten && !fieldRefused;
}

// --- Outer levels --------------------------------------------------------------------------

void frm8Kk::cmdRsentaku_Click() {
    ++RSentakuNo;
    if (RSentakuNo > OuterLevels())
        RSentakuNo = 1;
    const QString caption = QStringLiteral("R") + QString::number(RSentakuNo);
    cmdRsentaku->setText(caption);
    flxGridShinRai->setTextMatrix(1, 0, caption);
}

void frm8Kk::cmdRsentakuShin_Click() {
    const QString caption = evaluationOuterCaption();
    cmdRsentakuShin->setText(caption);
    flxGridSuitei->setTextMatrix(1, 0,
                                 mdlDeclare::OuterFactorDf > 0 ? caption + QStringLiteral("新")
                                                               : QStringLiteral("新"));
}

// --- The way back --------------------------------------------------------------------------

void frm8Kk::cmdBack_Click() {
    basCmdBack::GoBackUnloading(*this, frm7KandS::instance());
}

void frm8Kk::ReturnToEvaluation() {
    frm7KandS &evaluation = frm7KandS::instance();
    evaluation.Show();
    evaluation.Command1->setEnabled(true);
    platform::setBackColor(evaluation.Command1, PaleBlue);
}

void frm8Kk::Form_Unload(int &Cancel) {
    (void)Cancel;
    if (txtForEdit)
        txtForEdit->cancel();
    ReturnToEvaluation();
}

void frm8Kk::Command3_Click() {
    mnuFileItem_Click(7);
}
