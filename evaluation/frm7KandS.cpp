#include "evaluation/frm7KandS.h"

#include "anova/frm6BS.h"
#include "datainput/basDateInput.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "shell/basCdBckColoRandFont.h"
#include "shell/basCmdBack.h"
#include "shell/basHyoudai.h"
#include "shell/frm4RYN.h"
#include "shell/mdlColor.h"
#include "shell/mdlDeclare.h"
#include "shell/mdlFrmLocation.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
// The evaluation step's title among the step captions.
constexpr int EvaluationStep = 8;

// The picture next shows while it has no caption: an arrow to the right.
QPixmap arrowPicture() {
    QPixmap picture(28, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(16, 7), QPointF(16, 2), QPointF(26, 10),
                                   QPointF(16, 18), QPointF(16, 13), QPointF(2, 13)}));
    return picture;
}

} // namespace

// --- Build -------------------------------------------------------------------------------

void frm7KandS::build() {
    setHelpContextID(6010);
    using namespace platform;
    // The user cannot resize it: the grids' widths are fixed by the design, and the screen's
    // own size changes run the arrangement of the grids.
    setBorderStyle(BorderStyle::FixedSingle);
    QWidget *area = client();

    buildToolbar();

    const auto stepButton = [area](const char *name, const QString &caption, double left) {
        auto *button = new QPushButton(caption, area);
        button->setObjectName(QString::fromLatin1(name));
        setGeometryTwips(button, left, 480, 1630, 435);
        return button;
    };
    Command5 = stepButton("Command5", QStringLiteral("始めます"), 90);
    Command3 = stepButton("Command3", QStringLiteral("新水準選択完了"), 1710);
    Command3->setEnabled(false);
    Check1 = stepButton("Check1", QStringLiteral("旧水準と比較"), 3330);
    Check1->setCheckable(true);
    Check1->setEnabled(false);
    cmdRsentaku = stepButton("cmdRsentaku", QStringLiteral("Ｒ選択"), 4950);
    cmdRsentaku->setEnabled(false);
    Command4 = stepButton("Command4", QStringLiteral("旧水準選択完了"), 6570);
    Command4->setEnabled(false);
    Command2 = stepButton("Command2", QStringLiteral("工程平均"), 8190);
    Command2->setEnabled(false);
    connect(cmdRsentaku, &QPushButton::clicked, this, &frm7KandS::cmdRsentaku_Click);
    connect(Command5, &QPushButton::clicked, this, &frm7KandS::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &frm7KandS::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm7KandS::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frm7KandS::Command2_Click);
    // A tick changed by the program runs the compare step as a click does; an undo putting a
    // tick back does not.
    connect(Check1, &QPushButton::toggled, this, [this] {
        if (mdlProTect::LoadingFlag != -1)
            Check1_Click();
    });

    LabelJmei = new Label(area);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(makeFont(Gothic, 9.75, true));
    LabelJmei->setAutoSize(true);
    LabelJmei->move(20, 0);
    Label2 = new Label(QStringLiteral("　下表のデータをクリック、選択して下さい。　"), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(makeFont(Gothic, 9, true));
    Label2->setAutoSize(true);
    // The hint stands on its top edge, clear of the captions over the grid below it.
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLeftTwips(Label2, 4950);
    Label2->hide();

    FramelblNamae = new QFrame(area);
    FramelblNamae->setObjectName(QStringLiteral("FramelblNamae"));
    FramelblNamae->setFrameShape(QFrame::NoFrame);
    setGeometryTwips(FramelblNamae, 300, 1155, 9255, 285);
    for (int index = 0; index <= 4; ++index) {
        auto *caption = new Label(FramelblNamae);
        caption->setObjectName(QStringLiteral("lblNamae"));
        caption->setFont(makeFont(Gothic, 9.75));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::Box);
        setGeometryTwips(caption, index * 1200, 0, 1200, 285);
        lblNamae.set(index, caption);
    }
    lblNamae[1]->setText(QStringLiteral("データ"));
    lblNamae[3]->setText(QStringLiteral("累積データ"));

    buildGrids();

    StatusBar1 = new StatusBar(area);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel *help = StatusBar1->addPanel(
        PanelStyle::Text, QStringLiteral("各ボタンにヘルプあり右クリックしてください"), 4400);
    help->setToolTip(QStringLiteral("各ボタンが有効の時にのみヘルプが表示されます"));
    StatusPanel *graphs = StatusBar1->addPanel(
        PanelStyle::Text, QStringLiteral("グラフからも因子を選択できます"), 3200, true);
    graphs->setToolTip(QStringLiteral("グラフでは因子記号をクリックします"));
    StatusBar1->addPanel(PanelStyle::Time, QString(), 1200);
    setAlign(StatusBar1, Align::Bottom);

    Timer1 = new Timer(area);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::ticked, this, &frm7KandS::Timer1_Timer);

    Image1 = new Label(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(arrowPicture());
    Image1->hide();
    Command1->setIcon(QIcon(Image1->pixmap()));

    buildMenus();
    wireCaseHints();
}

