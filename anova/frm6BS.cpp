#include "anova/frm6BS.h"

#include "anova/basBSto7.h"
#include "anova/mdlKurankankei.h"
#include "datainput/frm5DBf.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basMenue.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <QFontMetrics>
#include <QMenuBar>

#include <algorithm>
#include <array>

namespace {

const QColor PaleBlue(230, 230, 255);
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

// --- Build and load ----------------------------------------------------------------------

void frm6BS::build() {
    setHelpContextID(4010);
    using namespace platform;
    // The user cannot resize it: its width is fixed by the table's columns, and its own size
    // changes (the table's height at load) run the resize handler.
    setBorderStyle(BorderStyle::FixedSingle);
    QWidget *area = client();

    Toolbar2 = new Toolbar(area);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    setAlign(Toolbar2, Align::Top);
    // The step buttons come first among the toolbar's children, so that reaching them by name
    // finds them rather than the placeholders they lie over.
    cmdBack = new QPushButton(Toolbar2);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    styleStepButton(cmdBack, StepButton::Back);
    cmdNext = new QPushButton(Toolbar2);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    styleStepButton(cmdNext, StepButton::Next);
    cmdNext->setEnabled(false);
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("ファイルを開きます"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("保存します"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdnext"));
    connect(Toolbar2, &Toolbar::buttonClick, this, &frm6BS::Toolbar2_ButtonClick);
    connect(cmdBack, &QPushButton::clicked, this, &frm6BS::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frm6BS::cmdNext_Click);

    LabelJmei = new Label(area);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(makeFont(Gothic, 9.75, true));
    LabelJmei->setAutoSize(true);
    Label2 = new Label(QStringLiteral("＊　 ：　 5 ％ ，　＊＊ ： 1 ％"), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(makeFont(Gothic, 9.75, true));
    Label2->setAutoSize(true);

    flxGrid = new Grid(area);
    flxGrid->setObjectName(QStringLiteral("flxGrid"));
    connect(flxGrid, &Grid::Click, this, &frm6BS::flxGrid_Click);
    connect(flxGrid, &Grid::ColumnsWidened, this, &frm6BS::flxGrid_ColumnsWidened);

    Toolbar1 = new Toolbar(area);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The step buttons and marking options show what they do in place of the pictures they
    // were designed with.
    const auto stepButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, Toolbar1);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    cmdGtougou = stepButton("cmdGtougou", QStringLiteral("誤差統合"));
    cmdGtougou->setFont(makeFont(Gothic, 9.75, true));
    cmdFhyouka = stepButton("cmdFhyouka", QStringLiteral("Ｆ検定"));
    cmdFhyouka->setEnabled(false);
    cmdKiyo = stepButton("cmdKiyo", QStringLiteral("寄与率"));
    cmdKiyo->setEnabled(false);
    cmdSpc = stepButton("cmdSpc", QString());
    const auto option = [this](const char *name, const QString &caption) {
        auto *button = new OptionButton(caption, Toolbar1);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    optSyokyo = option("optSyokyo", QStringLiteral("○*消去"));
    optMarutuika = option("optMarutuika", QStringLiteral("○追加"));
    optKometuika = option("optKometuika", QStringLiteral("*追加"));
    optKometuika->setEnabled(false);
    Option1 = option("Option1", QString());
    Option1->hide();
    for (const char *key : {"cmdgtougou", "cmdfhyouka", "cmdkiyo", "cmdSpc", "optsyokyo",
                            "optmarutuika", "optkometuika"})
        Toolbar1->addPlaceholder(QString::fromLatin1(key));
    connect(cmdGtougou, &QPushButton::clicked, this, &frm6BS::cmdGtougou_Click);
    connect(cmdFhyouka, &QPushButton::clicked, this, &frm6BS::cmdFhyouka_Click);
    connect(cmdKiyo, &QPushButton::clicked, this, &frm6BS::cmdKiyo_Click);

    StatusBar1 = new StatusBar(area);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("画面ヘルプはＦ１キーを押してください"),
                         4000);
    StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("操作方法が表示されます"), 1440, true);
    setAlign(StatusBar1, Align::Bottom);

    Timer1 = new Timer(area);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::ticked, this, &frm6BS::Timer1_Timer);

    buildMenus();
    wireCaseHints();
}

void frm6BS::buildMenus() {
    QMenuBar *bar = menuBar();
    mnuFile = platform::addFileMenu(bar, mnuFileItem, {QStringLiteral("上書き保存")},
                                    [this](int index) { mnuFile_Click(index); });

    mnuView = platform::addMenuArray(bar, QStringLiteral("フォームビュウ(&V)"), mnuViewItem,
                                     {{1, QStringLiteral("要因評価(&C)")},
                                      {2, QStringLiteral("工程平均まとめ(&K)")},
                                      {3, QStringLiteral("バックデータ(&D)")},
                                      {4, QStringLiteral("閉じる(&S)")}},
                                     [this](int index) { mnuView_Click(index); });
    for (int index = 1; index < 4; ++index) {
        mnuViewItem[index]->setVisible(false);
        mnuViewItem[index]->setEnabled(false);
    }

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::halfWidthHelpCaptions(), [this] { mnuHelpSearchForHelpOn_Click(); },
        [this] { mnuHelpAbout_Click(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;
}

void frm6BS::Form_Initialize() {
    GridAllowance = 435;
}

void frm6BS::Form_Load() {
    const QSize display = platform::screenSizeTwips();
    basHyoudai::SetStepCaption(*this, 7, QString());
    setHeight(6250);
    setWidth(10000);
    if (width() > display.width())
        setWidth(display.width());
    WidthRatio = width() / 10000.0;
    setTop(display.height() / 2.0 - height() / 2);
    setLeft(display.width() / 2.0 - width() / 2);

    ErrorTermFailed = false;
    DemoStep = 0;
    optSyokyo->setEnabled(true);
    optMarutuika->setEnabled(true);
    Option1->setValue(true);
    IdleButtonColor = platform::backColor(cmdGtougou);
    StyleStepControls();
    LayoutAnovaGrid();
    platform::setGeometryTwips(Toolbar1, platform::leftTwips(flxGrid),
                               platform::topTwips(flxGrid) + platform::heightTwips(flxGrid),
                               platform::widthTwips(flxGrid), platform::heightTwips(Toolbar1));

    // Next takes its colour only once it is enabled, by the contribution step.
    if (cmdNext->isEnabled())
        platform::setBackColor(cmdNext, PaleBlue);
    basCmdBack::ColorBackButton(*this);
    const std::array<std::pair<const char *, QPushButton *>, 2> places = {
        {{"cmdback", cmdBack}, {"cmdnext", cmdNext}}};
    for (const auto &[key, button] : places) {
        platform::ToolbarButton *place = Toolbar2->button(QString::fromLatin1(key));
        place->setPlaceholderWidth(1400);
        button->setGeometry(place->geometry());
    }

    SetStepToolTips();
    PlaceStepControls();

    setHeight(display.height() - 567);
    setTop(0);
}

void frm6BS::LayoutAnovaGrid() {
    using namespace platform;
    LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral(" 　分散分析表"));
    setTopTwips(LabelJmei, 476.7);
    setTopTwips(Label2, 476.7);

    Grid &grid = *flxGrid;
    // Sums of squares of six digits and more must show whole: a column grows to its figures.
    grid.setColumnsFitText(Grid::FitText::EachColumn);
    grid.setRows(200);
    grid.setCols(12);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHeight(r, 300);

    const double reserved = heightTwips(StatusBar1) + heightTwips(LabelJmei) + GridAllowance + 1134;
    setGeometryTwips(flxGrid, 300, topTwips(LabelJmei) + heightTwips(LabelJmei), width() - 600,
                     height() - static_cast<double>(roundHalfEven(reserved)));

    const double columnWidth =
        static_cast<double>(roundHalfEven((widthTwips(flxGrid) - TableAllowance) / 10));
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setColWidth(c, columnWidth);
    grid.setColWidth(10, 0);
    grid.setColWidth(11, 0);

    static const char *const headers[10] = {"因子名", "記号", "自由度", "変動", "分散",
                                            "分散比", "評価", "寄与率", "選択", "擬因子"};
    for (int c = 0; c < 10; ++c)
        grid.setTextMatrix(0, c, QString::fromUtf8(headers[c]));
    // The initial position of every row: sorting a range of rows on it restores its order.
    for (int r = 1; r <= 49; ++r)
        grid.setTextMatrix(r, 10, QString::number(r));

    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, Grid::Align::Center);
    for (int c : {0, 1, 6, 8})
        grid.setColAlignment(c, Grid::Align::Center);
    grid.setColAlignment(3, Grid::Align::Right);

    setLeftTwips(LabelJmei, leftTwips(flxGrid));
    setLeftTwips(Label2, leftTwips(flxGrid) + widthTwips(flxGrid) - widthTwips(Label2));
}

// Columns that grew to their figures would push the last ones out of view: the screen widens
// with them, as far as the display allows, so the whole table stays in sight.
void frm6BS::flxGrid_ColumnsWidened() {
    using namespace platform;
    double table = TableAllowance;
    for (int c = 0; c < 10; ++c)
        table += flxGrid->ColWidth(c);
    const QSize display = screenSizeTwips();
    const double grow = std::min(table - widthTwips(flxGrid), display.width() - width());
    if (grow <= 0)
        return;
    setWidth(width() + grow);
    setLeft((display.width() - width()) / 2);
    setWidthTwips(flxGrid, widthTwips(flxGrid) + grow);
    setLeftTwips(Label2, leftTwips(flxGrid) + widthTwips(flxGrid) - widthTwips(Label2));
}

// Factor names are the user's own words and may be longer than the column laid out for them
// ("石灰の配合量"); centred in a narrow column they would lose characters at both ends.
void frm6BS::FitFactorNameColumn() {
    platform::Grid &grid = *flxGrid;
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(grid.TextMatrix(r, 0)));
    // The cell's padding on both sides and its grid line.
    const double needed = (widest + 2 * 3 + 1 + 2) * platform::TwipsPerPixel;
    if (needed <= grid.ColWidth(0))
        return;
    grid.setColWidth(0, needed);
    flxGrid_ColumnsWidened();
}

