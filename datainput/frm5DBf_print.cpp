// The data input screen's print and print preview: the print submenu, the choice of orientation
// and pages by the grid's width, and the preview with its position lists, paper turn and paging.

#include "datainput/frm5DBf.h"

#include "datainput/bas5BfPrt.h"
#include "datainput/basDateInput.h"
#include "multivalue/basKR5DBfPrint.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/PreviewTarget.h"
#include "platform/Printers.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Widths in twips, compared in single precision as the layout's widths add up.
constexpr float PortraitWidthLimit = 10376.1f;  // 18.3 cm: fits across a portrait page
// Same unit as the grid's column widths, at 567 twips to the centimetre: 26.7 × 567 = 15138.9.
// Smartprint treats a grid exactly at the limit as still fitting.
constexpr float LandscapeWidthLimit = 15138.9f; // 26.7 cm: fits on one landscape page
constexpr float PageColumnsFrom = 850.5f;       // 1.5 cm
// The two edges lie 15989.4 - 850.5 = 15138.9 apart, which is LandscapeWidthLimit. The one-page
// test and the column counts therefore agree on what fits; change one of the three values and the
// others have to follow.
constexpr float PageColumnsUpTo = 15989.4f;     // 28.2 cm of the 29.7 cm landscape width
const QColor Pink(255, 141, 241);

// "7㎝" → 7 when 1 ≤ n ≤ last; anything else is no position.
std::optional<int> centimetres(const QString &entry, int last) {
    // Anchored at both ends, so a caption such as "中央" or a number with other text around it gives
    // no match.
    static const QRegularExpression form(QStringLiteral("^([0-9]+)㎝$"));
    const auto match = form.match(entry);
    if (!match.hasMatch())
        return std::nullopt;
    // toInt returns 0 when the digits overflow an int, and the range test below then turns the
    // entry down.
    const int n = match.captured(1).toInt();
    if (n < 1 || n > last)
        return std::nullopt;
    return n;
}

// Column edges from 1.5 cm on: entry i is the right edge of column i - 1.
std::vector<float> pageEdges(const platform::Grid &grid) {
    // One entry more than there are columns, since x[0] holds the left margin. Columns of 1000 and
    // 1200 give 850.5, 1850.5 and 3050.5.
    std::vector<float> x(grid.Cols() + 1);
    x[0] = PageColumnsFrom;
    for (int i = 1; i <= grid.Cols(); ++i)
        x[i] = x[i - 1] + static_cast<float>(grid.ColWidth(i - 1));
    return x;
}

// The multi-value grid's last column is blank and never printed.
int printedColumns(const platform::Grid &grid) {
    return basKRBnRui::MultiValueMode ? grid.Cols() - 1 : grid.Cols();
}

// Sum of the printed columns alone, without the 1.5 cm margin that pageEdges adds. Smartprint
// compares it with the two width limits, which leave the margin out as well.
float gridWidth(const platform::Grid &grid) {
    float width = 0;
    for (int c = 0; c < printedColumns(grid); ++c)
        width += static_cast<float>(grid.ColWidth(c));
    return width;
}

} // namespace

// --- Controls ------------------------------------------------------------------------------

