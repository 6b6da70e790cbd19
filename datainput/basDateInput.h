#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Grid;
}

// The numeric copy of the data grid that every calculation after the data input step reads,
// and the settings of the data input step that the specification step derives.
namespace basDateInput {

// 1 when the classes are ordered (cumulative method: the last cumulative class is left out,
// so loops over the classes run from 1 to count - AccumulationOffset), 0 otherwise.
extern int AccumulationOffset;

// Repetitions per run of the single-value path: the count, or the maximum when the count
// varies; set by the grid layout at every load of the data input screen.
extern std::int32_t RepetitionCount;

// A table of doubles indexed (outer level 0..L, run 0..8, column or class 0..W), index 0 of
// every dimension carrying no data. It is sized from the grid it copies, never from a fixed
// maximum.
class RunTable {
public:
    // Re-dimensions to (0..lastOuter, 0..lastRun, 0..lastColumn), every element 0. A negative
    // bound leaves the table empty.
    void redim(int lastOuter, int lastRun, int lastColumn);
    int lastOuter() const { return m_outer - 1; }
    int lastRun() const { return m_runs - 1; }
    int lastColumn() const { return m_cols - 1; }
    // Both are read for every value of every sum of squares, so they are inline.
    bool contains(int outer, int run, int column) const {
        return outer >= 0 && outer < m_outer && run >= 0 && run < m_runs && column >= 0 &&
               column < m_cols;
    }
    // The element; 0 outside the bounds.
    double value(int outer, int run, int column) const {
        if (!contains(outer, run, column))
            return 0;
        return m_values[(static_cast<std::size_t>(outer) * m_runs + run) * m_cols + column];
    }
    // The elements of (outer, run), column 0 first, lastColumn() + 1 of them; null outside
    // the bounds. Sums over a whole row read it straight instead of element by element.
    const double *row(int outer, int run) const {
        if (!contains(outer, run, 0))
            return nullptr;
        return m_values.data() + (static_cast<std::size_t>(outer) * m_runs + run) * m_cols;
    }
    // The element; writes outside the bounds are dropped.
    void set(int outer, int run, int column, double v);

private:
    int m_outer = 0;
    int m_runs = 0;
    int m_cols = 0;
    std::vector<double> m_values;
};

// (outer level, run, column of the block): repetitions, class counts and the sample count.
extern RunTable RunData;
// (outer level, run, class): the class values, as running sums over the classes when they
// are ordered.
extern RunTable ClassData;

// Number of outer-factor levels: OuterFactorDf + 1, at least 1.
int OuterLevelCount();
// Width of one outer level's block of the data grid: N + 1 (one class), 2 (two classes),
// k + 1 (k classes); 0 for a class count below 1.
int BlockWidth();

// The number of a data cell, its whole text read as one number (the hand-over has refused a
// cell that is none; such a cell reads 0 here). The grid keeps it with the cell's text, so
// reading the data parses no cell again.
double CellNumber(const platform::Grid &grid, int row, int col);

// RunData := (0..L, 0..8, 0..B), all 0; a class count below 1 leaves it as it was.
void DimensionRunData();
// Every element (ℓ, r, m), ℓ = 1..L, r = 1..8, m = 1..B, from the data grid cell of run r and
// column m of block ℓ, as CellNumber reads it.
void LoadRunData();
// ClassData from RunData: copies of the classes, or running sums when the classes are ordered.
void BuildClassData();
// The total of ClassData class c over runs and outer levels.
double ClassDataTotal(int c);

// Whether data whose magnitudes add up to `magnitudes` can go into the analysis: every total it
// forms (of a level, a cell, an outer level, a running class total) sums each value at most
// once, so none exceeds that sum; a square of it, of a difference of two of them, or a few such
// squares added, stays within sixteen times its square. When that bound is a number, so is every
// unweighted sum of squares; a class weight can still carry a weighted one past it, which the
// hand-over refuses by the row of the table. A single value, alone in the data, is what the
// hand-over accepts at most.
bool MagnitudesFitAnalysis(double magnitudes);

} // namespace basDateInput