void frm7KandS::buildToolbar() {
    using namespace platform;
    Toolbar2 = new Toolbar(client());
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    setAlign(Toolbar2, Align::Top);
    // Back and next come first among the toolbar's children, so that reaching them by name finds
    // them rather than the placeholders they lie over.
    cmdBack = new QPushButton(Toolbar2);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    styleStepButton(cmdBack, StepButton::Back);
    // The next button takes the step buttons' face, but its caption comes from the evaluation
    // step it leads out of, and its picture is the screen's own arrow (set once the arrow is
    // loaded).
    Command1 = new QPushButton(Toolbar2);
    Command1->setObjectName(QStringLiteral("Command1"));
    styleStepButton(Command1, StepButton::Next);
    Command1->setText(QString());
    Command1->setEnabled(false);

    // The graph key brings up the factor graphs; the pick-up undo key takes back one pick.
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("ファイルを開きます"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("保存します"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar2->addButton(QStringLiteral("GLF"), QStringLiteral("グラフ表示"),
                        toolIcon(ToolIcon::Graph));
    Toolbar2->addButton(QStringLiteral("F7UNDO"), QStringLiteral("ピックアップ操作を一つ戻します"),
                        toolIcon(ToolIcon::Undo));
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));
    connect(Toolbar2, &Toolbar::buttonClick, this, &frm7KandS::Toolbar2_ButtonClick);
    connect(cmdBack, &QPushButton::clicked, this, &frm7KandS::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frm7KandS::Command1_Click);
}

void frm7KandS::buildGrids() {
    using namespace platform;
    QWidget *area = client();
    const auto grid = [area](const char *name) {
        auto *made = new Grid(area);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };

    flxGrid = grid("flxGrid");
    setGeometryTwips(flxGrid, 300, 1440, 9255, 2400);
    flxGridKomeH = grid("flxGridKomeH");
    setGeometryTwips(flxGridKomeH, 10689, 1440, 3000, 2400);

    // Term grids as designed: 9 rows, 30 columns, one fixed row and column; the estimate grids
    // beside them with their two columns and no fixed column. The load sizes them for the data.
    // The estimate grids show both columns and their vertical scroll bar without a horizontal one.
    const double estimateWidth = 2760;
    const double termWidth = 9255 - estimateWidth;
    flxGridS = grid("flxGridS");
    flxGridKs = grid("flxGridKs");
    flxGridR = grid("flxGridR");
    flxGridKr = grid("flxGridKr");
    for (Grid *term : {flxGridS.data(), flxGridR.data()}) {
        term->setRows(9);
        term->setCols(30);
        term->setFixedRows(1);
        term->setFixedCols(1);
    }
    for (Grid *estimate : {flxGridKs.data(), flxGridKr.data()}) {
        estimate->setCols(2);
        estimate->setFixedRows(1);
        estimate->setFixedCols(0);
    }
    // Terms, their coefficients and the estimates are read whole: every column of these grids,
    // headings and labels included, is as wide as its widest text.
    for (Grid *result : {flxGridS.data(), flxGridR.data(), flxGridKs.data(), flxGridKr.data()})
        result->setColumnsFitText(Grid::FitText::EveryCell);
    // No figure of the screen stands cut at a grid's edge: a column the edge would cut is
    // scrolled in whole.
    for (Grid *result :
         {flxGrid.data(), flxGridS.data(), flxGridR.data(), flxGridKs.data(), flxGridKr.data()})
        result->setWholeCellsOnly(true);
    for (Grid *estimate : {flxGridKs.data(), flxGridKr.data()})
        connect(estimate, &Grid::ColumnsWidened, this, &frm7KandS::PlaceEstimateGrids);
    flxGridKs->setRows(9);
    flxGridKr->setRows(10);
    setGeometryTwips(flxGridS, 300, 3840, termWidth, 1335);
    setGeometryTwips(flxGridKs, 300 + termWidth, 3840, estimateWidth, 1335);
    setGeometryTwips(flxGridR, 300, 5175, termWidth, 1095);
    setGeometryTwips(flxGridKr, 300 + termWidth, 5175, estimateWidth, 1095);
    flxGridR->hide();
    flxGridKr->hide();

    connect(flxGrid, &Grid::Click, this, &frm7KandS::flxGrid_Click);
    connect(flxGrid, &Grid::Scroll, this, &frm7KandS::flxGrid_Scroll);
    // A column widened for its figures moves the groups after it: their captions follow.
    connect(flxGrid, &Grid::ColumnsWidened, this, &frm7KandS::flxGrid_Scroll);
    connect(flxGrid, &Grid::FixedClick, this, &frm7KandS::flxGrid_LabelClick);
    connect(flxGridKomeH, &Grid::Scroll, this, &frm7KandS::flxGridKomeH_Scroll);
    connect(flxGridS, &Grid::Click, this, &frm7KandS::flxGridS_Click);
    connect(flxGridR, &Grid::Click, this, &frm7KandS::flxGridR_Click);
    connect(flxGridKs, &Grid::Click, this, &frm7KandS::flxGridKs_Click);
    connect(flxGridKr, &Grid::Click, this, &frm7KandS::flxGridKr_Click);
    connect(flxGridS, &Grid::Scroll, this, &frm7KandS::flxGridS_Scroll);
    connect(flxGridKs, &Grid::Scroll, this, &frm7KandS::flxGridKs_Scroll);
    connect(flxGridR, &Grid::Scroll, this, &frm7KandS::flxGridR_Scroll);
    connect(flxGridKr, &Grid::Scroll, this, &frm7KandS::flxGridKr_Scroll);
}

