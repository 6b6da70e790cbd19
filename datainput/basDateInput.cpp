/*
 * Copies the data grid into RunData and derives the class values in ClassData from it. The order
 * is DimensionRunData, LoadRunData, BuildClassData: a table drops writes outside its bounds, so
 * loading before dimensioning loses values without any error. The sizes are worked out afresh from
 * the class count, the repetition count and the outer-factor degrees of freedom at each step, so
 * these must not change in between.
 */
#include "datainput/basDateInput.h"

#include "datainput/frm5DBf.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace basDateInput {

int AccumulationOffset = 0;
std::int32_t RepetitionCount = 0;
RunTable RunData;
RunTable ClassData;
double CellNumber(const platform::Grid &grid, int row, int col) {
    return grid.NumberMatrix(row, col).value_or(0.0);
}

void RunTable::redim(int lastOuter, int lastRun, int lastColumn) {
    if (lastOuter < 0 || lastRun < 0 || lastColumn < 0) {
        m_outer = m_runs = m_cols = 0;
        m_values.clear();
        return;
    }
    m_outer = lastOuter + 1;
    m_runs = lastRun + 1;
    m_cols = lastColumn + 1;
    // Clears the old values even when the size stays the same.
    m_values.assign(static_cast<size_t>(m_outer) * m_runs * m_cols, 0.0);
}

void RunTable::set(int outer, int run, int column, double v) {
    // The column index runs fastest, then the run, then the outer level. With 9 runs and 4
    // columns, element (1, 2, 3) is at (1 * 9 + 2) * 4 + 3 = 47. The inline readers in the header
    // use the same formula and must change with it.
    if (contains(outer, run, column))
        m_values[(static_cast<size_t>(outer) * m_runs + run) * m_cols + column] = v;
}

int OuterLevelCount() {
    return std::max(1, mdlDeclare::OuterFactorDf + 1);
}

int BlockWidth() {
    const int classes = mdlDeclare::SimpleClassCount;
    // The repetitions and one more column: 3 repetitions make a block 4 wide. A negative count is
    // taken as 0.
    if (classes == 1)
        return std::max(0, RepetitionCount) + 1;
    if (classes == 2)
        return 2;
    if (classes >= 3)
        return classes + 1;
    return 0;
}

void DimensionRunData() {
    if (mdlDeclare::SimpleClassCount < 1)
        return;
    RunData.redim(OuterLevelCount(), 8, BlockWidth());
}

void LoadRunData() {
    platform::Grid *grid = frm5DBf::instance().grid();
    if (!grid)
        return;
    const int width = BlockWidth();
    for (int outer = 1; outer <= OuterLevelCount(); ++outer)
        for (int run = 1; run <= 8; ++run)
            for (int m = 1; m <= width; ++m) {
                // The blocks of the outer levels stand side by side: with a width of 4, column 3
                // of level 2 is grid column 7. Run r is in grid row r + 1.
                const int col = (outer - 1) * width + m;
                // A grid laid out for another specification has no such cell: it reads 0.
                if (run + 1 >= grid->Rows() || col >= grid->Cols())
                    continue;
                RunData.set(outer, run, m, CellNumber(*grid, run + 1, col));
            }
}

void BuildClassData() {
    const int classes = std::max(0, mdlDeclare::SimpleClassCount);
    const int levels = OuterLevelCount();
    ClassData.redim(levels, 8, classes);
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= levels; ++outer) {
            // The sum starts again for each run and outer level. Ordered class values 2, 3, 5
            // become 2, 5, 10; unordered ones are copied as they are.
            double running = 0;
            for (int c = 1; c <= classes; ++c) {
                running += RunData.value(outer, run, c);
                ClassData.set(outer, run, c,
                              basKRBnRui::UnorderedClasses ? RunData.value(outer, run, c)
                                                           : running);
            }
        }
}

double ClassDataTotal(int c) {
    double total = 0;
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= OuterLevelCount(); ++outer)
            total += ClassData.value(outer, run, c);
    return total;
}

bool MagnitudesFitAnalysis(double magnitudes) {
    // A double that overflows becomes infinite, which isfinite turns into false: 1e150 passes with
    // 1.6e301, while 1e200 fails. A NaN fails too.
    return std::isfinite(16 * magnitudes * magnitudes);
}

} // namespace basDateInput
