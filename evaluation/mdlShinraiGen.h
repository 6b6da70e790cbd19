#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Grid;
}

// Confidence limits of the process averages of the evaluation screen.
namespace mdlShinraiGen {

// Writes the half-width ("###0.00") into column 1 of every estimate row of flxGridKs or
// flxGridKr from the process averages in column 0. False when it stopped with a message and
// left the rows without a limit.
bool FillConfidenceColumn(platform::Grid &estimateGrid);

// --- Effective replications n_e = N / (class base + starred degrees of freedom). The starred
// rows are those of the level-mark grid marked "*" in the column of the estimate in hand (1 new,
// 2 old, by "旧水準と比較"); outer-factor rows are the labels that begin with "R". -1 marks an
// error to which no starred factor belongs; without an outer factor the outer values are 0.

// The denominators stored by the new-level "工程平均" for the confirmation screen.
extern double NeDenominator;
extern double OuterDfSum;

// The class base (classes shown for three or more classes and the multiple kinds, else 1), the
// mark column, and the data count N = repetitions x 8 x outer levels x base (without the
// repetitions when they vary).
int ClassBase();
int MarkColumn();
std::int64_t DataCount();
double StarredDfSum();
double StarredDfPlusBase();
double StarredOuterDfSum();
void StoreStarredDfPlusBase();
void StoreStarredOuterDfSum();
double EffectiveReplication();
// From the stored denominator; no value while none has been stored.
std::optional<double> EffectiveReplicationStored();
double EffectiveReplicationOuter();
double OuterEffectiveReps();
// The analysis-of-variance row of a level label's factor (A1 → A, A1B2 → AB); 0 when none.
int AnovaRowOfLevelLabel(const QString &label);
// Split plot: the starred degrees of freedom of stage k, with the class base in stage 1, its
// effective replications and the total over the stages (and the outer factor).
double StageStarredDfSum(int k);
double StageDfSum(int k);
double StageEffectiveReps(int k);
double TotalStageDfSum();

// --- One rule for the half-width of an estimate on the evaluation and the confirmation screen.
// The data as the limits treat them: measured values, percentages and two-class shares (both
// measured against a reference share), shares of three or more classes.
enum class LimitKind { Measured, Percent, TwoClass, Classified };
LimitKind CurrentLimitKind();

// F(0.05; 1, df) of the error named, or no value once the caller has said why there is none.
using FivePercentPoint = std::function<std::optional<double>(double df, const QString &error)>;

// The error part of a share of exactly 0 or 1, which has no spread of its own: the share is
// replaced by half the sum g of the reciprocal effective replications, and every error in play
// adds F · V · (g + its part of perRun) · (g/2)(1 - g/2); pooled errors (and pooled split-plot
// stages) add one term over their summed reciprocals. perRun is 1/N for the mean of N
// confirmation runs and 0 for the estimate itself. No value when a quantile is missing.
std::optional<double> BoundaryErrorPart(double perRun, const FivePercentPoint &fivePercentPoint);

// The square of the half-width shown beside an estimate p (a fraction): errorPart for measured
// values; errorPart · p(1 - p) for shares, with the boundary part in its place at p = 0 or 1,
// over pBar(1 - pBar) for percentages and two-class shares (pBar the reference share); in
// percent, as the estimates are. No value when the boundary part has none.
std::optional<double> SquaredHalfWidth(LimitKind kind, double p, double pBar, double errorPart,
                                       const std::function<std::optional<double>()> &boundaryPart);

// --- The limit for N confirmation runs on the confirmation screen: reads N from its "Ｎ＝" box
// and the new process averages from the odd columns of row 1 of flxGridShinRai, writes "±" and
// the limit ("###0.00") into the even columns. Returns false when it stopped with a message (N
// empty, no number, not whole or 0 or less, no stored estimate, no F quantile, a reference share
// of 0 or 100 %); the caller then empties the limits.
bool ComputeConfirmationLimits();
// The number of confirmation runs typed in the confirmation screen's "Ｎ＝" box, a whole number;
// an empty box, a text that is no number, a fraction and a count below one run are said and give
// no value. Both the single- and the multi-value limits read N through it.
std::optional<double> ConfirmationRuns();

} // namespace mdlShinraiGen
