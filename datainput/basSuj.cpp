/*
 * Sizes the level-values screen and fills its grid, in which each row is a factor and each column
 * one of its levels. BuildLevelGrid takes the level count from the array through ColumnLevelCount,
 * shapes the grid, then fills in the factors, hides rows without a symbol and adds blank rows.
 * That order matters: hiding looks at the symbols just written, and the blank rows make up for
 * HiddenRowCount. LevelGridRows and LevelGridCols, set by the build, also limit what the snapshot
 * functions copy, so before a build they copy nothing.
 */
#include "datainput/basSuj.h"

#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/SelectLinearGraph.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "platform/AppInfo.h"
#include "platform/Cp932.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"
#include "shell/bascmdKakutei.h"
#include "shell/mdlDeclare.h"

#include <QGroupBox>

#include <algorithm>
#include <cstdint>

namespace basSuj {

int LevelGridRows = 0;
int LevelGridCols = 0;
LevelGridTable LevelGridSnapshot;
int HiddenRowCount = 0;

namespace {

constexpr double RowHeight = 270;
constexpr double SymbolColumnWidth = 850; // 1.5 cm

platform::Grid &grid() {
    return *frm2SujHyoki::instance().SujFlxGrid;
}

// The width of columns 1 onward for the largest level count: wide while the levels fit beside
// the names, narrower as they grow; beyond nine levels the widths are left as they are.
std::optional<double> levelColumnWidth(int levels) {
    if (levels <= 4)
        return 2835; // 5 cm
    if (levels <= 8)
        return 1418; // 2.5 cm
    if (levels == 9)
        return 1134; // 2 cm
    return std::nullopt;
}

// An absent form, an absent grid or an index past the table's end gives an empty text, which later
// leaves the row without a symbol and so hidden. Negative indexes are not tested; callers pass
// constants or loop values from 1 up.
QString factorTableText(LinearGraphForm *graph, int row, int col) {
    if (!graph || !graph->fGrid || row >= graph->fGrid->Rows() || col >= graph->fGrid->Cols())
        return QString();
    return graph->fGrid->TextMatrix(row, col);
}

} // namespace

void LayoutLevelScreen() {
    frm2SujHyoki &screen = frm2SujHyoki::instance();
    const QSize display = platform::screenSizeTwips();
    screen.move(display.width() / 2.0 - 10000 / 2.0, display.height() / 2.0 - 6250 / 2.0, 10000,
                6250);
    // The frame starts 80 twips above the toolbar's lower edge, and the height gets the same 80
    // back so that the frame's bottom stays where it was.
    platform::setGeometryTwips(screen.Frame1, 50,
                               platform::topTwips(screen.Toolbar2) +
                                   platform::heightTwips(screen.Toolbar2) - 80,
                               screen.width() - 200,
                               screen.height() - 805 - platform::heightTwips(screen.Toolbar2) -
                                   platform::heightTwips(screen.StatusBar1) + 80);
    const double frameWidth = platform::widthTwips(screen.Frame1);
    const double frameHeight = platform::heightTwips(screen.Frame1);
    platform::moveTwips(screen.LabelJmei, (frameWidth - platform::widthTwips(screen.LabelJmei)) / 2,
                        150);
    const double labelBottom =
        platform::topTwips(screen.LabelJmei) + platform::heightTwips(screen.LabelJmei);
    // The grid takes what is left under the name label, with 50 twips free on either side and 100
    // below.
    platform::setGeometryTwips(screen.SujFlxGrid, 50, labelBottom, frameWidth - 100,
                               frameHeight - (labelBottom + 100));
    basAll::PlaceGridHelpLabel(screen);
}

int ColumnLevelCount(int index) {
    frm3Ck &array = frm3Ck::instance();
    // The caption counts from 1 and the matrix from 0: a label reading "3" selects column 2. A
    // caption without a number gives -1, which the range test below turns into a count of 1.
    const int column =
        static_cast<int>(platform::parseLeadingNumber(array.Label1[index]->text())) - 1;
    // The matrix is captured anew on each call, so the count follows the array as it stands and
    // not an earlier capture.
    basCyk8::CaptureLevelMatrix();
    double highest = 0;
    if (column >= 0 && column < 7)
        for (int r = 0; r < 8; ++r)
            highest = std::max(highest, platform::parseLeadingNumber(
                                            basCyk8::CellText(basCyk8::LevelMatrix[r][column])));
    // The highest code is taken as the count: codes 1, 2 and 3 give 3 levels. The cap at
    // HighestLevelCode keeps a stray large number from producing a huge grid.
    const std::int64_t levels = platform::roundHalfEven(highest);
    return levels > 0 ? static_cast<int>(std::min<std::int64_t>(levels, basCyk8::HighestLevelCode))
                      : 1;
}

void BuildLevelGrid() {
    frm2SujHyoki &screen = frm2SujHyoki::instance();
    platform::Grid &g = grid();

    int levels = 1;
    for (int c = 0; c < 7; ++c)
        levels = std::max(levels, ColumnLevelCount(c));

    LevelGridRows = mdlDeclare::OuterFactorDf >= 1 ? 12 : 11;
    // The three extra columns are symbol, name and remarks. With 3 levels there are 6 columns:
    // levels in 2 to 4, remarks in 5.
    LevelGridCols = levels + 3;
    g.setRows(LevelGridRows);
    g.setCols(LevelGridCols);
    // Resetting every height also brings back rows that an earlier build had hidden with height 0.
    for (int r = 0; r < g.Rows(); ++r)
        g.setRowHeight(r, RowHeight);

    if (const std::optional<double> width = levelColumnWidth(levels))
        for (int c = 1; c < g.Cols(); ++c)
            g.setColWidth(c, *width);
    g.setColWidth(0, SymbolColumnWidth);

    // A grid wider than its columns shrinks to them and is centred; a narrower one keeps its
    // width and scrolls. It never grows again while the screen stays loaded.
    double total = 0;
    for (int c = 0; c < g.Cols(); ++c)
        total += g.ColWidth(c);
    if (platform::widthTwips(&g) >= total) {
        platform::setWidthTwips(&g, total);
        platform::setLeftTwips(&g, screen.width() / 2 - platform::widthTwips(&g) / 2);
    }

    g.setFixedRows(1);
    g.setFixedCols(2);
    for (int c = 0; c < g.Cols(); ++c) {
        g.setColAlignment(c, c < 2 ? platform::Grid::Align::Center : platform::Grid::Align::Left);
        g.setFixedAlignment(c, platform::Grid::Align::Center);
    }

    g.setTextMatrix(0, 0, QStringLiteral("記号"));
    g.setTextMatrix(0, 1, QStringLiteral("因子名"));
    for (int k = 1; k <= levels; ++k)
        g.setTextMatrix(0, k + 1, QString::number(k) + QStringLiteral("水準"));
    g.setTextMatrix(0, levels + 2, QStringLiteral("適用"));

    FillLevelGridFactors();
    // Only rows 1 to 7, the array columns, may be hidden; row 8 stays visible even without an
    // outer factor.
    HideEmptyLevelRows(7);
    ExtendLevelGridRows();
}

void FillLevelGridFactors() {
    platform::Grid &g = grid();
    basL8Only::SelectLinearGraphForm();
    LinearGraphForm *graph = basL8Only::LinearGraphForm;
    if (graph)
        graph->Load();
    for (int r = 1; r <= 7; ++r) {
        g.setTextMatrix(r, 0, factorTableText(graph, r, 1));
        g.setTextMatrix(r, 1, factorTableText(graph, r, 2));
    }
    // Captions of exactly five characters are handed over as composite entries. This comes after
    // the plain symbols and names are in, so whatever it writes to the grid is not overwritten by
    // them.
    if (graph)
        for (int c = 0; c < 7; ++c)
            if (graph->Text1[c]->text().size() == 5)
                basGandS2::CopyCompositeToLevelGrid(*graph, c, g);
    // Both cells are written in either case, so an "R" from an earlier build disappears once there
    // is no outer factor.
    const bool outer = mdlDeclare::OuterFactorDf != 0;
    g.setTextMatrix(8, 0, outer ? QStringLiteral("R") : QString());
    g.setTextMatrix(8, 1, outer ? factorTableText(graph, 8, 2) : QString());
}

// Hiding means height 0: the row keeps its index and its texts. The symbol alone decides; a name
// without a symbol does not keep the row visible. The count restarts at zero because
// ExtendLevelGridRows adds it to the row total.
void HideEmptyLevelRows(int lastRow) {
    platform::Grid &g = grid();
    HiddenRowCount = 0;
    for (int r = 1; r <= lastRow && r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 0).isEmpty()) {
            g.setRowHeight(r, 0);
            ++HiddenRowCount;
        }
    }
}