void frm5DBf::buildPrintControls() {
    auto *printMenu = new QMenu(window());
    printMenu->setObjectName(QStringLiteral("menuFileIndex2"));
    // Entry 4 of menuFileIndex must already exist when this method runs.
    menuFileIndex[4]->setMenu(printMenu);
    const QStringList captions = {QStringLiteral("印刷(&P)"), QStringLiteral("印刷位置調整(&V)")};
    // The position in the list is the index menuFileIndex2_Click acts on: 0 prints, 1 opens the
    // preview. Reordering the captions would swap the commands.
    for (int index = 0; index < captions.size(); ++index) {
        QAction *item = menuFileIndex2.set(index, printMenu->addAction(captions[index]));
        connect(item, &QAction::triggered, this, [this, index] { menuFileIndex2_Click(index); });
    }

    Toolbar1 = new platform::Toolbar(client());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    // The placeholders only keep room in the bar. placePreviewControls looks them up by these keys
    // and lays the real controls over them, so the keys must match there.
    Toolbar1->addPlaceholder(QStringLiteral("command5"), 900);
    Toolbar1->addPlaceholder(QStringLiteral("combo1"), 1000);
    Toolbar1->addPlaceholder(QStringLiteral("combo2"), 1000);
    Toolbar1->addPlaceholder(QStringLiteral("command4"), 1100);
    Toolbar1->addPlaceholder(QStringLiteral("command3"), 900);
    connect(Toolbar1, &platform::Toolbar::buttonClick, this, &frm5DBf::Toolbar1_ButtonClick);
    Toolbar1->hide();

    // The buttons are children of Toolbar1, so hiding or showing the bar takes them along.
    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, Toolbar1);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command5 = button("Command5", QStringLiteral("用紙向"));
    Command4 = button("Command4", QStringLiteral("次ページ"));
    // Stays off until Smartprint previews a grid too wide for one landscape page; there is nothing
    // to page through before that.
    Command4->setEnabled(false);
    Command3 = button("Command3", QStringLiteral("閉じる"));
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("左右"));
    Combo2 = new QComboBox(Toolbar1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setPlaceholderText(QStringLiteral("上下"));
    connect(Command5, &QPushButton::clicked, this, &frm5DBf::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &frm5DBf::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &frm5DBf::Command3_Click);
    // activated comes only from a choice by the user, so the index that placePreviewControls sets
    // in code does not start a redraw.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this](int) { Combo2_Click(); });

    Picture1 = new platform::PreviewTarget(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The picture takes the focus when clicked, as a picture box does, so it can lose it.
    Picture1->setFocusPolicy(Qt::ClickFocus);
    platform::ControlEvents::of(Picture1)->LostFocus = [this] { Picture1_LostFocus(); };
    Picture1->hide();

    // Timer2 draws the pages of a wide preview. Smartprint or Command4_Click starts it, and its
    // handler switches it off once a page has been drawn.
    Timer2 = new platform::Timer(client());
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    Timer2->setEnabled(false);
    connect(Timer2, &platform::Timer::ticked, this, &frm5DBf::Timer2_Timer);
}

void frm5DBf::placePreviewControls() {
    // The lists show their captions until a position is chosen.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Toolbar1->placeButtons();
    // Collects the furthest right edge of the controls laid out below, which becomes the final
    // width of the bar.
    double right = 0;
    const auto layOver = [this, &right](const char *key, QWidget *control) {
        platform::ToolbarButton *place = Toolbar1->button(QString::fromLatin1(key));
        platform::setGeometryTwips(control, platform::leftTwips(place), platform::topTwips(place),
                                   platform::widthTwips(place), platform::heightTwips(place));
        // Raised so that the placeholder beneath does not cover the control.
        control->raise();
        right = std::max(right, platform::leftTwips(place) + platform::widthTwips(place));
    };
    // A working width while the placeholders are arranged. Their positions are read only after the
    // second placeButtons, and the last line then cuts the bar down to its contents plus 60.
    platform::setWidthTwips(Toolbar1, 7000);
    Toolbar1->placeButtons();
    layOver("command5", Command5);
    layOver("combo1", Combo1);
    layOver("combo2", Combo2);
    layOver("command4", Command4);
    layOver("command3", Command3);
    platform::setWidthTwips(Toolbar1, right + 60);
}

// --- Commands ------------------------------------------------------------------------------

void frm5DBf::menuFileIndex2_Click(int Index) {
    // PrintTarget has to be set before the dialog opens, because Smartprint reads it to choose
    // between paper and preview.
    if (Index == 0) {
        bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::DataInput);
        return;
    }
    if (Index != 1)
        return;
    // The normal toolbar and frame make way for the preview; Cm3 brings them back when it closes.
    Toolbar2->hide();
    Frame2->hide();
    platform::setTopTwips(Toolbar1, 0);
    Toolbar1->show();
    Toolbar1->raise();
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPreview;
    platform::setWidthTwips(Picture1, 5500);
    // The picture sits directly below the toolbar, so the toolbar's own top must be set first. The
    // left edge of 0 is provisional: centrePreview moves it at the end.
    platform::moveTwips(Picture1, 0,
                        platform::topTwips(Toolbar1) + platform::heightTwips(Toolbar1));
    Picture1->show();
    platform::setBackColor(Command3, Pink);
    const double ratio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    bas5BfPrt::PrintFormVia(*this, *Picture1, ratio);
    // Centring reads the current widths, and Smartprint can resize the picture, so this comes
    // after the drawing.
    centrePreview();
}

