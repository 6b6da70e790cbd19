// The term grids (the picked terms of the new and old levels) and the estimate grids beside
// them: their layouts by class count and outer factor, the outer level of the old levels, the
// clicks that clear terms or recompute an estimate, and their coupled scrolling.

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRKoteiHei.h"
#include "multivalue/basKRShinR.h"
#include "platform/AppInfo.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "shell/basCmdBack.h"
#include "shell/mdlColor.h"
#include "shell/mdlDeclare.h"

#include <QSet>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int TermGridCols = 50;
// The estimate grids' width as designed: both columns and the vertical scroll bar.
constexpr double DesignedEstimateWidth = 2760;
constexpr double RowHeight = 300;
// The label columns start narrow: the grids fit every column to its texts, so each label column
// is as wide as its labels and leaves the rest of the grid's width to the terms.
constexpr double LabelColumnStart = 300;
// Estimate rows a term or estimate grid shows below its header: every row the design writes,
// and at least three, which show a class or outer-level block's pattern; beyond eight the rows
// scroll, so the level-mean grid above keeps its room. A row cut in half reads as a grid
// holding less than it does: the rows shown are whole.
constexpr int FewestShownRows = 3;
constexpr int MostShownRows = 8;

// The height of a grid showing its header row and `rows` rows of 300 twips whole, inside its
// frame and above its horizontal scroll bar when it has one.
double wholeRowsHeight(const platform::Grid &grid, int rows, bool horizontalBar) {
    using platform::TwipsPerPixel;
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return (1 + rows) * RowHeight + 2 * grid.frameWidth() * TwipsPerPixel +
           (horizontalBar ? bar * TwipsPerPixel : 0);
}

// The rows a term grid's layout writes: down to the last row with a label (a class group, an
// outer level, or the row caption of the plain layouts).
int writtenRows(const platform::Grid &termGrid) {
    int last = 1;
    for (int r = 1; r < termGrid.Rows(); ++r)
        for (int c = 0; c < termGrid.FixedCols(); ++c)
            if (!termGrid.TextMatrix(r, c).isEmpty())
                last = r;
    return last;
}

int shownRows(const platform::Grid &termGrid) {
    return std::clamp(writtenRows(termGrid), FewestShownRows, MostShownRows);
}

// Class groups of a class table: the classes, or the cumulative classes without the last.
int classGroups() {
    if (basKRBnRui::MultiValueMode)
        return basKRBnRui::ClassGroupCount();
    return mdlDeclare::SimpleClassCount - basDateInput::AccumulationOffset;
}

int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

// The first column of a term grid that holds a term; the columns before it are labels.
int firstTermColumn() {
    const bool classes = mdlDeclare::SimpleClassCount >= 3 || basKRBnRui::MultiValueMode;
    const bool outer = mdlDeclare::OuterFactorDf > 0;
    if (classes && outer)
        return 3;
    if (classes || outer)
        return 2;
    return 1;
}

// A term that came from a click on the level-mean grid carries the row's label as it is;
// compensating and mean columns begin with "-" or carry a coefficient and an asterisk.
bool isPickedTerm(const QString &header) {
    return !header.isEmpty() && !header.startsWith(QLatin1Char('-')) &&
           !header.contains(QLatin1Char('*'));
}

} // namespace

// --- Sizes and layouts -------------------------------------------------------------------

void frm7KandS::SizeNewTermGrids() {
    const int rows = classGroups() * outerLevels() + mdlDeclare::OuterFactorDf + 2;
    flxGridS->setRows(std::max(rows, 2));
    flxGridS->setCols(TermGridCols);
    flxGridKs->setRows(flxGridS->Rows());
}

void frm7KandS::SizeOldTermGrids() {
    const int rows = classGroups() + mdlDeclare::OuterFactorDf + 2;
    flxGridR->setRows(std::max(rows, 2));
    flxGridR->setCols(TermGridCols);
    flxGridKr->setRows(flxGridR->Rows());
}

// The term grids' fifty columns always run past their width, so they carry a horizontal scroll
// bar; the estimate grids' two columns fit and carry none.
double frm7KandS::TermGridHeight(const platform::Grid &termGrid) const {
    return wholeRowsHeight(termGrid, shownRows(termGrid), true);
}

double frm7KandS::EstimateGridHeight(const platform::Grid &termGrid) const {
    return wholeRowsHeight(*flxGridKs, shownRows(termGrid), false);
}