void frm6BS::PlaceStepControls() {
    using namespace platform;
    const std::array<std::pair<const char *, QWidget *>, 7> places = {{
        {"cmdgtougou", cmdGtougou},
        {"cmdfhyouka", cmdFhyouka},
        {"cmdkiyo", cmdKiyo},
        {"cmdSpc", cmdSpc},
        {"optsyokyo", optSyokyo},
        {"optmarutuika", optMarutuika},
        {"optkometuika", optKometuika},
    }};
    const double stepWidth = (widthTwips(Toolbar1) - 283.5) * WidthRatio / 6;
    for (const auto &[key, control] : places) {
        ToolbarButton *place = Toolbar1->button(QString::fromLatin1(key));
        const bool spacer = control == cmdSpc.data();
        place->setPlaceholderWidth(spacer ? WidthRatio * 283.5 : stepWidth);
        control->setGeometry(place->geometry());
        if (spacer)
            control->hide();
    }
}

void frm6BS::SetStepToolTips() {
    cmdGtougou->setToolTip(QStringLiteral("誤差（〇印）を決定後このボタンをクリック"));
    cmdFhyouka->setToolTip(QStringLiteral("計算します"));
    cmdKiyo->setToolTip(QStringLiteral("寄与率を表示します"));
    optSyokyo->setToolTip(QStringLiteral("○*消去　これを押してから　表中の　○　or　*　をクリック"));
    optMarutuika->setToolTip(QStringLiteral("○追加　これを押してから　選択欄をクリック"));
    optKometuika->setToolTip(QStringLiteral("*追加　これを押してから評価欄をクリック"));
    cmdNext->setToolTip(QStringLiteral("工程平均算出画面へ"));
}

