#pragma once

#include <QString>

#include <cstdint>
#include <functional>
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
// The multi-value path is on: the cells sum the class data of every sample instead of the run
// data, and every sum is weighted by class.
bool multiValue();
// Classes that enter the weighted sums (the last cumulative class of ordered classes left out).
int classesInUse();
// The sums are weighted per class: class counts of three or more classes, and multi-value data.
bool classesWeighted();
// The degrees of freedom of one effect per level step: 1 for measured values and two classes,
// the classes less one for class counts, and as the multi-value kind gives it.
std::int64_t classFactor();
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
// The cells' sum less the correction term of the same data: from deviations when the cells hold
// exactly the data the correction term takes, else less `correction`.
double lessCorrection(frm5DBf &screen, const std::vector<GroupSums> &cells, int groupedRuns,
                      int filledRuns, const std::function<double()> &correction);

// Groupings of the runs (indices 0 to 7).
std::vector<int> allRuns();
std::vector<int> filledRuns(int column);
// Elements 1 to n of the selected runs.
std::vector<int> selectedRuns(int n);
int countFilled(const std::vector<int> &runs, int column);
// One cell per run, all outer levels together.
std::vector<GroupSums> runCells();
// One cell per (run, outer level).
std::vector<GroupSums> runByOuterCells();
// One cell per outer level over the given runs.
std::vector<GroupSums> outerCells(const std::vector<int> &runs);
// One cell per (level 1..s of the column, outer level) over the given runs; `grouped` receives
// the number of runs in some cell.
std::vector<GroupSums> levelByOuterCells(const std::vector<int> &runs, int column, int s,
                                         int &grouped);
// The blocks of consecutive runs of a split-plot stage (2, 4 or 8 blocks for stages 1 to 3);
// none for any other stage.
std::vector<GroupSums> stageBlocks(int stage);

platform::Grid &anovaTable();
double tableNumber(int row, int col);
void writeSquares(int row, const std::optional<double> &value);
// The first row given a sum of squares that is no number (squares beyond the range of a double,
// which the display would leave blank) since the last forget; the hand-over refuses such a table.
std::optional<int> firstRowWithoutSquares();
void forgetRowsWithoutSquares();
void writeDf(int row, const std::optional<int> &df);
// Degrees of freedom (as whole numbers) and precise sums of squares of rows first..last.
int dfSum(int first, int last);
double squaresSum(int first, int last);

} // namespace AnovaCellSums