void ExtendLevelGridRows() {
    platform::Grid &g = grid();
    const int rows = g.Rows();
    // Row 0 is the measure because it is never hidden. Its height must be above zero, or the loop
    // below would not end.
    const double h = g.RowHeight(0);
    const double visible = platform::heightTwips(&g);
    int k = 0;
    // For 11 rows of 270 in a height of 3500, k stops at 3, since 13 rows reach 3510. The grid
    // then gets 14 rows, or 16 if two are hidden. When the rows already fill the height, k stays 0
    // and only the hidden ones are made up for.
    if (visible > rows * h) {
        k = 1;
        while ((rows + k - 1) * h < visible)
            ++k;
    }
    // Enough blank rows to fill the visible area, one more, and one for every hidden row.
    g.setRows(rows + k + HiddenRowCount);
    for (int r = rows; r < g.Rows(); ++r)
        g.setRowHeight(r, RowHeight);
}

// Columns 0 and 1 are left out because the build refills them from the linear graph. The limits
// are the built size, the present grid and the table's 51, whichever is smallest; the blank rows
// added at the bottom are therefore not saved, and entries outside the limits keep their earlier
// texts.
void SaveLevelGridSnapshot() {
    platform::Grid &g = grid();
    for (int i = 0; i < std::min({LevelGridRows, g.Rows(), 51}); ++i)
        for (int j = 2; j < std::min({LevelGridCols, g.Cols(), 51}); ++j)
            LevelGridSnapshot[i][j] = g.TextMatrix(i, j);
}