void frm5DBf::Toolbar1_ButtonClick(const QString &key) {
    if (key == QStringLiteral("PRINT"))
        menuFileIndex2_Click(0);
}

// Places picture and toolbar separately, each by its own width. It has to be called again whenever
// either width changes.
void frm5DBf::centrePreview() {
    platform::setLeftTwips(Picture1, (width() - platform::widthTwips(Picture1)) / 2);
    platform::setLeftTwips(Toolbar1, (width() - platform::widthTwips(Toolbar1)) / 2);
}

// Draws the preview again after a change of position. The height is reset only for landscape
// (YosiMuki 2); in portrait the picture keeps the height it has.
void frm5DBf::redrawPreview() {
    platform::setWidthTwips(Picture1, 5500);
    if (YosiMuki == 2)
        platform::setHeightTwips(Picture1, 4000);
    const double ratio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    bas5BfPrt::PrintFormVia(*this, *Picture1, ratio);
}

void frm5DBf::Combo1_Click() {
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPreview;
    // Makes the next timer tick draw the current page again instead of moving on, so that a new
    // position shows on the page being looked at.
    KeepPreviewPage = true;
    // "中央" clears the shift, and "1㎝" to "15㎝" set it as the chosen distance less the offset the
    // print already has. With an offset worth 2 cm, "5㎝" gives a shift of 3. Any other text leaves
    // the shift as it was, but the preview is still redrawn.
    const QString entry = Combo1->currentText();
    if (entry == QStringLiteral("中央"))
        basKR5DBfPrint::PrintLeftShiftCm = 0;
    else if (const auto n = centimetres(entry, 15))
        // The table's left edge comes to n cm from the paper's edge.
        basKR5DBfPrint::PrintLeftShiftCm =
            *n - bas5BfPrt::PrintLeftOffset / platform::TwipsPerCentimetre;
    redrawPreview();
}

void frm5DBf::Combo2_Click() {
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPreview;
    KeepPreviewPage = true;
    // JyouGe counts from zero: "1㎝" gives 0 and "10㎝" gives 9. An entry outside that range keeps
    // the old value.
    if (const auto n = centimetres(Combo2->currentText(), 10))
        JyouGe = *n - 1;
    redrawPreview();
}

// Swaps portrait (YosiMuki 1) and landscape (2), the same numbers Smartprint casts to
// platform::Orientation. The turn matters only for grids within PortraitWidthLimit: for wider ones
// Smartprint forces landscape and disables this button.
void frm5DBf::Command5_Click() {
    if (YosiMuki == 1) {
        YosiMuki = 2;
        platform::setWidthTwips(Picture1, 5650);
        platform::setHeightTwips(Picture1, 4000);
    } else {
        YosiMuki = 1;
        platform::setWidthTwips(Picture1, 4000);
        platform::setHeightTwips(Picture1, 5650);
    }
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPreview;
    const double ratio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    bas5BfPrt::PrintFormVia(*this, *Picture1, ratio);
    centrePreview();
}

// Draws nothing itself. The next tick of Timer2 moves on one page, draws it and stops the timer,
// so each click normally brings one page.
void frm5DBf::Command4_Click() {
    Timer2->setEnabled(true);
}

// Smartprint enables the button again the next time it previews a grid that needs several pages.
void frm5DBf::Picture1_LostFocus() {
    Command4->setEnabled(false);
}

void frm5DBf::Command3_Click() {
    Cm3(*this);
}

// Undoes what menuFileIndex2_Click(1) did to the screen. The controls are looked up by object name
// on the form passed in, and a name that is not found is skipped.
void frm5DBf::Cm3(platform::Form &screen) {
    for (const char *name : {"Picture1", "Toolbar1"})
        if (QWidget *control = screen.controlByName(QString::fromLatin1(name)))
            control->hide();
    for (const char *name : {"Toolbar2", "Frame2"})
        if (QWidget *control = screen.controlByName(QString::fromLatin1(name)))
            control->show();
}

