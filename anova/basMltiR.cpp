/*
 * Handles data whose sample count differs from run to run: each cell is copied raw into
 * RepeatValueArray, then overwritten in RunData by its mean or class fractions. Sums between cells
 * can then rest on RunData, while sample totals, degrees of freedom and the scatter inside cells
 * come from the raw copy. AverageRepeats has to come first, then BuildCumulativeClassSums for
 * three or more classes, and last a writer of the total rows, once the rows above are filled.
 */
#include "anova/basMltiR.h"

#include "anova/AnovaCellSums.h"
#include "anova/mdlITensha.h"
#include "datainput/frm5DBf.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <cstdint>

namespace basMltiR {

int MaxRepeatsPerRun = 0;
basDateInput::RunTable RepeatValueArray;
basDateInput::RunTable CumulativeClassCounts;

namespace {

using basDateInput::RunData;

bool varying() {
    return CountsVaryPerRun();
}

int classes() {
    return mdlDeclare::SimpleClassCount;
}

int levels() {
    return basDateInput::OuterLevelCount();
}

// The plane of the raw cells that holds the sample count.
int countPlane() {
    // Measured data keep the count behind the repetition columns, so with MaxRepeatsPerRun at 4 it
    // is plane 5. Two classes store one class count and then the sample count; five classes fill
    // planes 1 to 5 and put it in plane 6.
    const int c = classes();
    return c == 1 ? MaxRepeatsPerRun + 1 : c == 2 ? 2 : c + 1;
}

double sampleCount(int j, int i) {
    return RepeatValueArray.value(j, i, countPlane());
}

} // namespace

bool CountsVaryPerRun() {
    return mdlDeclare::SampleCountVaries == 1 && !basKRBnRui::MultiValueMode;
}

void RestoreLayoutRepetitions() {
    // Undoes the 1 that AverageRepeats leaves behind for measured values; with class counts it
    // does not touch RepetitionCount.
    if (varying() && classes() == 1)
        basDateInput::RepetitionCount = MaxRepeatsPerRun;
}

void AverageRepeats() {
    const int c = classes();
    if (!varying() || c < 1)
        return;
    const int planes = countPlane();
    // The raw copy must be complete before the cells are overwritten below. RunData must be
    // freshly read: a second call in a row would store the means as raw values.
    RepeatValueArray.redim(levels(), 8, planes);
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i)
            for (int p = 1; p <= planes; ++p)
                RepeatValueArray.set(j, i, p, RunData.value(j, i, p));
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i) {
            // The hand-over has refused counts below 1, so n is never 0 here.
            const double n = sampleCount(j, i);
            if (c == 1) {
                // Values 3, 5 and 4 with n = 3 leave the mean 4 in plane 1 and a count of 1 in
                // plane 2.
                double total = 0;
                for (int p = 1; p <= MaxRepeatsPerRun; ++p)
                    total += RepeatValueArray.value(j, i, p);
                RunData.set(j, i, 1, total / n);
                RunData.set(j, i, 2, 1);
            } else {
                // The count plane is divided too and becomes n / n = 1; with three classes, counts
                // 2, 3, 5 of 10 turn into 0.2, 0.3, 0.5.
                for (int p = 1; p <= planes; ++p)
                    RunData.set(j, i, p, RepeatValueArray.value(j, i, p) / n);
            }
        }
    if (c == 1)
        basDateInput::RepetitionCount = 1;
}

void BuildCumulativeClassSums() {
    if (!varying())
        return;
    const int c = classes();
    CumulativeClassCounts.redim(levels(), 8, c);
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i) {
            double running = 0;
            // Counts 2, 3, 5 give 2 and 5. The last class is left out, since its running sum would
            // be the whole sample and add no scatter.
            for (int m = 1; m <= c - 1; ++m) {
                running += RepeatValueArray.value(j, i, m);
                CumulativeClassCounts.set(j, i, m, running);
            }
        }
}

std::optional<double> HarmonicMeanCount() {
    if (!varying())
        return std::nullopt;
    // Small cells pull the result down: at one outer level, four cells of 2 and four of 4 give 8 /
    // (2 + 1) = 2.67, not 3.
    double reciprocals = 0;
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i)
            reciprocals += 1.0 / sampleCount(j, i);
    const std::int64_t cells = 8 * static_cast<std::int64_t>(levels());
    return static_cast<double>(cells) / reciprocals;
}

double ClassCountTotal(int c) {
    double total = 0;
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i)
            total += RepeatValueArray.value(j, i, c);
    return total;
}

std::optional<double> SampleCountTotal() {
    if (classes() < 3)
        return std::nullopt;
    double total = 0;
    for (int c = 1; c <= classes(); ++c)
        total += ClassCountTotal(c);
    return total;
}

