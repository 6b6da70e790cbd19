// The data input screen's controls and its load-time layout: the grid shaped by the
// specification in force, the block labels of the outer factor and the header mask.

#include "datainput/frm5DBf.h"

#include "anova/basMltiR.h"
#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "shell/SpecLimits.h"
#include "shell/basCmdBack.h"
#include "shell/basFrameAll.h"
#include "shell/basHyoudai.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstdint>

namespace {

const QString ScreenFace = QStringLiteral("ＭＳ Ｐゴシック");
const QColor PaleBlue(230, 230, 255);

constexpr double RowHeight = 360;
constexpr int RunRows = 10; // two header rows and the eight runs

template <class T> T *named(T *control, const QString &name) {
    control->setObjectName(name);
    return control;
}

// The repetition count the layout takes from the specification screen: the count box, or its
// maximum box when the count varies.
int repetitionsFromSpec(bool varying) {
    frm4RYN &spec = frm4RYN::instance();
    return mdlDeclare::TextBoxValue(varying ? spec.Text5->text() : spec.Text4->text());
}

} // namespace

platform::Grid *frm5DBf::grid() {
    Load();
    return fGrid.exists(0) ? fGrid[0] : nullptr;
}

// --- Controls ------------------------------------------------------------------------------

void frm5DBf::build() {
    setHelpContextID(3030);
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setMaxButton(false);
    // Closing the window on the plan path unloads the screen, which goes back to the level
    // values; on the analysis path nothing lies behind it, so it goes to the top screen as
    // "トップへ" does. Unsaved data are offered for saving either way.
    setCloseRequest(platform::CloseRequest::Handler, [this] {
        if (basCmdBack::AnalysisMode)
            goToTop();
        else
            Unload();
    });
    buildMenus();
    buildToolbar();
    buildGridArea();

    buildPrintControls();

    Timer1 = named(new platform::Timer(client()), QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &platform::Timer::ticked, this, &frm5DBf::Timer1_Timer);

    StatusBar1 = named(new platform::StatusBar(client()), QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text, QString(), 1440, true);
    StatusBar1->addPanel(platform::PanelStyle::Date, QString(), 1440);
    StatusBar1->addPanel(platform::PanelStyle::Time, QString(), 1000);
    platform::setAlign(StatusBar1, platform::Align::Bottom);
}

void frm5DBf::buildMenus() {
    QMenuBar *bar = menuBar();
    menuFile = named(platform::addFileMenu(bar, menuFileIndex, {},
                                           [this](int index) { menuFileIndex_Click(index); }),
                     QStringLiteral("menuFile"));

    menuKeikaku = named(bar->addMenu(QStringLiteral("計画(&K)")), QStringLiteral("menuKeikaku"));
    mnuKeikakuOpen = platform::addMenuItem(menuKeikaku, QStringLiteral("計画を開く(&O)"));
    connect(mnuKeikakuOpen, &QAction::triggered, this, &frm5DBf::cmdYobidashi_Click);

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::halfWidthHelpCaptions(), [this] { mnuHelpSearchForHelpOn_Click(); },
        [this] { mnuHelpAbout_Click(); });
    mnuHelp = named(help.menu, QStringLiteral("mnuHelp"));
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;

    // The grid's context menu pops up at the pointer; it has no place in the menu bar.
    mnuFlex = named(new QMenu(window()), QStringLiteral("mnuFlex"));
    FlexCopy = platform::addMenuItem(mnuFlex, QStringLiteral("コピー(&C)"));
    FlexPast = platform::addMenuItem(mnuFlex, QStringLiteral("貼付(&H)"));
    FlexSakujyo = platform::addMenuItem(mnuFlex, QStringLiteral("削除(&T)"));
    connect(FlexCopy, &QAction::triggered, this, &frm5DBf::CopySelection);
    connect(FlexPast, &QAction::triggered, this, &frm5DBf::PasteSelection);
    connect(FlexSakujyo, &QAction::triggered, this, &frm5DBf::CutSelection);
}