void frm7KandS::LayoutTermAndEstimateGrids() {
    LayoutEstimateGridKs();
    LayoutEstimateGridKr();

    const int k = mdlDeclare::SimpleClassCount;
    const bool outer = mdlDeclare::OuterFactorDf > 0;
    if (k >= 3 || basKRBnRui::MultiValueMode)
        outer ? LayoutTermGridsClassesOuter() : LayoutTermGridsClasses();
    else if (k >= 1)
        outer ? LayoutTermGridsOuter() : LayoutTermGridsPlain();
    // The screen grows by what whole term-grid rows take beyond the designed 1335 twips, so
    // the level-mean grid above them keeps its designed height.
    setHeight(6250 + std::max(0.0, TermGridHeight(*flxGridS) - 1335));
    // Every layout shows whole rows; the screen's arrangement places the grids at these heights.
    platform::setHeightTwips(flxGridS, TermGridHeight(*flxGridS));
    platform::setHeightTwips(flxGridR, TermGridHeight(*flxGridR));
    platform::setHeightTwips(flxGridKs, EstimateGridHeight(*flxGridS));
    platform::setHeightTwips(flxGridKr, EstimateGridHeight(*flxGridR));
}

namespace {

void layoutEstimateGrid(platform::Grid &grid) {
    using platform::Grid;
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHeight(r, RowHeight);
    // The half-width column takes its heading whole ("信頼限界(±)" needs more than the 1100
    // twips its values need).
    grid.setColWidth(0, 1000);
    grid.setColWidth(1, 1400);
    for (int c = 0; c < 2; ++c)
        grid.setFixedAlignment(c, Grid::Align::Center);
    grid.setTextMatrix(0, 0, QStringLiteral("工程平均"));
    grid.setTextMatrix(0, 1, QStringLiteral("信頼限界(±)"));
}

// What every term-grid layout gives both grids: row heights, centred headers and label
// columns, the corner and the row caption. The label columns stay fixed, so the terms scroll
// under them and a click on a label is no click on a term.
void layoutTermGrid(platform::Grid &grid, const QString &rowCaption, int labelColumns) {
    using platform::Grid;
    grid.setFixedCols(labelColumns);
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHeight(r, RowHeight);
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, Grid::Align::Center);
    for (int c = 0; c < labelColumns; ++c) {
        grid.setColWidth(c, LabelColumnStart);
        grid.setColAlignment(c, Grid::Align::Center);
    }
    grid.setTextMatrix(0, 0, QStringLiteral("新旧の別"));
    grid.setTextMatrix(1, 0, rowCaption);
}

} // namespace

void frm7KandS::LayoutEstimateGridKs() {
    layoutEstimateGrid(*flxGridKs);
    PlaceEstimateGrids();
}

void frm7KandS::LayoutEstimateGridKr() {
    layoutEstimateGrid(*flxGridKr);
    PlaceEstimateGrids();
}

// The estimate grids keep the right edge they were built with and show both their columns
// whole beside their vertical scroll bar: where an estimate or a half-width widens a column
// past the designed width, they grow to the left and the term grids give up that width.
void frm7KandS::PlaceEstimateGrids() {
    using namespace platform;
    if (!flxGridKs || !flxGridKr || !flxGridS || !flxGridR)
        return;
    const double right = leftTwips(flxGridKs) + widthTwips(flxGridKs);
    double width = DesignedEstimateWidth;
    for (const Grid *estimate : {flxGridKs.data(), flxGridKr.data()}) {
        const int bar =
            estimate->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, estimate);
        double columns = 0;
        for (int c = 0; c < estimate->Cols(); ++c)
            columns += estimate->ColWidth(c);
        width = std::max(width, columns + (bar + 2 * estimate->frameWidth()) * TwipsPerPixel);
    }
    for (QWidget *estimate :
         {static_cast<QWidget *>(flxGridKs), static_cast<QWidget *>(flxGridKr)}) {
        setLeftTwips(estimate, right - width);
        setWidthTwips(estimate, width);
    }
    for (QWidget *term : {static_cast<QWidget *>(flxGridS), static_cast<QWidget *>(flxGridR)})
        setWidthTwips(term, right - width - leftTwips(term));
}