// The grid must already have its size, since this only writes into existing cells and never adds
// rows or columns.
void RestoreLevelGridSnapshot() {
    platform::Grid &g = grid();
    for (int i = 0; i < std::min({LevelGridRows, g.Rows(), 51}); ++i)
        for (int j = 2; j < std::min({LevelGridCols, g.Cols(), 51}); ++j)
            g.setTextMatrix(i, j, LevelGridSnapshot[i][j]);
}

platform::ItemName LevelValueName(int row, int col) {
    const platform::Grid &g = grid();
    if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols())
        return {};
    // A row is named by its factor's symbol and name, a row without one by its number.
    const QString symbol = g.TextMatrix(row, 0);
    const QString name = g.TextMatrix(row, 1);
    QString rowName = QStringLiteral("%1 行目の").arg(row);
    if (row == 0)
        rowName = QStringLiteral("見出しの");
    else if (!symbol.isEmpty())
        rowName = name.isEmpty() ? QStringLiteral("因子 %1 の").arg(symbol)
                                 : QStringLiteral("因子 %1（%2）の").arg(symbol, name);
    // The column part is the heading itself: column 3 in the row of factor A ends in "2水準",
    // because level k stands in column k + 1.
    return {rowName + u' ' + g.TextMatrix(0, col), {}};
}

void ConfirmLevelValues(platform::Form &screen) {
    bascmdKakutei::ConfirmDone(screen);
}

void AdvanceToDataInput(platform::Form &current, platform::Form &next) {
    // Cleared before the move, so the flag is already false while the next step opens.
    basCmdBack::AnalysisMode = false;
    bascmdKakutei::GoNextStep(current, next);
}

} // namespace basSuj
