// The multi-value data: the settings of the path, the class arrays read from the data grid, the
// class totals, the layout of the data input screen's grid and its caption boxes.

#include "multivalue/basKRBnRui.h"

#include "datainput/basDateInput.h"
#include "datainput/frm5DBf.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QFont>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace basKRBnRui {

bool MultiValueMode = false;
bool MeasuredClassMode = false;
bool MultiMeasuredMode = false;
bool MultiCountedMode = false;
int ClassifiedClassCount = 0;
int SampleCount = 0;
bool UnorderedClasses = false;

ClassTable ClassifiedData;
ClassTable CumulativeData;

int LimitClassCount = 0;
int LimitClassOffset = 0;

namespace {

constexpr int RunRows = 10; // two header rows and the eight runs
constexpr double RowHeight = 360;
constexpr double ColumnWidth = 900;
constexpr double RunColumnWidth = 1100;
// Wider grids scroll sideways inside this width.
constexpr double MaxGridWidth = 9135;
const QString ScreenFace = QStringLiteral("ＭＳ Ｐゴシック");

frm5DBf &screen() {
    return frm5DBf::instance();
}

int samples() {
    return std::max(0, SampleCount);
}

int classes() {
    return std::max(0, ClassifiedClassCount);
}

// A caption box over the part of columns first..last in view, `top` and `height` in twips.
void captionBox(QLineEdit *box, double top, double height, std::int64_t first, std::int64_t last,
                const QString &caption) {
    frm5DBf &s = screen();
    const int cols = s.grid()->Cols();
    if (first >= cols) {
        box->hide();
        return;
    }
    platform::setTopTwips(box, top);
    platform::setHeightTwips(box, height);
    const QFont face = platform::makeFont(ScreenFace, 12);
    if (box->font() != face)
        box->setFont(face);
    if (box->text() != caption)
        box->setText(caption);
    s.PlaceCaptionOverColumns(box, static_cast<int>(first),
                              static_cast<int>(std::min<std::int64_t>(last, cols - 1)));
}

// The mask over the run-number column stays in front of boxes scrolled under it.
void keepMaskInFront() {
    frm5DBf &s = screen();
    if (s.txtMask && s.txtMask->isVisible())
        s.txtMask->raise();
}

} // namespace

// --- The class table -------------------------------------------------------------------------

namespace {

// One count for every table, so that a generation stands for one content wherever it is seen.
std::uint64_t g_tableGenerations = 0;

} // namespace

void ClassTable::redim(int lastOuter, int lastSample, int lastClass, int lastRun) {
    m_generation = ++g_tableGenerations;
    if (lastOuter < 0 || lastSample < 0 || lastClass < 0 || lastRun < 0) {
        m_outer = m_samples = m_classes = m_runs = 0;
        m_values.clear();
        return;
    }
    m_outer = lastOuter + 1;
    m_samples = lastSample + 1;
    m_classes = lastClass + 1;
    m_runs = lastRun + 1;
    m_values.assign(static_cast<std::size_t>(m_outer) * m_samples * m_classes * m_runs, 0.0);
}

void ClassTable::set(int outer, int sample, int c, int run, double v) {
    m_generation = ++g_tableGenerations;
    if (contains(outer, sample, c, run))
        m_values[index(outer, sample, c, run)] = v;
}

// --- Counts ------------------------------------------------------------------------------------

void SyncClassCounts() {
    if (MultiValueMode) {
        LimitClassCount = ClassifiedClassCount;
        LimitClassOffset = MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    } else {
        LimitClassCount = mdlDeclare::SimpleClassCount;
        LimitClassOffset = basDateInput::AccumulationOffset;
    }
}

int OuterLevels() {
    return basDateInput::OuterLevelCount();
}

int ClassOffset() {
    return MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
}

int ClassGroupCount() {
    return std::max(0, classes() - ClassOffset());
}

int WeightedClassCount() {
    if (MeasuredClassMode)
        return std::max(0, ClassifiedClassCount - basDateInput::AccumulationOffset);
    if (MultiMeasuredMode || MultiCountedMode)
        return classes();
    return 0;
}

std::int64_t DataColumnCount() {
    return static_cast<std::int64_t>(classes()) * samples() * OuterLevels();
}

std::int64_t DataColumn(int outer, int sample, int c) {
    return (static_cast<std::int64_t>(outer - 1) * samples() + (sample - 1)) * classes() + c;
}