// --- Load, resize, unload ----------------------------------------------------------------

void frm7KandS::Form_Load() {
    Command2ReleaseCount = 0;
    CurrentFileName.clear();
    // Only the analysis screen's hand-over lays level tables of data out on a fresh screen.
    LevelTablesOfAnalysis = false;
    OuterLevelCounter = 0;
    DemoStep = 0;
    ScreenColor = backColor();

    basHyoudai::SetStepCaption(*this, EvaluationStep, QString());
    mdlFrmLocation::CenterFormStandard(*this);
    PlaceToolbarCommands();

    if (basKRBnRui::MultiValueMode) {
        basKRBnRui::LayoutEvaluationGrids(*this);
    } else {
        if (mdlDeclare::SimpleClassCount < 3)
            KandSFlxSpec_Z(*flxGrid, lblNamae);
        else
            KandSFlxSpec(*flxGrid, lblNamae);
        SizeNewTermGrids();
        SizeOldTermGrids();
        LayoutTermAndEstimateGrids();
    }

    LayoutLevelMarkGrid();
    PlaceTitleLabels();
    PlaceCaptionFrame();
    ArrangeGrids();
    mdlColor::ColorEvaluationButtons();
    basCmdBack::ClearEvaluationUndoHistory();

    cmdRsentaku->setToolTip(QStringLiteral("これをクリックしてＲを選択して下さい"));
    Command1->setToolTip(QStringLiteral("確認実験とフイードバック画面へ"));
}

void frm7KandS::PlaceToolbarCommands() {
    basCdBckColoRandFont::StyleEvaluationButton();
    basCmdBack::StyleBackButtonEvaluation(*this);
    cmdBack->setToolTip(QStringLiteral(
        "前の画面に戻ります。画面内のバックステップは左の矢印ボタンを操作してください。"));
    const std::array<std::pair<const char *, QPushButton *>, 2> places = {
        {{"cmdback", cmdBack}, {"command1", Command1}}};
    for (const auto &[key, button] : places) {
        platform::ToolbarButton *place = Toolbar2->button(QString::fromLatin1(key));
        place->setPlaceholderWidth(1400);
        button->setGeometry(place->geometry());
    }
    LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral("  要因評価"));
}

void frm7KandS::LayoutLevelMarkGrid() {
    using namespace platform;
    Grid &marks = *flxGridKomeH;
    setLeftTwips(flxGridKomeH, leftTwips(flxGrid) + widthTwips(flxGrid) + 1134);
    marks.setCols(5);
    marks.setRows(flxGrid->Rows());
    marks.setFixedRows(1);
    marks.setFixedCols(0);
    const int rowHeight = flxGrid->RowHeight(0);
    for (int r = 0; r < marks.Rows(); ++r)
        marks.setRowHeight(r, rowHeight);
    marks.setTextMatrix(0, 0, QStringLiteral("実効自由度"));
    marks.setTextMatrix(0, 1, QStringLiteral("Ｓ＊印"));
    marks.setTextMatrix(0, 2, QStringLiteral("Ｒ＊印"));
}

void frm7KandS::PlaceTitleLabels() {
    using namespace platform;
    const double below = topTwips(Command5) + heightTwips(Command5);
    setTopTwips(LabelJmei, below + 28.35);
    setTopTwips(Label2, below + 56.7);
    setHeightTwips(LabelJmei, 180);
    setHeightTwips(Label2, 255);
}

