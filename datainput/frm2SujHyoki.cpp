#include "datainput/frm2SujHyoki.h"
#include "datainput/frm5DBf.h"
#include "shell/frm2tHozon.h"

#include "datainput/basSuj.h"
#include "datainput/frm3Ck.h"
#include "platform/AppInfo.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basMenue.h"
#include "shell/basPrterDiaLog.h"
#include "shell/bascmdKakutei.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <limits>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

// The rows a level-values file holds: every grid has at least the heading row, seven factor
// rows and the outer-factor row, the rows that can hold a factor; the largest table the format
// knows has 101.
constexpr int FewestFileRows = 9;
constexpr int MostFileRows = 101;

QString exampleFolder() {
    return platform::programFolder() + QStringLiteral("/データファイル");
}

} // namespace

void frm2SujHyoki::build() {
    setHelpContextID(3020);
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Toolbar2 = new platform::Toolbar(client());
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    platform::setAlign(Toolbar2, platform::Align::Top);
    Toolbar2->addButton(QStringLiteral("OPEN"), QStringLiteral("開く"));
    Toolbar2->addButton(QStringLiteral("SAVE"), QStringLiteral("上書き"));
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷"));
    Toolbar2->addSeparator();
    Toolbar2->addButton(QStringLiteral("CUT"), QStringLiteral("切り取り"));
    Toolbar2->addButton(QStringLiteral("COPY"), QStringLiteral("コピー"));
    Toolbar2->addButton(QStringLiteral("PASTE"), QStringLiteral("貼り付け"));
    Toolbar2->addSeparator();
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdKakutei"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));
    connect(Toolbar2, &platform::Toolbar::buttonClick, this, &frm2SujHyoki::Toolbar2_ButtonClick);

    cmdBack = new QPushButton(QStringLiteral("戻る"), Toolbar2);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdKakutei = new QPushButton(QStringLiteral("確定"), Toolbar2);
    cmdKakutei->setObjectName(QStringLiteral("cmdKakutei"));
    Command1 = new QPushButton(QStringLiteral("次へ"), Toolbar2);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(cmdBack, &QPushButton::clicked, this, &frm2SujHyoki::cmdBack_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &frm2SujHyoki::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &frm2SujHyoki::Command1_Click);

    Frame1 = new QGroupBox(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));

    LabelJmei = new platform::Label(QStringLiteral("実験名"), Frame1);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    LabelJmei->setAlignment(Qt::AlignCenter);
    LabelJmei->setAutoSize(true);

    SujFlxGrid = new platform::Grid(Frame1);
    SujFlxGrid->setObjectName(QStringLiteral("SujFlxGrid"));
    connect(SujFlxGrid, &platform::Grid::KeyDown, this, &frm2SujHyoki::SujFlxGrid_KeyDown);

    txtForEdit = new platform::GridCellEditor(SujFlxGrid);
    txtForEdit->setObjectName(QStringLiteral("txtForEdit"));

    Timer1 = new platform::Timer(client());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &platform::Timer::ticked, this, &frm2SujHyoki::Timer1_Timer);

    StatusBar1 = new platform::StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text,
                         QStringLiteral("枠をマウスでポイントしてドラッグ"), 4000, true);
    platform::setAlign(StatusBar1, platform::Align::Bottom);

    lblHelp = new QLabel(client());
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->hide();

    buildMenus();
}

void frm2SujHyoki::buildMenus() {
    QMenuBar *bar = menuBar();
    FileMenu = platform::addFileMenu(bar, FileMenuIndex, {QStringLiteral("上書き(&S)")},
                                     [this](int index) { FileMenuIndex_Click(index); });
    MenuKei = bar->addMenu(QStringLiteral("計画(&K)"));
    MenuKeiHozon = MenuKei->addAction(QStringLiteral("名前をつけて保存(&S)"));
    connect(MenuKeiHozon, &QAction::triggered, this, &frm2SujHyoki::MenuKeiHozon_Click);

    const platform::HelpMenu help = platform::addHelpMenu(
        bar, platform::halfWidthHelpCaptions(), [this] { basHelpMenu::SearchForHelpOn(*this); },
        [] { basHelpMenu::ShowVersion(); });
    mnuHelp = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;
}

void frm2SujHyoki::Form_Load() {
    Myfile.clear();
    DemoTick = 0;
    basHyoudai::SetStepCaption(*this, 5, QString());
    basSuj::LayoutLevelScreen();
    basF4Load::SetUpStepToolbar(*this, *Toolbar2, QString());
    Command1->setToolTip(QStringLiteral("データ入力画面へ"));
}

// --- Step buttons ------------------------------------------------------------------------

void frm2SujHyoki::cmdKakutei_Click() {
    basSuj::ConfirmLevelValues(*this);
}