std::int64_t TotalDfVaryingCounts() {
    frm5DBf &screen = frm5DBf::object();
    const std::int64_t meanDf = screen.SmF_A().value_or(0);
    // Each sample counts classes - 1 times: 24 samples in three classes give 48 before meanDf
    // comes off, against 24 for measured or two-class data.
    if (classes() >= 3)
        return (classes() - 1) * static_cast<std::int64_t>(SampleCountTotal().value_or(0)) - meanDf;
    std::int64_t samples = 0;
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i)
            samples += static_cast<std::int64_t>(sampleCount(j, i));
    return samples - meanDf;
}

std::optional<std::int64_t> SampleCountSum() {
    if (!varying())
        return std::nullopt;
    std::int64_t samples = 0;
    for (int j = 1; j <= levels(); ++j)
        for (int i = 1; i <= 8; ++i)
            samples += static_cast<std::int64_t>(sampleCount(j, i));
    return samples;
}

double WithinCellSquares() {
    const int c = classes();
    double within = 0;
    if (c == 1) {
        for (int j = 1; j <= levels(); ++j)
            for (int i = 1; i <= 8; ++i) {
                double total = 0;
                double squares = 0;
                for (int p = 1; p <= MaxRepeatsPerRun; ++p) {
                    const double y = RepeatValueArray.value(j, i, p);
                    total += y;
                    squares += y * y;
                }
                // Squares about the cell's own mean: 3 and 5 give 34 - 64 / 2 = 2.
                within += squares - total * total / sampleCount(j, i);
            }
    } else if (c == 2) {
        for (int j = 1; j <= levels(); ++j)
            for (int i = 1; i <= 8; ++i) {
                // A value of 0 or 1 equals its square, so the class count is both sum and sum of
                // squares: 3 of 10 give 3 - 0.9 = 2.1.
                const double t = RepeatValueArray.value(j, i, 1);
                within += t - t * t / sampleCount(j, i);
            }
    } else if (c >= 3) {
        frm5DBf &screen = frm5DBf::object();
        // Each cumulative class is treated like a two-class count and weighted by W(m); a class
        // without a weight adds nothing.
        for (int m = 1; m <= c - 1; ++m) {
            double sum = 0;
            double squares = 0;
            for (int j = 1; j <= levels(); ++j)
                for (int i = 1; i <= 8; ++i) {
                    const double x = CumulativeClassCounts.value(j, i, m);
                    sum += x;
                    squares += x * x / sampleCount(j, i);
                }
            within += screen.W(m).value_or(0) * (sum - squares);
        }
    }
    const std::optional<double> harmonic = HarmonicMeanCount();
    return harmonic && *harmonic != 0 ? within / *harmonic : 0;
}

void WriteTotalRowsVaryingCounts() {
    using namespace AnovaCellSums;
    if (!varying())
        return;
    const bool outer = mdlDeclare::OuterFactorDf != 0;
    const int errorRow = outer ? mdlDeclare::SecondErrorRow + 3 : mdlDeclare::FirstErrorRow + 2;
    const int totalRow = errorRow + 2;
    platform::Grid &table = anovaTable();
    const std::int64_t totalDf = TotalDfVaryingCounts();
    table.setTextMatrix(totalRow, 1, QStringLiteral("St"));
    writeDf(totalRow, static_cast<int>(totalDf));
    // The error row gets what the total leaves over, so the rows above must already hold their
    // degrees of freedom.
    const int used = dfSum(2, mdlDeclare::SecondErrorRow);
    table.setTextMatrix(errorRow, 1, outer ? QStringLiteral("e3") : QStringLiteral("e2"));
    writeDf(errorRow, static_cast<int>(totalDf - used));
    writeSquares(errorRow, WithinCellSquares());
    // The total is added up from the table's rows, so the error's squares have to be written
    // first.
    writeSquares(totalRow, squaresSum(2, errorRow));
}

void WriteSplitTotalRowsVaryingCounts() {
    using namespace AnovaCellSums;
    if (!varying())
        return;
    const int errorRow = mdlITensha::FindErrorRow();
    const int totalRow = errorRow + 3;
    platform::Grid &table = anovaTable();
    const std::int64_t totalDf = TotalDfVaryingCounts();
    table.setTextMatrix(totalRow, 1, QStringLiteral("St"));
    writeDf(totalRow, static_cast<int>(totalDf));
    // The sum ends three rows above the error row, which keeps that row's own degrees of freedom
    // out of the subtraction.
    writeDf(errorRow, static_cast<int>(totalDf - dfSum(2, errorRow - 3)));
    writeSquares(errorRow, WithinCellSquares());
    writeSquares(totalRow, squaresSum(2, errorRow));
}

} // namespace basMltiR