// --- Orientation and pages -----------------------------------------------------------------

int frm5DBf::CountColumnsOnFirstPage() {
    // Counts the right edges up to 28.2 cm, skipping x[0], which is the margin and not a column.
    // With columns of 1500 the tenth edge is 15850.5 and the eleventh 17350.5, so the result is
    // 10. The count includes column 0.
    const std::vector<float> x = pageEdges(*grid());
    return static_cast<int>(
        std::count_if(x.begin() + 1, x.end(), [](float edge) { return edge <= PageColumnsUpTo; }));
}

int frm5DBf::CountColumnsOnFirstPageGrouped() {
    platform::Grid &table = *grid();
    const std::vector<float> x = pageEdges(table);
    const bool multi = basKRBnRui::MultiValueMode;
    const int w = multi ? basKRBnRui::SampleCount * basKRBnRui::ClassifiedClassCount
                        : basDateInput::BlockWidth();
    // The + 1 accounts for column 0, which stands before the first block. The cap at Cols() keeps
    // the index inside x when the grid has fewer columns than the blocks would need.
    const auto blockEnd = [&](int i) { return std::min(i * w + 1, table.Cols()); };
    // An outer level of the multi-value grid wider than a page breaks between its samples.
    if (w <= 0 || mdlDeclare::OuterFactorDf < 1 || x[blockEnd(1)] > PageColumnsUpTo)
        return multi ? basKR5DBfPrint::ColumnsPerPage() : CountColumnsOnFirstPage();
    // The test above has made sure that the first block fits, so blocks ends up at least 1.
    int blocks = 0;
    for (int i = 1; i <= mdlDeclare::OuterFactorDf; ++i)
        if (x[blockEnd(i)] <= PageColumnsUpTo)
            ++blocks;
    // Turns the block count back into columns by counting the edges up to the end of the last
    // block that fits. Zero-width columns directly after it share that edge and are counted too.
    const float last = x[blockEnd(blocks)];
    return static_cast<int>(
        std::count_if(x.begin() + 1, x.end(), [last](float edge) { return edge <= last; }));
}

// Returns the number of pages before the last one, so the whole print takes one page more. k is
// the column count of the first page including column 0, so each page moves on by k - 1 columns.
// With 25 equal columns and k = 10 the estimate is 2, and 25 - 9 × 2 = 7 columns are left for the
// last page.
int frm5DBf::pageCount(int k) {
    platform::Grid &table = *grid();
    const int cols = printedColumns(table);
    // A first page must carry a data column, or no page would ever move on.
    k = std::clamp(k, 2, std::max(cols, 2));
    double firstWidth = 0, total = 0;
    for (int i = 0; i < cols; ++i) {
        total += table.ColWidth(i);
        if (i < k)
            firstWidth += table.ColWidth(i);
    }
    // A first estimate by width; a first page without width gives 0 instead of a division by zero.
    // The estimate falls short when column 0 is wide. Take 5000 followed by 39 columns of 1000,
    // with k = 11: 44000 / 15000 gives 2, but 40 - 20 = 20 columns are too many for the last page,
    // so the loop raises it to 3.
    int d = firstWidth >= 1 ? static_cast<int>(total) / static_cast<int>(firstWidth) : 0;
    while (cols - (k - 1) * d > k)
        ++d;
    return d;
}

// Page count for a grid without outer levels; HiRiTuS is its counterpart for whole blocks.
// Printing and preview both choose between them by OuterFactorDf, which keeps their page breaks
// alike.
int frm5DBf::HiRiTu() {
    return pageCount(basKRBnRui::MultiValueMode ? basKR5DBfPrint::ColumnsPerPage()
                                                : CountColumnsOnFirstPage());
}

int frm5DBf::HiRiTuS() {
    return pageCount(CountColumnsOnFirstPageGrouped());
}