void frm2SujHyoki::Command1_Click() {
    frm5DBf &dataInput = frm5DBf::object();
    if (basApi::AutoRunCase != 0) {
        basSuj::AdvanceToDataInput(*this, frm5DBf::instance());
        dataInput.Timer1->setEnabled(true);
        return;
    }
    platform::MsgBox(
        QStringLiteral("ここまで進めてきた実験計画の内容を保存するかを選択してください"),
        platform::MsgButtons::OK);
    // The plan-save dialog carries the choice out; this screen stays up until it goes on.
    frm2tHozon::instance().Show();
}

void frm2SujHyoki::cmdBack_Click() {
    basCmdBack::BackToArrayStep(*this, frm3Ck::instance());
}

// The demonstration opens the example's level-values file with the toolbar's "OPEN" button; the
// reader starts the timer again and the script goes on from where it stopped, to confirm and
// next.
void frm2SujHyoki::Timer1_Timer() {
    basApi::PlayOpenConfirmNext(*this, Toolbar2, cmdKakutei, Command1, *Timer1, DemoTick);
}

// The clipboard keys do on the grid what the toolbar's buttons do. Every key asks for the step
// to be confirmed again, but a paste does only when it writes its block (one refused for want
// of room has changed nothing), and Shift, Ctrl or Alt held down alone changes nothing either.
void frm2SujHyoki::SujFlxGrid_KeyDown(int &KeyCode, int Shift) {
    constexpr int ShiftKey = 16;
    constexpr int AltKey = 18;
    const platform::ClipboardKey command = platform::clipboardKeyOf(KeyCode, Shift);
    const bool modifierAlone = KeyCode >= ShiftKey && KeyCode <= AltKey;
    if (command != platform::ClipboardKey::Paste && !modifierAlone)
        bascmdKakutei::ArmConfirm(*this);
    switch (command) {
    case platform::ClipboardKey::Copy:
        CopySelection();
        break;
    case platform::ClipboardKey::Cut:
        CutSelection();
        break;
    case platform::ClipboardKey::Paste:
        PasteSelection();
        break;
    case platform::ClipboardKey::None:
        return;
    }
    // Handled here: the cell editor does not open for it and the grid does not move.
    KeyCode = 0;
}

// --- Menus and toolbar -------------------------------------------------------------------

void frm2SujHyoki::FileMenuIndex_Click(int index) {
    switch (index) {
    case 1:
        if (basApi::AutoRunCase != 0)
            OpenWorkedExampleLevels();
        else
            mnuOpen();
        break;
    case 2:
        // The shipped worked examples stay as shipped: their changes go to a file of the user's.
        if (!Myfile.isEmpty() && !isWorkedExampleFile(Myfile))
            FileWrite();
        else
            mnuHozon();
        break;
    case 3:
        mnuHozon();
        break;
    case 4:
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::LevelValues);
        break;
    case 5:
        basMenue::GoToTop(21);
        break;
    case 7:
        basMenue::ExitProgram();
        break;
    default:
        break;
    }
}

void frm2SujHyoki::MenuKeiHozon_Click() {
    frm5DBf &dataInput = frm5DBf::instance();
    dataInput.S = 1;
    dataInput.menuSave();
}

void frm2SujHyoki::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        FileMenuIndex_Click(1);
    else if (key == QStringLiteral("SAVE"))
        FileMenuIndex_Click(2);
    else if (key == QStringLiteral("PRINT"))
        FileMenuIndex_Click(4);
    else if (key == QStringLiteral("PASTE"))
        PasteSelection();
    else if (key == QStringLiteral("COPY"))
        CopySelection();
    else if (key == QStringLiteral("CUT"))
        CutSelection();
}

// --- Clipboard ---------------------------------------------------------------------------

void frm2SujHyoki::PasteSelection() {
    txtForEdit->commit();
    // Pasted level values are typed values: the step asks to be confirmed again.
    const platform::Grid::ClipFit fit =
        platform::pasteBlock(*SujFlxGrid, platform::clipboardText());
    if (fit.fits() && fit.blockRows > 0)
        bascmdKakutei::ArmConfirm(*this);
}

void frm2SujHyoki::CopySelection() {
    platform::setClipboardText(SujFlxGrid->Clip());
}

void frm2SujHyoki::CutSelection() {
    CopySelection();
    platform::Grid &g = *SujFlxGrid;
    const int top = std::min(g.Row(), g.RowSel());
    const int bottom = std::max(g.Row(), g.RowSel());
    const int left = std::min(g.Col(), g.ColSel());
    const int right = std::max(g.Col(), g.ColSel());
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            g.setTextMatrix(r, c, QString());
}

// --- Level-values file ---------------------------------------------------------------------

bool frm2SujHyoki::isWorkedExampleFile(const QString &path) const {
    return QFileInfo(path).absoluteDir() == QDir(exampleFolder());
}