// --- The grid ----------------------------------------------------------------------------------

void LayoutClassifiedDataGrid() {
    frm5DBf &s = screen();
    platform::Grid &grid = *s.grid();
    grid.show();
    grid.setRows(RunRows);
    grid.setFontSize(12);
    for (int row = 0; row < RunRows; ++row)
        grid.setRowHeight(row, RowHeight);
    double height = RowHeight * RunRows + 100;

    frm4RYN &spec = frm4RYN::instance();
    if (spec.Option3[0]->value())
        basDateInput::RepetitionCount =
            platform::roundToInt32(platform::parseBoxNumber(spec.Text4->text()).value_or(0));
    else if (spec.Option3[1]->value())
        basDateInput::RepetitionCount =
            platform::roundToInt32(platform::parseBoxNumber(spec.Text5->text()).value_or(0));

    // Every column the accepted ranges can ask for fits: 20 classes × 100 samples × 36 outer
    // levels + 2 is 72 002 columns, far inside the grid's reach.
    grid.setCols(static_cast<int>(DataColumnCount() + 2));
    grid.setFixedCols(1);
    grid.setFixedRows(2);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setColWidth(col, ColumnWidth);
    // "実験ＮＯ" in 12 points needs a little more than a class column.
    grid.setColWidth(0, RunColumnWidth);
    for (int row = 1; row < RunRows; ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, QString());
    double fullWidth = 100;
    for (int col = 0; col < grid.Cols(); ++col)
        fullWidth += grid.ColWidth(col);
    // A grid that scrolls sideways keeps room under its last run for the scroll bar.
    if (fullWidth >= MaxGridWidth)
        height += 250;
    platform::setWidthTwips(&grid, std::min(fullWidth, MaxGridWidth));
    platform::setHeightTwips(&grid, height);

    grid.setTextMatrix(1, 0, QStringLiteral("実験ＮＯ"));
    for (int outer = 1; outer <= OuterLevels(); ++outer)
        for (int sample = 1; sample <= samples(); ++sample)
            for (int c = 1; c <= classes(); ++c)
                grid.setTextMatrix(1, static_cast<int>(DataColumn(outer, sample, c)),
                                   QStringLiteral("%1組").arg(c));
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setFixedAlignment(col, platform::Grid::Align::Center);
    grid.setColAlignment(0, platform::Grid::Align::Center);
    for (int run = 1; run <= 8; ++run)
        grid.setTextMatrix(run + 1, 0, QString::number(run));
    grid.setRow(2);
    grid.setCol(std::min(1, grid.Cols() - 1));
}

void LoadRepetitionLabelBoxes() {
    frm5DBf &s = screen();
    // One box per sample of every outer level, captioned now: the print takes the captions
    // from the boxes, whichever of them are in view.
    const QFont face = platform::makeFont(ScreenFace, 12);
    for (int o = 1; o <= OuterLevels(); ++o)
        for (int j = 1; j <= samples(); ++j)
            if (QLineEdit *box = s.txtKuRi.load(j + samples() * (o - 1))) {
                box->setFont(face);
                box->setText(QStringLiteral("%1回").arg(j));
                box->raise();
            }
}

void PlaceSampleHeaderLabels(int sampleCount) {
    frm5DBf &s = screen();
    platform::Grid &grid = *s.grid();
    if (s.txtKuRi.exists(0))
        s.txtKuRi[0]->hide();
    const double top = platform::topTwips(&grid);
    const double height = grid.RowHeight(0) + 30;
    for (int i = 0; i < OuterLevels(); ++i)
        for (int j = 1; j <= sampleCount; ++j) {
            const int index = j + sampleCount * i;
            if (!s.txtKuRi.exists(index))
                continue;
            const std::int64_t first = DataColumn(i + 1, j, 1);
            captionBox(s.txtKuRi[index], top, height, first, first + classes() - 1,
                       QStringLiteral("%1回").arg(j));
        }
    keepMaskInFront();
}

void PlaceOuterLevelHeaderLabels(int sampleCount, int outerFactorDf) {
    frm5DBf &s = screen();
    platform::Grid &grid = *s.grid();
    const double height = grid.RowHeight(0);
    const std::int64_t width = static_cast<std::int64_t>(sampleCount) * classes();
    for (int i = 0; i <= outerFactorDf; ++i) {
        QLineEdit *box = s.txtHyoji.exists(i) ? s.txtHyoji[i] : s.txtHyoji.load(i);
        if (!box)
            continue;
        const std::int64_t first = DataColumn(i + 1, 1, 1);
        captionBox(box, platform::topTwips(&grid) - height, height, first, first + width - 1,
                   QStringLiteral("Ｒ%1").arg(i + 1));
    }
    keepMaskInFront();
}