void frm7KandS::LayoutTermGridsClassesOuter() {
    platform::Grid &s = *flxGridS;
    platform::Grid &r = *flxGridR;
    layoutTermGrid(s, QStringLiteral("新水準"), 3);
    layoutTermGrid(r, QStringLiteral("旧水準"), 3);
    for (platform::Grid *grid : {&s, &r}) {
        grid->setTextMatrix(0, 1, QStringLiteral("Ｒ"));
        grid->setTextMatrix(0, 2, QStringLiteral("組"));
    }
    const int g = classGroups();
    for (int i = 1; i <= outerLevels(); ++i) {
        s.setTextMatrix(1 + (i - 1) * g, 1, QStringLiteral("Ｒ%1").arg(i));
        for (int j = 1; j <= g; ++j)
            s.setTextMatrix(j + (i - 1) * g, 2, QStringLiteral("%1組").arg(j));
    }
    for (int j = 1; j <= g; ++j)
        r.setTextMatrix(j, 2, QStringLiteral("%1組").arg(j));
}

void frm7KandS::LayoutTermGridsClasses() {
    layoutTermGrid(*flxGridS, QStringLiteral("新水準"), 2);
    layoutTermGrid(*flxGridR, QStringLiteral("旧水準"), 2);
    for (platform::Grid *grid : {flxGridS.data(), flxGridR.data()}) {
        grid->setTextMatrix(0, 1, QStringLiteral("組"));
        for (int j = 1; j <= classGroups(); ++j)
            grid->setTextMatrix(j, 1, QStringLiteral("%1組").arg(j));
    }
}

void frm7KandS::LayoutTermGridsOuter() {
    flxGridS->setRows(mdlDeclare::OuterFactorDf + 2);
    layoutTermGrid(*flxGridS, QStringLiteral("新水準"), 2);
    layoutTermGrid(*flxGridR, QStringLiteral("旧水準"), 2);
    flxGridS->setTextMatrix(0, 1, QStringLiteral("Ｒ"));
    for (int i = 1; i <= outerLevels(); ++i)
        flxGridS->setTextMatrix(i, 1, QStringLiteral("Ｒ%1").arg(i));
    flxGridR->setTextMatrix(0, 1, QStringLiteral("Ｒ"));
    flxGridR->setTextMatrix(1, 1, QStringLiteral("Ｒ１"));

    flxGridKs->setRows(flxGridS->Rows());
    flxGridKr->setRows(flxGridR->Rows());
    LayoutEstimateGridKs();
    LayoutEstimateGridKr();
}

void frm7KandS::LayoutTermGridsPlain() {
    layoutTermGrid(*flxGridS, QStringLiteral("新水準"), 1);
    layoutTermGrid(*flxGridR, QStringLiteral("旧水準"), 1);
}

// --- The outer level of the old levels ----------------------------------------------------

namespace {

// The outer level a caption "R" followed by digits names, 0 for any other caption.
int outerLevelOfCaption(const QString &caption) {
    if (!caption.startsWith(QLatin1Char('R')))
        return 0;
    bool ok = false;
    const int level = caption.mid(1).toInt(&ok);
    return ok ? level : 0;
}

} // namespace

void frm7KandS::cmdRsentaku_Click() {
    basCmdBack::TakeEvaluationUndoStep();
    // The button shows the level in use; an undo may have put back an earlier caption, and the
    // next choice follows what the user sees.
    OuterLevelCounter = outerLevelOfCaption(cmdRsentaku->text());
    int n = OuterLevelCounter + 1;
    if (n > mdlDeclare::OuterFactorDf + 1)
        n = 1;
    OuterLevelCounter = n;
    const QString caption = QStringLiteral("R%1").arg(n);
    cmdRsentaku->setText(caption);
    flxGridR->setTextMatrix(1, 1, caption);

    flxGridR->show();
    flxGridKr->show();
    ArrangeGrids();
    mdlDeclare::SelectedOuterLevel = n;

    Command4->setEnabled(true);
    Command2->setEnabled(false);
    if (basGandS2::CompositeFactorFlag)
        Command5->setEnabled(true);
    mdlColor::ColorEvaluationButtons();
}

// --- Clicks on the term grids -------------------------------------------------------------

void frm7KandS::flxGridS_Click() {
    ClearTermColumnsFrom(*flxGridS, *flxGridKs, 1);
}

void frm7KandS::flxGridR_Click() {
    ClearTermColumnsFrom(*flxGridR, *flxGridKr, 2);
}