void frm7KandS::PlaceCaptionFrame() {
    using namespace platform;
    setGeometryTwips(FramelblNamae, leftTwips(flxGrid),
                     topTwips(flxGrid) - heightTwips(FramelblNamae), widthTwips(flxGrid),
                     heightTwips(FramelblNamae));
}

// Places the grids from the top down for the screen's present height. Each assignment stands on
// its own: one that cannot be made (a negative height on a very small screen) is skipped and
// the grids below are still placed from what is there.
void frm7KandS::ArrangeGrids() {
    if (!flxGrid || !flxGridS || !flxGridR || !StatusBar1)
        return;
    using namespace platform;
    setHeightTwips(flxGridR, Check1->isChecked() ? TermGridHeight(*flxGridR) : 0);

    if (basKRBnRui::MultiValueMode || mdlDeclare::SimpleClassCount >= 3) {
        setTopTwips(flxGrid, 1440);
    } else {
        setTopTwips(flxGrid, topTwips(LabelJmei) + heightTwips(LabelJmei) + 28.35);
        setHeightTwips(FramelblNamae, 0);
    }

    // The level means take the room left, in whole rows: a row cut at the grid's bottom edge
    // would show part of a level's figures.
    const double room = height() - (heightTwips(StatusBar1) + heightTwips(flxGridR) +
                                    heightTwips(flxGridS) + topTwips(LabelJmei) +
                                    heightTwips(LabelJmei) + heightTwips(lblNamae[0]) + 963.9);
    double levelHeight = room;
    for (int rows = static_cast<int>(room / std::max(1, flxGrid->RowHeight(0))); rows > 0; --rows) {
        if (const double whole = flxGrid->HeightForRows(rows); whole <= room) {
            levelHeight = whole;
            break;
        }
    }
    setHeightTwips(flxGrid, levelHeight);
    setTopTwips(flxGridS, topTwips(flxGrid) + heightTwips(flxGrid));
    // An estimate row stands level with its term row; the estimate grid has no scroll bar
    // below, so it ends where the term grid's rows end.
    setGeometryTwips(flxGridKs, leftTwips(flxGridKs), topTwips(flxGridS), widthTwips(flxGridKs),
                     EstimateGridHeight(*flxGridS));
    setTopTwips(flxGridR, topTwips(flxGridS) + heightTwips(flxGridS));
    setGeometryTwips(flxGridKr, leftTwips(flxGridKr), topTwips(flxGridR), widthTwips(flxGridKr),
                     Check1->isChecked() ? EstimateGridHeight(*flxGridR) : 0);
    setGeometryTwips(flxGridKomeH, leftTwips(flxGridKomeH), topTwips(flxGrid),
                     widthTwips(flxGridKomeH), heightTwips(flxGrid));
}

void frm7KandS::Form_Resize() {
    ArrangeGrids();
}

void frm7KandS::Form_Unload(int &Cancel) {
    (void)Cancel;
    cmdBack_Click();
}

void frm7KandS::cmdBack_Click() {
    // The analysis-of-variance table shown for reading from here ends its view first: it comes
    // back as the working screen, its own controls and open offered again.
    if (mdlDeclare::ViewCallerEvaluation == 1 && frm6BS::isLoaded())
        frm6BS::instance().EndViewForReading();
    cmd5N = 0;
    cmd5NSui = 0;
    cmd5N_Kyu = 0;
    cmd5NSui_kyu = 0;
    basCmdBack::GoBackUnloading(*this, frm6BS::instance());
    basCmdBack::UndoStep = 0;
}

// --- Sizing ------------------------------------------------------------------------------

int frm7KandS::CountLevelRows() {
    int labelled = 0;
    for (int r = 1; r < flxGrid->Rows(); ++r)
        if (!flxGrid->TextMatrix(r, 0).isEmpty())
            ++labelled;
    return 1 + labelled;
}

void frm7KandS::SpreadGamen() {
    setHeight(platform::screenSizeTwips().height() - 567);
    setTop(0);
    int margin = 0;
    if (mdlDeclare::SimpleClassCount >= 3 || basKRBnRui::MultiValueMode)
        margin = 3;
    else if ((frm4RYN::instance().optTARyou->value() || frm4RYN::instance().optTAKSuu->value()) &&
             basKRBnRui::ClassifiedClassCount >= 2)
        margin = 3;
    frm5DBf::instance().f6GamenCyousei(*this, CountLevelRows() + 6 + margin);
}

void frm7KandS::SpreadGamenBiCyouSei() {
    const int margin = mdlDeclare::SimpleClassCount > 2 || basKRBnRui::MultiValueMode ? 3 : 0;
    frm6BS::instance().f6GamenBiCyousei(*this, CountLevelRows() + 6 + margin);
}