// Prints the full width on a single page through the first-page routines. In multi-value mode cols
// - 1 leaves out the blank last column.
void frm5DBf::PrintDataGridOnePage(platform::PrintTarget &target, double ratio) {
    const int cols = grid()->Cols();
    if (basKRBnRui::MultiValueMode)
        basKR5DBfPrint::PrintClassifiedDataFirstPage(cols - 1, target, ratio);
    else if (mdlDeclare::OuterFactorDf < 1)
        bas5BfPrt::PrintDataGridFirstPage(cols, target, ratio);
    else
        bas5BfPrt::PrintDataGridFirstPageGrouped(cols, target, ratio);
}

// Chooses paper and page division by the printed width: one page either way up, one landscape
// page, or several landscape pages. When printing, it draws on target with the ratio passed in.
// For the preview it sizes Picture1, computes PreviewRatio afresh and ignores that ratio.
platform::PrintResult frm5DBf::Smartprint(platform::PrintTarget &target, double ratio) {
    platform::PrinterTarget &printer = platform::currentPrinterTarget();
    const bool printing = bas5BfPrt::PrintTarget == bas5BfPrt::ToPrinter;
    platform::Grid &table = *grid();
    const bool multi = basKRBnRui::MultiValueMode;
    const int cols = printedColumns(table);
    // At least 2, the same lower bound pageCount uses; with 1 the step of m - 1 columns would be
    // zero and each following range empty.
    const int n0 =
        std::max(multi ? basKR5DBfPrint::ColumnsPerPage() : CountColumnsOnFirstPage(), 2);
    const float width = gridWidth(table);

    if (width <= PortraitWidthLimit) {
        if (printing) {
            printer.setOrientation(static_cast<platform::Orientation>(YosiMuki));
            PrintDataGridOnePage(target, ratio);
        } else {
            Command5->setEnabled(true);
            // 5657 / 4000 is about 1.414, the ratio of an A4 sheet's sides (297 : 210).
            platform::setWidthTwips(Picture1, YosiMuki == 1 ? 4000 : 5657);
            platform::setHeightTwips(Picture1, YosiMuki == 1 ? 5657 : 4000);
            Picture1->show();
            PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
            PrintDataGridOnePage(target, PreviewRatio);
        }
    } else if (width <= LandscapeWidthLimit) {
        // The forced orientation stays in YosiMuki afterwards, so a narrower grid shown later
        // starts in landscape until Command5 turns it.
        YosiMuki = 2;
        Command5->setEnabled(false);
        if (printing) {
            printer.setOrientation(platform::Orientation::Landscape);
            PrintDataGridOnePage(target, ratio);
        } else {
            // Both sides of a landscape page: the set-up before this one may have shrunk the
            // picture to the little it had while hidden, and a picture keeps its page's shape.
            platform::setHeightTwips(Picture1, 4000);
            // 297 / 210 × 4000 comes to about 5657, the long side used for the narrow grid as
            // well.
            platform::setWidthTwips(Picture1, 297.0 / 210 * 4000);
            Picture1->show();
            PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
            PrintDataGridOnePage(target, PreviewRatio);
        }
    } else {
        YosiMuki = 2;
        Command5->setEnabled(false);
        platform::setHeightTwips(Picture1, 4000);
        platform::setWidthTwips(Picture1, 297.0 / 210 * 4000);
        if (printing)
            printer.setOrientation(platform::Orientation::Landscape);
        else
            Picture1->show();
        PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
        if (printing) {
            // The pages follow on the target the first page went to.
            const auto nextPage = [&] {
                target.newPage();
                target.setOrientation(static_cast<platform::Orientation>(YosiMuki));
            };
            const bool grouped = mdlDeclare::OuterFactorDf >= 1;
            // With outer levels the page ends at a block boundary. HiRiTuS below starts from the
            // same column count, and the two must stay in step, or columns would be lost or
            // printed twice.
            const int m = grouped ? std::max(CountColumnsOnFirstPageGrouped(), 2) : n0;
            const auto firstPage = multi     ? basKR5DBfPrint::PrintClassifiedDataFirstPage
                                   : grouped ? bas5BfPrt::PrintDataGridFirstPageGrouped
                                             : bas5BfPrt::PrintDataGridFirstPage;
            using RangePrinter = std::function<void(int, int, platform::PrintTarget &, double)>;
            // Gives the three routines one signature so that a single loop serves them all. The
            // multi-value routine takes an extra third argument, which the lambda fills with 0.
            const RangePrinter range =
                multi     ? RangePrinter([](int a, int b, platform::PrintTarget &t, double r) {
                    basKR5DBfPrint::PrintClassifiedDataNextPage(a, b, 0, t, r);
                })
                : grouped ? RangePrinter(bas5BfPrt::PrintDataGridColumnRangeGrouped)
                          : RangePrinter(bas5BfPrt::PrintDataGridColumnRange);
            firstPage(m, target, ratio);
            const int P = grouped ? HiRiTuS() : HiRiTu();
            // Each range starts at the number where the one before ended. With m = 10, P = 2 and
            // 25 columns, the first page takes 10 columns, page 2 gets 10 to 19 and the last page
            // 19 to 25. With P = 1 the loop is skipped.
            for (int h = 2; h <= P; ++h) {
                nextPage();
                range((h - 1) * (m - 1) + 1, h * (m - 1) + 1, target, ratio);
            }
            nextPage();
            // Runs to cols, which printedColumns has already reduced by the blank column in
            // multi-value mode.
            range(P * (m - 1) + 1, cols, target, ratio);
        } else {
            // The preview shows one page at a time: the page timer draws them.
            Command4->setEnabled(true);
            // The first tick draws the page after PreviewPageNo, or the same page again if a
            // position list has set KeepPreviewPage.
            Timer2->setEnabled(true);
        }
    }
    // Only a real print closes the document and reports its outcome; the preview returns an empty
    // result.
    return printing ? printer.endDoc() : platform::PrintResult{};
}