namespace {

// The labels of the level the nested stepping is on: their stars were set by the step, not by a
// term, so clearing terms leaves them.
QSet<QString> steppedLevelLabels(const QString &caption) {
    if (caption == QStringLiteral("始めます") || caption == QStringLiteral("Total") ||
        caption.startsWith(QStringLiteral("旧")) || caption.isEmpty())
        return {};
    if (caption.startsWith(QLatin1Char('R')))
        return {QStringLiteral("R1") + caption.mid(1, 2), caption.mid(1, 2)};
    return {caption.left(2)};
}

} // namespace

// A click on a term empties its column and every column to its right, headers included. What
// those terms made goes with them: the estimates, which no longer follow from the grid, and the
// stars of the level-mark grid that no remaining term accounts for. The clearing is an editing
// step of its own and can be undone; a click on columns that hold nothing changes nothing.
void frm7KandS::ClearTermColumnsFrom(platform::Grid &termGrid, platform::Grid &estimateGrid,
                                     int starColumn) {
    const int from = std::max(termGrid.Col(), firstTermColumn());
    bool anything = false;
    for (int r = 0; r < termGrid.Rows() && !anything; ++r)
        for (int c = from; c < termGrid.Cols() && !anything; ++c)
            anything = !termGrid.TextMatrix(r, c).isEmpty();
    if (!anything)
        return;
    basCmdBack::TakeEvaluationUndoStep();

    QSet<QString> kept;
    for (int c = firstTermColumn(); c < from; ++c)
        if (const QString header = termGrid.TextMatrix(0, c); isPickedTerm(header))
            for (const QString &label : mdlProTect::InteractionComponentLabels(header))
                kept.insert(label);
    kept.unite(steppedLevelLabels(Command5->text()));
    QSet<QString> dropped;
    for (int c = from; c < termGrid.Cols(); ++c)
        if (const QString header = termGrid.TextMatrix(0, c); isPickedTerm(header))
            for (const QString &label : mdlProTect::InteractionComponentLabels(header))
                if (!kept.contains(label))
                    dropped.insert(label);

    for (int r = 0; r < termGrid.Rows(); ++r)
        for (int c = from; c < termGrid.Cols(); ++c)
            termGrid.setTextMatrix(r, c, QString());
    for (int r = 1; r < estimateGrid.Rows(); ++r)
        for (int c = 0; c < estimateGrid.Cols(); ++c)
            estimateGrid.setTextMatrix(r, c, QString());
    const int rows = std::min(flxGrid->Rows(), flxGridKomeH->Rows());
    for (int r = 1; r < rows; ++r)
        if (dropped.contains(flxGrid->TextMatrix(r, 0)))
            flxGridKomeH->setTextMatrix(r, starColumn, QString());
}

// --- Clicks on the estimate grids ---------------------------------------------------------

// A click on an estimate recomputes it from the terms as they stand (after terms were cleared,
// or after a file was read). The tick of "旧水準と比較" chooses the levels the arithmetic works
// on, so it is set to match first; a change of it runs its click behaviour.
// A refused estimate or limit takes the way on with it: no "次へ" past a figure not shown.
void frm7KandS::flxGridKs_Click() {
    RecomputeClickedEstimate(false);
}

void frm7KandS::flxGridKr_Click() {
    RecomputeClickedEstimate(true);
}

void frm7KandS::RecomputeClickedEstimate(bool oldLevels) {
    Check1->setChecked(oldLevels);
    platform::Grid &estimates = oldLevels ? *flxGridKr : *flxGridKs;
    bool shown;
    if (basKRBnRui::MultiValueMode)
        shown = (oldLevels ? basKRKoteiHei::ComputeOldLevelProcessAverage()
                           : basKRKoteiHei::ComputeNewLevelProcessAverage()) &&
                basKRShinR::ComputeProcessAverageLimits(estimates);
    else
        shown = (oldLevels ? mdlKoteiHei::ComputeOldLevelProcessAverage()
                           : mdlKoteiHei::ComputeNewLevelProcessAverage()) &&
                mdlShinraiGen::FillConfidenceColumn(estimates);
    if (!shown)
        Command1->setEnabled(false);
}

// --- Coupled scrolling --------------------------------------------------------------------

void frm7KandS::flxGridS_Scroll() {
    flxGridKs->setTopRow(flxGridS->TopRow());
}

void frm7KandS::flxGridKs_Scroll() {
    flxGridS->setTopRow(flxGridKs->TopRow());
}

void frm7KandS::flxGridR_Scroll() {
    flxGridKr->setTopRow(flxGridR->TopRow());
}

void frm7KandS::flxGridKr_Scroll() {
    flxGridR->setTopRow(flxGridKr->TopRow());
}
