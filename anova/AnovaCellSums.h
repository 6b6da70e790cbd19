#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class frm5DBf;
namespace platform {
class Grid;
}

// The building blocks of the sums of squares of the hand-over, shared by the files of the data
// input screen's analysis part: cell totals over groups of runs and outer levels, and the
// writers of the table's degrees-of-freedom and sum-of-squares cells.
namespace AnovaCellSums {

int outerLevels();
int classCount();
// Classes that enter the weighted sums (the last cumulative class of ordered classes left out).
int classesInUse();
// The repetition count typed on the specification screen.
int typedRepetitions();
// Samples behind one count at one outer level.
std::int64_t samplesPerCell();
bool cellIsLevel(int run, int column, int level);
bool cellFilled(int run, int column);

// Totals of one cell per class and the count that divides their squares.
struct GroupSums {
    std::vector<double> totals; // index: class - 1
    double divisor = 0;
};

// The cell of the given runs (indices 0 to 7) at the given outer levels (1 to L).
GroupSums sumsOverRuns(const std::vector<int> &runs, const std::vector<int> &outer);
std::vector<int> allOuterLevels();
// Σ over classes of W(c) · Σ over cells of T² / n; empty cells add nothing.
double weightedSquares(frm5DBf &screen, const std::vector<GroupSums> &groups);
// The same less the cells' own correction term, formed from deviations.
double squaresBetweenGroups(frm5DBf &screen, const std::vector<GroupSums> &groups);
// Whether cells over groupedRuns runs hold exactly the data a correction term over filledRuns
// runs takes.
bool groupsCoverCells(int groupedRuns, int filledRuns);

platform::Grid &anovaTable();
double tableNumber(int row, int col);
void writeSquares(int row, const std::optional<double> &value);
void writeDf(int row, const std::optional<int> &df);
// Degrees of freedom (as whole numbers) and precise sums of squares of rows first..last.
int dfSum(int first, int last);
double squaresSum(int first, int last);

} // namespace AnovaCellSums