// --- Reading the grid --------------------------------------------------------------------------

void ReadClassifiedData() {
    const int L = OuterLevels();
    ClassifiedData.redim(L, samples(), classes(), 8);
    platform::Grid *grid = screen().grid();
    if (!grid)
        return;
    for (int o = 1; o <= L; ++o)
        for (int s = 1; s <= samples(); ++s)
            for (int c = 1; c <= classes(); ++c)
                for (int r = 1; r <= 8; ++r) {
                    const std::int64_t col = DataColumn(o, s, c);
                    // A grid laid out for another specification has no such cell: it reads 0.
                    if (col >= grid->Cols() || r + 1 >= grid->Rows())
                        continue;
                    ClassifiedData.set(
                        o, s, c, r, basDateInput::CellNumber(*grid, r + 1, static_cast<int>(col)));
                }
}

void BuildCumulativeData() {
    const int L = OuterLevels();
    CumulativeData.redim(L, samples(), classes(), 8);
    for (int s = 1; s <= samples(); ++s)
        for (int r = 1; r <= 8; ++r)
            for (int o = 1; o <= L; ++o) {
                double running = 0;
                for (int c = 1; c <= classes(); ++c) {
                    running += ClassifiedData.value(o, s, c, r);
                    CumulativeData.set(
                        o, s, c, r, UnorderedClasses ? ClassifiedData.value(o, s, c, r) : running);
                }
            }
}

double ClassTotal(int c) {
    double total = 0;
    for (int o = 1; o <= OuterLevels(); ++o)
        total += OuterLevelClassTotal(o, c);
    return total;
}

double OuterLevelClassTotal(int outer, int c) {
    // The weights read these totals for every group of every row of the table, so they are
    // summed once for the data they come from, each in the order of samples, then runs.
    struct Totals {
        std::uint64_t generation = 0;
        int samples = -1;
        int outerLevels = 0;
        int classes = 0;
        std::vector<double> values; // [outer * classes + c]
    };
    static Totals totals;
    if (totals.generation != CumulativeData.generation() || totals.samples != samples()) {
        totals.generation = CumulativeData.generation();
        totals.samples = samples();
        totals.outerLevels = CumulativeData.lastOuter() + 1;
        totals.classes = CumulativeData.lastClass() + 1;
        totals.values.assign(static_cast<std::size_t>(totals.outerLevels) * totals.classes, 0.0);
        for (int o = 0; o < totals.outerLevels; ++o)
            for (int k = 0; k < totals.classes; ++k) {
                double total = 0;
                for (int s = 1; s <= totals.samples; ++s)
                    for (int r = 1; r <= 8; ++r)
                        total += CumulativeData.value(o, s, k, r);
                totals.values[static_cast<std::size_t>(o) * totals.classes + k] = total;
            }
    }
    // Outside the table every element reads 0, and so does the total.
    if (outer < 0 || outer >= totals.outerLevels || c < 0 || c >= totals.classes)
        return 0;
    return totals.values[static_cast<std::size_t>(outer) * totals.classes + c];
}

std::optional<ShareFault> FindShareOutOfRange() {
    if (!MultiValueMode || !MeasuredClassMode)
        return std::nullopt;
    // A share is a part of the sample's 100 %: each lies in 0 to 100 and together they cannot
    // pass 100, whatever the class order.
    for (int r = 1; r <= 8; ++r)
        for (int o = 1; o <= OuterLevels(); ++o)
            for (int s = 1; s <= samples(); ++s) {
                double running = 0;
                for (int c = 1; c <= classes(); ++c) {
                    const double share = ClassifiedData.value(o, s, c, r);
                    if (share < 0 || share > 100)
                        return ShareFault{o, s, c, r, share, false};
                    running += share;
                    // The shares are typed with a few decimals; their sum may miss 100 in the
                    // last binary digits.
                    if (running > 100 + 1e-9)
                        return ShareFault{o, s, c, r, running, true};
                }
            }
    return std::nullopt;
}

} // namespace basKRBnRui
