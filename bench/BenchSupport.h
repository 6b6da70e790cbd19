#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

// Every figure a user feels is measured next to a baseline taken in the same run, so the table
// at the end reads as "this much slower than the least the platform can do", whatever the
// machine. A figure also has its own target: a ratio, a time or a memory size.
namespace bench {

enum class Unit { Milliseconds, Megabytes };

struct Figure {
    QString name;
    double value = 0;    // the figure itself (mean per iteration)
    double baseline = 0; // the baseline measured in this run
    Unit unit = Unit::Milliseconds;
    double ratioLimit = 0; // 0: no limit on value / baseline
    double valueLimit = 0; // 0: no limit on the value itself
};

// Records (or replaces) a figure for the table printed after all benchmarks ran.
void record(const Figure &figure);
void printTable();

// Times one run of `work` in milliseconds on a steady clock.
double millisecondsOf(const std::function<void()> &work);

} // namespace bench
