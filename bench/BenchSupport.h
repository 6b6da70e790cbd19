#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Every figure a user feels, printed beside its target and, where one means something, beside a
// baseline measured in the same run. Each piece of work runs in a process of its own, so that no
// figure depends on what ran before it.
namespace bench {

enum class Unit { Milliseconds, Megabytes, Count };

// Repeated readings of one figure. The machine the figures are taken on may be shared, so a
// single reading says little: the median is the figure, the minimum what the work costs when
// nothing else gets in its way.
struct Samples {
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    void add(const Samples &more);
    bool empty() const { return values.empty(); }
    double median() const;
    double minimum() const;
};

struct Figure {
    QString name;
    Samples value;
    Unit unit = Unit::Milliseconds;
    // The baseline's readings; empty when the figure has none.
    Samples baseline;
    // value / baseline per pair taken back to back; empty when the figure has no baseline.
    Samples ratios;
    double ratioLimit = 0; // 0: no target on the ratio
    double valueLimit = 0; // 0: no target on the value
    QString note;          // what the figure was taken on, when the name does not say it
};

void record(const Figure &figure);
void printTable();

// One run of a program of this folder: its standard output as "key value value ..." lines.
struct Output {
    bool ok = false; // started, ended normally with code 0
    QHash<QString, QStringList> lines;
    QString errors;
    double number(const QString &key) const;
    Samples numbers(const QString &key) const;
};

// Runs a program beside this one with the given arguments. BENCH_STARTED_NS tells it when it was
// started, on the steady clock it shares with this program.
Output run(const QString &program, const QStringList &arguments, int timeoutSeconds = 600);

} // namespace bench
