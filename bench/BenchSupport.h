#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Every figure a user feels is measured next to a baseline taken in the same run, so the table
// at the end reads as "this much slower than the least the platform can do", whatever the
// machine. A figure also has its own target: a ratio, a time or a memory size.
namespace bench {

enum class Unit { Milliseconds, Megabytes };

// The times of repeated runs of one piece of work. The machine the figures are taken on is
// shared, so a single run says little: the median is the figure, the minimum what the work
// costs when nothing else gets in its way.
struct Samples {
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double median() const;
    double minimum() const;
};

struct Figure {
    QString name;
    double value = 0;    // the figure itself: the median of its runs
    double baseline = 0; // the baseline measured in this run (median)
    double minimum = 0;  // the least of the figure's runs; 0 when it was measured once
    Unit unit = Unit::Milliseconds;
    double ratioLimit = 0; // 0: no limit on value / baseline
    double valueLimit = 0; // 0: no limit on the value itself
};

// Records (or replaces) a figure for the table printed after all benchmarks ran.
void record(const Figure &figure);
// A figure of repeated runs against repeated runs of its baseline.
Figure timed(const QString &name, const Samples &value, const Samples &baseline, double valueLimit);
void printTable();

// Times one run of `work` in milliseconds on a steady clock.
double millisecondsOf(const std::function<void()> &work);

} // namespace bench