void frm6BS::Form_Resize() {
    if (!flxGrid || !Toolbar1 || !StatusBar1 || !LabelJmei)
        return;
    using namespace platform;
    // Each statement on its own: a height that cannot be applied (below zero on a very small
    // screen) leaves the grid as it was and the toolbar still follows it.
    setHeightTwips(flxGrid, height() - (heightTwips(StatusBar1) + topTwips(LabelJmei) +
                                        heightTwips(LabelJmei) + GridAllowance + 1.7 * 567));
    setTopTwips(Toolbar1, topTwips(flxGrid) + heightTwips(flxGrid));
}

void frm6BS::Form_Unload(int &Cancel) {
    (void)Cancel;
    basCmdBack::GoBackUnloading(*this, frm5DBf::instance());
}

// --- Styling -----------------------------------------------------------------------------

void frm6BS::StyleIfEnabled(QWidget *control) {
    platform::setBackColor(control, control->isEnabled() ? PaleBlue : IdleButtonColor);
}

void frm6BS::StyleStepControls() {
    for (QWidget *control :
         {static_cast<QWidget *>(cmdGtougou), static_cast<QWidget *>(cmdFhyouka),
          static_cast<QWidget *>(cmdKiyo), static_cast<QWidget *>(optSyokyo),
          static_cast<QWidget *>(optMarutuika), static_cast<QWidget *>(optKometuika)})
        StyleIfEnabled(control);
}