void frm2SujHyoki::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, Myfile);
    if (!chosen || chosen->isEmpty())
        return;
    Myfile = *chosen;
    FileWrite();
}

void frm2SujHyoki::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, Myfile);
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(Myfile, *chosen, [this] { return FileRead(); });
}

void frm2SujHyoki::OpenWorkedExampleLevels() {
    static const std::array<const char *, 4> examples = {
        "KS8-1_3タイル-因子と水準値詳細.txt",
        "KS8-2_3部品洗浄-因子と水準値詳細.txt",
        "KS8-3_3擬因子-因子と水準値詳細.txt",
        "KS8-4_3鋳造-因子と水準値詳細.txt",
    };
    const int n = basApi::AutoRunCase;
    if (n < 1 || n > 4)
        return;
    platform::readUnderName(Myfile,
                            exampleFolder() + QLatin1Char('/') + QString::fromUtf8(examples[n - 1]),
                            [this] { return FileRead(); });
}

namespace {

// The level-values file holds the grid's cells from its third column on, row by row, then the
// experiment's name.
platform::ItemNames levelFileItemNames(const platform::Grid &g) {
    const int rows = g.Rows();
    const int perRow = g.Cols() - 2;
    return [rows, perRow](int item) -> platform::ItemName {
        if (perRow <= 0 || item > rows * perRow)
            return {};
        if (item == rows * perRow)
            return {QStringLiteral("実験名"), {}};
        return basSuj::LevelValueName(item / perRow, 2 + item % perRow);
    };
}

} // namespace

void frm2SujHyoki::FileWrite() {
    const platform::Grid &g = *SujFlxGrid;
    platform::ItemWriter writer(levelFileItemNames(g));
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 2; c < g.Cols(); ++c)
            writer.addText(g.TextMatrix(r, c));
    writer.addText(LabelJmei->text());
    if (const platform::FileResult result = writer.writeTo(Myfile); !result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
}

bool frm2SujHyoki::FileRead() {
    platform::Grid &g = *SujFlxGrid;
    const int perRow = g.Cols() - 2;

    // Everything is read and checked before the grid changes. The rows come from the file: a
    // window of another size wrote more or fewer blank rows at the bottom, and its file still
    // loads, but only as whole rows of this grid's shape, with its title last.
    platform::ItemReader reader = platform::ItemReader::fromFile(Myfile, levelFileItemNames(g));
    const QStringList items = reader.readTextsToEnd(perRow > 0 ? MostFileRows * perRow + 1
                                                               : std::numeric_limits<int>::max());
    const qsizetype fileRows = perRow > 0 ? (items.size() - 1) / perRow : 0;
    QString error;
    if (!reader.ok())
        error = reader.error();
    else if (perRow <= 0)
        error =
            QStringLiteral("水準値の表がまだ作られていないため、ファイル「%1」を読み込めません。")
                .arg(Myfile);
    else if (items.isEmpty() || (items.size() - 1) % perRow != 0)
        error =
            QStringLiteral("ファイル「%1」の項目数（%2）が水準値の表（1 行 %3 項目と最後の題名）"
                           "に合いません。項目 %2 は表の行の途中です。")
                .arg(Myfile)
                .arg(items.size())
                .arg(perRow);
    else if (fileRows < FewestFileRows)
        error =
            QStringLiteral("ファイル「%1」の水準値の表は %2 行で途切れています（%3 行以上あるはず"
                           "です）。項目 %4 は表の続きで、題名ではありません。")
                .arg(Myfile)
                .arg(fileRows)
                .arg(FewestFileRows)
                .arg(items.size());
    for (int c = 0; error.isEmpty() && c < perRow; ++c) {
        // The heading row tells a file of another level count, whose rows would not line up.
        if (items[c] != g.TextMatrix(0, c + 2))
            error = QStringLiteral("ファイル「%1」の項目 %2「%3」が水準値の表の見出し「%4」と"
                                   "合いません。")
                        .arg(Myfile)
                        .arg(c + 1)
                        .arg(items[c], g.TextMatrix(0, c + 2));
    }

    if (error.isEmpty()) {
        if (fileRows > g.Rows()) {
            const int oldRows = g.Rows();
            const double height = oldRows > 0 ? g.RowHeight(0) : 270;
            g.setRows(static_cast<int>(fileRows));
            for (int r = oldRows; r < fileRows; ++r)
                g.setRowHeight(r, height);
        }
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 2; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, r < fileRows ? items[r * perRow + (c - 2)] : QString());
        LabelJmei->setText(items.back());
    } else {
        platform::MsgBox(error, platform::MsgButtons::OK);
    }

    if (basApi::AutoRunCase != 0)
        Timer1->setEnabled(true);
    return error.isEmpty();
}