// --- Preview paging ------------------------------------------------------------------------

void frm5DBf::Timer2_Timer() {
    if (!KeepPreviewPage)
        ++PreviewPageNo;
    Command4->setText(QStringLiteral("ページ%1").arg(PreviewPageNo));
    // The request to stay on a page holds for one tick only.
    KeepPreviewPage = false;
    const int n = PreviewPageNo;
    const bool grouped = mdlDeclare::OuterFactorDf >= 1;
    // Worked out anew at each tick, so paging follows the grid's present widths. P + 1 is the
    // number of the last page.
    const int P = grouped ? HiRiTuS() : HiRiTu();
    if (n == 1) {
        grouped ? PreviewOuterFirstPage() : PreviewDataFirstPage();
    } else if (n >= 2 && n <= P) {
        grouped ? PreviewOuterMiddlePage(n) : PreviewDataMiddlePage(n);
    } else if (n == P + 1) {
        // The two methods count differently: the outer one takes the page number, the other the
        // number of pages before it. Both start at column (n - 1) × (k - 1) + 1.
        grouped ? PreviewOuterLastPage(n) : PreviewDataLastPage(n - 1);
    } else {
        // Past the last page: the next tick starts again from page 1.
        Command4->setText(QStringLiteral("ページ"));
        // Returning here leaves the timer running, so page 1 follows on the next tick without
        // another click.
        PreviewPageNo = 0;
        return;
    }
    // Reached only after a page has been drawn; the preview then waits for Command4 or a redraw.
    Timer2->setEnabled(false);
}

// Pages only exist for grids too wide for a portrait sheet, so the orientation is fixed to
// landscape. The first page takes the full column count k, column 0 included.
void frm5DBf::PreviewDataFirstPage() {
    YosiMuki = 2;
    if (bas5BfPrt::PrintTarget == bas5BfPrt::ToPrinter) {
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Landscape);
    } else {
        platform::setHeightTwips(Picture1, 4000);
        Picture1->show();
    }
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    if (basKRBnRui::MultiValueMode)
        basKR5DBfPrint::PrintClassifiedDataFirstPage(basKR5DBfPrint::ColumnsPerPage(), *Picture1,
                                                     PreviewRatio);
    else
        bas5BfPrt::PrintDataGridFirstPage(CountColumnsOnFirstPage(), *Picture1, PreviewRatio);
}