void frm5DBf::buildToolbar() {
    Toolbar2 = named(new platform::Toolbar(client()), QStringLiteral("Toolbar2"));
    platform::setAlign(Toolbar2, platform::Align::Top);
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("データファイルを開きます"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("データを上書き保存します"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar2->addSeparator();
    Toolbar2->addButton(QStringLiteral("CUT"), QStringLiteral("切り取り"));
    Toolbar2->addButton(QStringLiteral("COPY"), QStringLiteral("コピー"));
    Toolbar2->addButton(QStringLiteral("PASTE"), QStringLiteral("貼り付け"));
    Toolbar2->addSeparator();
    Toolbar2->addPlaceholder(QStringLiteral("KEIKAKU"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));
    connect(Toolbar2, &platform::Toolbar::buttonClick, this, &frm5DBf::Toolbar2_ButtonClick);

    KEIKAKU = named(new QGroupBox(Toolbar2), QStringLiteral("KEIKAKU"));
    KEIKAKU->setFlat(true);
    lblKEIHyoji = named(new QLabel(QStringLiteral("計画"), KEIKAKU), QStringLiteral("lblKEIHyoji"));
    lblKEIHyoji->setFont(platform::makeFont(ScreenFace, 9, true));
    cmdYobidashi = named(new QPushButton(KEIKAKU), QStringLiteral("cmdYobidashi"));
    cmdYobidashi->setIcon(platform::toolIcon(platform::ToolIcon::Open));
    connect(cmdYobidashi, &QPushButton::clicked, this, &frm5DBf::cmdYobidashi_Click);

    cmdBack = named(new QPushButton(Toolbar2), QStringLiteral("cmdBack"));
    platform::styleStepButton(cmdBack, platform::StepButton::Back);
    Command1 = named(new QPushButton(Toolbar2), QStringLiteral("Command1"));
    platform::styleStepButton(Command1, platform::StepButton::Next);
    connect(cmdBack, &QPushButton::clicked, this, &frm5DBf::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frm5DBf::Command1_Click);
}

void frm5DBf::buildGridArea() {
    Frame2 = named(new QGroupBox(client()), QStringLiteral("Frame2"));
    LabelJmei =
        named(new platform::Label(QStringLiteral("実験名"), Frame2), QStringLiteral("LabelJmei"));
    LabelJmei->setFont(platform::makeFont(ScreenFace, 12, true));
    LabelJmei->setAutoSize(true);

    Frame1 = named(new QFrame(Frame2), QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);

    auto *table = named(new platform::Grid(Frame1), QStringLiteral("fGrid"));
    // A typed figure shows whole: the data columns grow to it together, as the print pages
    // them by one width.
    table->setColumnsFitText(platform::Grid::FitText::ScrollableAlike);
    fGrid.set(0, table);
    connect(table, &platform::Grid::ColumnsWidened, this, &frm5DBf::fGrid_ColumnsWidened);
    connect(table, &platform::Grid::Scroll, this, &frm5DBf::fGrid_Scroll);
    // The hint to call up a plan first follows a finished click on a cell, not the focus: focus
    // also comes back with the window, at the press of another button, and a box opened then
    // would take that press.
    connect(table, &platform::Grid::Click, this, &frm5DBf::fGrid_GotFocus);
    connect(table, &platform::Grid::MouseUp, this,
            [this](int button, int, double, double) { fGrid_MouseUp(button); });
    // Ahead of the cell editor's own handler, which would open the editor for Delete.
    connect(table, &platform::Grid::KeyDown, this, &frm5DBf::fGrid_KeyDown);

    txtForEdit = named(new platform::GridCellEditor(table), QStringLiteral("txtForEdit"));
    connect(txtForEdit, &QLineEdit::textChanged, this, &frm5DBf::txtForEdit_Change);
    connect(txtForEdit, &platform::GridCellEditor::CellChanged, this, &frm5DBf::txtForEdit_Change);
    connect(txtForEdit, &platform::GridCellEditor::Committed, this, &frm5DBf::takeHalfWidthNumber);

    const QFont labelFont = platform::makeFont(ScreenFace, 12);
    for (int i = 0; i <= 9; ++i) {
        auto *label = named(new QLineEdit(Frame1), QStringLiteral("txtHyoji"));
        label->setReadOnly(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        label->setFocusPolicy(Qt::NoFocus);
        label->hide();
        txtHyoji.set(i, label);
    }
    auto *sampleCaption = named(new QLineEdit(Frame1), QStringLiteral("txtKuRi"));
    sampleCaption->setReadOnly(true);
    sampleCaption->setAlignment(Qt::AlignCenter);
    sampleCaption->setFocusPolicy(Qt::NoFocus);
    sampleCaption->hide();
    txtKuRi.set(0, sampleCaption);

    txtMask = named(new QLineEdit(Frame1), QStringLiteral("txtMask"));
    txtMask->setReadOnly(true);
    txtMask->setFrame(false);
    txtMask->setFocusPolicy(Qt::NoFocus);
    platform::setBackColor(txtMask, QApplication::palette().color(QPalette::Button));
    txtMask->hide();
}

// --- Load ----------------------------------------------------------------------------------

void frm5DBf::Form_Load() {
    // A demonstration cut short when the screen was unloaded starts again from its beginning.
    DemoStep = 0;
    basHyoudai::SetStepCaption(*this, 6, QString());
    basFrameAll::LayoutStepFrame(*this, *Frame2, *LabelJmei, *Toolbar2, 150, 0, 1);

    LayoutGridForSpec();
    platform::setTopTwips(Frame1,
                          (platform::heightTwips(Frame2) - platform::heightTwips(Frame1)) / 2);

    platform::setBackColor(Command1, PaleBlue);
    basCmdBack::StyleBackButton(*this);
    LabelJmei->setText(mdlDeclare::ExperimentName);
    platform::setLeftTwips(LabelJmei,
                           (platform::widthTwips(Frame2) - platform::widthTwips(LabelJmei)) / 2);

    if (basKRBnRui::MultiValueMode)
        KeepGridClearOfTitle();

    placeToolbarControls();

    if (basMltiR::CountsVaryPerRun()) {
        StatusBar1->setSimpleMode(true);
        StatusBar1->setSimpleText(QStringLiteral("サンプリング数も入力して下さい"));
    } else {
        StatusBar1->setSimpleMode(false);
        StatusBar1->setToolTip(
            QStringLiteral("サンプリング数は入力済み。ここではデータのみを入力してください。"));
    }

    Combo1->clear();
    Combo1->addItem(QStringLiteral("中央"));
    for (int cm = 15; cm >= 1; --cm)
        Combo1->addItem(QStringLiteral("%1㎝").arg(cm));
    Combo2->clear();
    for (int cm = 10; cm >= 1; --cm)
        Combo2->addItem(QStringLiteral("%1㎝").arg(cm));
    placePreviewControls();

    YosiMuki = 1;
}

void frm5DBf::LayoutGridForSpec() {
    platform::Grid *table = grid();
    const auto fitFrameToGrid = [this, table](double labelHeight) {
        platform::setWidthTwips(Frame1, platform::widthTwips(table));
        platform::setHeightTwips(Frame1, platform::heightTwips(table) + labelHeight);
        platform::setLeftTwips(Frame1,
                               (platform::widthTwips(Frame2) - platform::widthTwips(Frame1)) / 2);
        platform::moveTwips(table, 0, labelHeight);
    };

    if (basKRBnRui::MultiValueMode) {
        // One column per class of every sample; the sample and outer-level captions stand in
        // boxes over the grid, the outer levels' above it.
        basKRBnRui::LayoutClassifiedDataGrid();
        basKRBnRui::LoadRepetitionLabelBoxes();
        if (mdlDeclare::OuterFactorDf >= 1) {
            const double labelHeight = table->RowHeight(0);
            platform::setHeightTwips(txtHyoji[0], labelHeight);
            fitFrameToGrid(labelHeight);
            basKRBnRui::PlaceSampleHeaderLabels(basKRBnRui::SampleCount);
            basKRBnRui::PlaceOuterLevelHeaderLabels(basKRBnRui::SampleCount,
                                                    mdlDeclare::OuterFactorDf);
            PlaceClassifiedHeaderMask();
        } else {
            for (const int i : txtHyoji.indices())
                txtHyoji[i]->hide();
            fitFrameToGrid(0);
            basKRBnRui::PlaceSampleHeaderLabels(basKRBnRui::SampleCount);
            PlaceHeaderMask();
        }
        return;
    }
    if (mdlDeclare::OuterFactorDf >= 1) {
        table->hide();
        LayoutOuterDataGrid();
        LoadOuterBlockLabels(mdlDeclare::OuterFactorDf);
        fitFrameToGrid(0);
        PlaceOuterBlockLabels(mdlDeclare::OuterFactorDf);
        PlaceHeaderMask();
    } else {
        LayoutDataGrid();
        fitFrameToGrid(0);
    }
}

namespace {

// What the two grid layouts share: sizes, fixed cells, the run numbers and the captions of
// every block.
struct BlockLayout {
    int levels;      // outer levels, one block each
    int width;       // columns of a block
    int classes;     // mdlDeclare::SimpleClassCount
    int repetitions; // N
    bool varying;    // sample count typed per run
    double colWidth; // twips
};

// The widest data grid the specification's ranges allow: the run-number column and, for every
// outer level, a block of the most repetitions and its sample-count column. The layout never
// goes beyond it, whatever the counts it is given.
constexpr std::int64_t MostDataColumns =
    1 + std::int64_t{SpecLimits::OuterLevels.max} * (SpecLimits::Repetitions.max + 1);

void captionBlocks(platform::Grid &grid, const BlockLayout &layout) {
    const auto caption = [&grid](std::int64_t col, const QString &text) {
        if (col < grid.Cols())
            grid.setTextMatrix(1, static_cast<int>(col), text);
    };
    for (int level = 1; level <= layout.levels; ++level) {
        const std::int64_t first = std::int64_t{level - 1} * layout.width;
        if (first + 1 >= grid.Cols())
            break;
        if (layout.classes == 1) {
            for (int m = 1; m <= layout.repetitions && first + m < grid.Cols(); ++m)
                caption(first + m, QString::number(m));
        } else if (layout.classes == 2) {
            caption(first + 1, QStringLiteral("データ"));
        } else if (layout.classes >= 3) {
            for (int j = 1; j <= layout.classes && first + j < grid.Cols(); ++j)
                caption(first + j, QStringLiteral("%1組").arg(j));
        } else {
            continue;
        }
        // The sample-count column is only needed when the count varies; with a constant
        // count its caption tells the user to leave it.
        caption(std::int64_t{level} * layout.width,
                layout.varying ? QStringLiteral("サンプル数") : QStringLiteral("***"));
    }
}

void finishGrid(platform::Grid &grid, const BlockLayout &layout, double height) {
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setColWidth(col, layout.colWidth);
    const double fullWidth = layout.colWidth * grid.Cols() + 100;
    const double shownWidth = std::min(fullWidth, layout.colWidth * 7 + 100);
    // More than seven columns scroll sideways; the scroll bar needs room under the rows.
    if (grid.Cols() > 7)
        height += 250;
    platform::setWidthTwips(&grid, shownWidth);
    platform::setHeightTwips(&grid, height);

    captionBlocks(grid, layout);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setFixedAlignment(col, platform::Grid::Align::Center);
    grid.setColAlignment(0, platform::Grid::Align::Center);
    grid.setTextMatrix(1, 0, QStringLiteral("実験ＮＯ"));
    for (int run = 1; run <= 8; ++run)
        grid.setTextMatrix(run + 1, 0, QString::number(run));
    grid.setRow(2);
    grid.setCol(std::min(1, grid.Cols() - 1));
}

BlockLayout blockLayout(int levels, int repetitions) {
    BlockLayout layout;
    layout.levels = levels;
    layout.classes = mdlDeclare::SimpleClassCount;
    layout.repetitions = repetitions;
    layout.varying = mdlDeclare::SampleCountVaries == 1;
    layout.width = basDateInput::BlockWidth();
    layout.colWidth = layout.varying ? 1200 : 1000;
    return layout;
}

void shapeGrid(platform::Grid &grid, const BlockLayout &layout) {
    grid.setRows(RunRows);
    // A class count below 1 has no block: the grid keeps only its run-number column.
    const std::int64_t cols = layout.width > 0 ? std::int64_t{layout.levels} * layout.width + 1
                                               : std::max(grid.Cols(), 1);
    grid.setCols(static_cast<int>(std::min(cols, MostDataColumns)));
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    grid.setFontSize(12);
    for (int row = 0; row < RunRows; ++row)
        grid.setRowHeight(row, RowHeight);
    for (int row = 1; row < RunRows; ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, QString());
}

} // namespace

void frm5DBf::LayoutDataGrid() {
    platform::Grid &table = *grid();
    const bool varying = mdlDeclare::SampleCountVaries == 1;
    if (mdlDeclare::SimpleClassCount == 1) {
        const int repetitions = repetitionsFromSpec(varying);
        if (varying)
            basMltiR::MaxRepeatsPerRun = repetitions;
        basDateInput::RepetitionCount = repetitions;
    }
    const BlockLayout layout = blockLayout(1, basDateInput::RepetitionCount);
    shapeGrid(table, layout);
    table.setRowHeight(0, 0); // without an outer factor there are no block labels
    finishGrid(table, layout, 9 * table.RowHeight(1) + 100);
    txtMask->hide();
    for (const int i : txtHyoji.indices())
        txtHyoji[i]->hide();
}

void frm5DBf::LayoutOuterDataGrid() {
    platform::Grid &table = *grid();
    table.show();
    const bool varying = frm4RYN::instance().Option3[1]->value();
    const int repetitions = repetitionsFromSpec(varying);
    basDateInput::RepetitionCount = repetitions;
    if (mdlDeclare::SimpleClassCount == 1 && mdlDeclare::SampleCountVaries == 1)
        basMltiR::MaxRepeatsPerRun = repetitions;
    const BlockLayout layout = blockLayout(basDateInput::OuterLevelCount(), repetitions);
    shapeGrid(table, layout);
    finishGrid(table, layout, 10 * table.RowHeight(0) + 100);
}

void frm5DBf::LoadOuterBlockLabels(int last) {
    for (int i = 10; i <= last; ++i)
        if (QLineEdit *label = txtHyoji.load(i))
            label->raise();
}

void frm5DBf::PlaceOuterBlockLabels(int last) {
    platform::Grid &table = *grid();
    const int width = basDateInput::BlockWidth();
    for (int i = 0; i <= last; ++i) {
        if (!txtHyoji.exists(i))
            continue;
        QLineEdit *label = txtHyoji[i];
        platform::setTopTwips(label, platform::topTwips(&table));
        platform::setHeightTwips(label, table.RowHeight(0) + 30);
        label->setText(QStringLiteral("R%1").arg(i + 1));
        label->setFont(platform::makeFont(ScreenFace, 12));
        const std::int64_t first = std::int64_t{i} * width + 1;
        if (width <= 0 || first >= table.Cols()) {
            label->hide();
            continue;
        }
        const std::int64_t lastCol = std::min<std::int64_t>(first + width - 1, table.Cols() - 1);
        PlaceCaptionOverColumns(label, static_cast<int>(first), static_cast<int>(lastCol));
    }
    // The mask stays in front of labels whose block has scrolled under the run-number column.
    if (txtMask->isVisible())
        txtMask->raise();
}

void frm5DBf::PlaceCaptionOverColumns(QLineEdit *box, int first, int last) {
    platform::Grid &table = *grid();
    const auto shown = table.ColSpanShown(first, last);
    if (!shown) {
        box->hide();
        return;
    }
    // The box's border stands on the grid line left of its first shown column.
    platform::setLeftTwips(box, platform::leftTwips(&table) + shown->left + 30);
    platform::setWidthTwips(box, shown->width);
    box->show();
}

void frm5DBf::PlaceGridCaptions() {
    if (basKRBnRui::MultiValueMode) {
        basKRBnRui::PlaceSampleHeaderLabels(basKRBnRui::SampleCount);
        if (mdlDeclare::OuterFactorDf >= 1)
            basKRBnRui::PlaceOuterLevelHeaderLabels(basKRBnRui::SampleCount,
                                                    mdlDeclare::OuterFactorDf);
    } else if (mdlDeclare::OuterFactorDf >= 1) {
        PlaceOuterBlockLabels(mdlDeclare::OuterFactorDf);
    }
}

double frm5DBf::TitleClearance() {
    const double gap = 60;
    return platform::topTwips(LabelJmei) + platform::heightTwips(LabelJmei) + gap;
}

void frm5DBf::KeepGridClearOfTitle() {
    // The outer-level captions stand a row above the grid: a grid frame centred in the screen
    // would cover the experiment name, so it goes below the name.
    KeepGridFrameInside(TitleClearance());
}

void frm5DBf::KeepGridFrameInside(double minTop) {
    const double gap = 60;
    const double top = std::max(platform::topTwips(Frame1), minTop);
    const double grow = top + platform::heightTwips(Frame1) + gap - platform::heightTwips(Frame2);
    if (grow > 0) {
        setHeight(height() + grow);
        platform::setHeightTwips(Frame2, platform::heightTwips(Frame2) + grow);
        // A screen in use grows downwards, so nothing moves under the pointer.
        if (!visible())
            setTop((platform::screenSizeTwips().height() - height()) / 2);
    }
    if (top != platform::topTwips(Frame1))
        platform::setTopTwips(Frame1, top);
}

void frm5DBf::PlaceHeaderMask() {
    platform::Grid &table = *grid();
    txtMask->show();
    platform::setHeightTwips(txtMask, table.RowHeight(0) + 30);
    platform::moveTwips(txtMask, platform::leftTwips(&table), platform::topTwips(&table));
    platform::setWidthTwips(txtMask, table.ColWidth(0) + 37.8);
    txtMask->raise();
}

void frm5DBf::PlaceClassifiedHeaderMask() {
    platform::Grid &table = *grid();
    txtMask->show();
    platform::setHeightTwips(txtMask, 2 * table.RowHeight(0) + 85.05);
    platform::moveTwips(txtMask, platform::leftTwips(&table),
                        txtHyoji.exists(0) ? platform::topTwips(txtHyoji[0]) : 0);
    platform::setWidthTwips(txtMask, table.ColWidth(0) + 37.8);
    txtMask->raise();
}

void frm5DBf::placeToolbarControls() {
    const auto layOver = [this](const char *key, double width, QWidget *control) {
        platform::ToolbarButton *place = Toolbar2->button(QString::fromLatin1(key));
        place->setPlaceholderWidth(width);
        Toolbar2->placeButtons();
        platform::setGeometryTwips(control, platform::leftTwips(place), platform::topTwips(place),
                                   platform::widthTwips(place), platform::heightTwips(place));
        control->raise();
    };
    layOver("KEIKAKU", 1300, KEIKAKU);
    layOver("cmdback", 1400, cmdBack);
    layOver("command1", 1400, Command1);

    platform::setBackColor(KEIKAKU, backColor());
    KEIKAKU->setTitle(QString());
    KEIKAKU->setToolTip(QStringLiteral("データインプットの手前までを「計画」"));
    const double frameHeight = platform::heightTwips(KEIKAKU);
    const double buttonWidth = 360;
    platform::setGeometryTwips(cmdYobidashi, platform::widthTwips(KEIKAKU) - buttonWidth,
                               (frameHeight - 300) / 2, buttonWidth, 300);
    cmdYobidashi->setToolTip(
        QStringLiteral("「前のステップ」で保存された計画を呼び出し，計画に合せたインプット画面を"
                       "表示します。計画そのものはバックステップで確認できます。"));
    platform::setGeometryTwips(lblKEIHyoji, 480, (frameHeight - 200) / 2 + 30, 495, 200);
    platform::setBackColor(lblKEIHyoji, backColor());
    lblKEIHyoji->setText(QStringLiteral("計画"));
    lblKEIHyoji->setToolTip(QStringLiteral("計画とは 「データインプットの手前まで」を指します。"));
    Command1->setToolTip(QStringLiteral("分散分析表へ"));
}

// --- Grid handlers -------------------------------------------------------------------------

void frm5DBf::fGrid_Scroll() {
    if (txtForEdit->isOpen())
        grid()->setFocus(Qt::OtherFocusReason);
    PlaceGridCaptions();
}

void frm5DBf::fGrid_GotFocus() {
    if (!basCmdBack::AnalysisMode)
        return;
    if (FocusHintCount == 0 && !PlanLoaded)
        platform::MsgBox(QStringLiteral("計画を呼び出し後データをインップットして下さい。"),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical, QString());
    ++FocusHintCount;
}