// --- Marking clicks ----------------------------------------------------------------------

void frm6BS::flxGrid_Click() {
    QString mark;
    if (optSyokyo->value())
        mark = QString();
    else if (optMarutuika->value())
        mark = QStringLiteral("○");
    else if (optKometuika->value())
        mark = QStringLiteral("*");
    else
        return;

    platform::Grid &grid = *flxGrid;
    // A dragged selection takes the mark in its first cell only.
    const int row = std::min(grid.Row(), grid.RowSel());
    const int col = std::min(grid.Col(), grid.ColSel());
    const QString symbol = grid.TextMatrix(row, 1);
    // Factor rows are told by their symbol, which every layout (outer factor, split-plot
    // series) gives them: a factor, an interaction or an outer-factor row, never the general
    // mean, an error row ("e1", "(e)", …) or the total.
    const bool factorRow = row >= 2 && !symbol.isEmpty() && symbol != QStringLiteral("(m)") &&
                           symbol != QStringLiteral("St") && !symbol.startsWith(u'e') &&
                           !symbol.startsWith(u'(');
    // Marks belong to factor rows only: "○" in the selection column of the rows pooling may
    // take into the error, "*" in the mark column of the rows next evaluates. Erasing takes
    // away a mark and nothing else, so a click can never damage a figure of the table.
    const QString text = grid.TextMatrix(row, col);
    bool allowed = false;
    if (mark.isEmpty())
        allowed = (col == 8 && text == QStringLiteral("○")) ||
                  (col == 6 && (text == QStringLiteral("*") || text == QStringLiteral("**")));
    else
        allowed = (col == (mark == QStringLiteral("○") ? 8 : 6)) && factorRow;
    if (allowed)
        grid.setTextMatrix(row, col, mark);
}

// --- Moves -------------------------------------------------------------------------------

void frm6BS::cmdBack_Click() {
    if (cmdGtougou->isEnabled()) {
        basCmdBack::GoBackUnloading(*this, frm5DBf::instance());
        return;
    }
    if (cmdFhyouka->isEnabled()) {
        basCmdBack::UndoBeforePooling();
    } else if (cmdKiyo->isEnabled()) {
        basCmdBack::UndoBeforeFEvaluation();
    } else if (optKometuika->isEnabled()) {
        basCmdBack::UndoBeforeContributions();
        StyleIfEnabled(cmdNext);
    }
    mdlKurankankei::HideBlankAnovaRows();
    mdlKurankankei::RestoreAnovaRowHeights();
    StyleStepControls();
}

void frm6BS::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        mnuFile_Click(1);
    else if (key == QStringLiteral("SAVE"))
        mnuFile_Click(2);
    else if (key == QStringLiteral("PRINT"))
        mnuFile_Click(4);
}

void frm6BS::mnuFile_Click(int index) {
    basMenue::RunFileMenuItem(index, TablePath,
                              {[this] { mnuOpen(); }, [this] { mnuHozon(); },
                               [this] { FileWrite(); }, basPrterDiaLog::PrintCallerCode::Anova, 6});
}

void frm6BS::mnuView_Click(int index) {
    if (index == 4)
        CloseView();
}

void frm6BS::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm6BS::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}

void frm6BS::f6GamenBiCyousei(platform::Form &form, int row) {
    auto *grid = qobject_cast<platform::Grid *>(form.controlByName(QStringLiteral("flxGrid")));
    if (!grid || row < 0 || row >= grid->Rows())
        return;
    const double limit = platform::screenSizeTwips().height() - 567;
    while (form.height() <= limit &&
           grid->RowPos(row) >= platform::topTwips(grid) + platform::heightTwips(grid)) {
        const double before = form.height();
        platform::setHeightTwips(grid, platform::heightTwips(grid) + 300);
        form.setHeight(form.height() + 300);
        if (form.height() <= before)
            break; // the window cannot grow any further
    }
}