void frm5DBf::PreviewDataMiddlePage(int n) {
    platform::setHeightTwips(Picture1, 4000);
    Picture1->show();
    // Clears the page shown before, which would otherwise remain under the new one.
    Picture1->cls();
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    if (basKRBnRui::MultiValueMode) {
        const int k = basKR5DBfPrint::ColumnsPerPage();
        basKR5DBfPrint::PrintClassifiedDataNextPage((n - 1) * (k - 1) + 1, n * (k - 1) + 1, n,
                                                    *Picture1, PreviewRatio);
        return;
    }
    // k includes column 0, so a page brings k - 1 new columns. With k = 10, page 3 runs from 19 to
    // 28, and page 4 starts at 28.
    const int k = CountColumnsOnFirstPage();
    bas5BfPrt::PrintDataGridColumnRange((n - 1) * (k - 1) + 1, n * (k - 1) + 1, *Picture1,
                                        PreviewRatio);
}

// m is the number of pages already shown, not this page's number, which is why m + 1 is handed on
// in multi-value mode. With m = 2, k = 10 and 25 columns the range is 19 to 25.
void frm5DBf::PreviewDataLastPage(int m) {
    platform::setHeightTwips(Picture1, 4000);
    Picture1->show();
    Picture1->cls();
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    if (basKRBnRui::MultiValueMode) {
        const int k = basKR5DBfPrint::ColumnsPerPage();
        basKR5DBfPrint::PrintClassifiedDataNextPage(m * (k - 1) + 1, grid()->Cols() - 1, m + 1,
                                                    *Picture1, PreviewRatio);
        return;
    }
    const int k = CountColumnsOnFirstPage();
    bas5BfPrt::PrintDataGridColumnRange(m * (k - 1) + 1, grid()->Cols(), *Picture1, PreviewRatio);
}

// Counterpart of PreviewDataFirstPage for a grid with outer levels: the column count comes from
// whole blocks, and multi-value mode uses that count too instead of ColumnsPerPage.
void frm5DBf::PreviewOuterFirstPage() {
    YosiMuki = 2;
    if (bas5BfPrt::PrintTarget == bas5BfPrt::ToPrinter) {
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Landscape);
    } else {
        platform::setHeightTwips(Picture1, 4000);
        Picture1->show();
    }
    Picture1->cls();
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    if (basKRBnRui::MultiValueMode)
        basKR5DBfPrint::PrintClassifiedDataFirstPage(CountColumnsOnFirstPageGrouped(), *Picture1,
                                                     PreviewRatio);
    else
        bas5BfPrt::PrintDataGridFirstPageGrouped(CountColumnsOnFirstPageGrouped(), *Picture1,
                                                 PreviewRatio);
}

void frm5DBf::PreviewOuterMiddlePage(int n) {
    platform::setHeightTwips(Picture1, 4000);
    Picture1->show();
    Picture1->cls();
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    // As long as whole blocks fit, k - 1 is a multiple of the block width and each page starts
    // with a new block. With blocks of 4 and k = 13, page 2 runs from 13 to 25.
    const int k = CountColumnsOnFirstPageGrouped();
    if (basKRBnRui::MultiValueMode)
        basKR5DBfPrint::PrintClassifiedDataNextPage((n - 1) * (k - 1) + 1, n * (k - 1) + 1, 0,
                                                    *Picture1, PreviewRatio);
    else
        bas5BfPrt::PrintDataGridColumnRangeGrouped((n - 1) * (k - 1) + 1, n * (k - 1) + 1,
                                                   *Picture1, PreviewRatio);
}

// Here n is the page's own number, unlike in PreviewDataLastPage. The range ends with the grid,
// less the blank column in multi-value mode, so this page may hold fewer blocks than the others.
void frm5DBf::PreviewOuterLastPage(int n) {
    platform::setHeightTwips(Picture1, 4000);
    Picture1->show();
    Picture1->cls();
    PreviewRatio = bas5BfPrt::SetupPreviewTwips(*Picture1, *this);
    const int k = CountColumnsOnFirstPageGrouped();
    if (basKRBnRui::MultiValueMode)
        basKR5DBfPrint::PrintClassifiedDataNextPage((n - 1) * (k - 1) + 1, grid()->Cols() - 1, 0,
                                                    *Picture1, PreviewRatio);
    else
        bas5BfPrt::PrintDataGridColumnRangeGrouped((n - 1) * (k - 1) + 1, grid()->Cols(), *Picture1,
                                                   PreviewRatio);
}
