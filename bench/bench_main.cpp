// `make bench`: every figure of what a user waits for, each piece of work in a process of its
// own, printed beside its target at the end.
#include "BenchSupport.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

using bench::Figure;
using bench::Samples;
using bench::Unit;

// A design as the specification screen takes it, and the words that name it in the table.
struct Design {
    const char *kind; // measured, counts, multiple
    int classes;
    int outer;
    int repetitions;
    const char *name;
    QStringList arguments(const char *work) const {
        return {QLatin1String(work), QLatin1String(kind), QString::number(classes),
                QString::number(outer), QString::number(repetitions)};
    }
};

// The most data the specification screen lets a user lay out: 36 outer levels of 100
// repetitions, 3600 values a run.
const Design LargestMeasured{"measured", 0, 36, 100, "measured, 36 outer levels x 100"};
// The widest multi-value grid the screen accepts: 72 002 columns.
const Design WidestMultiple{"multiple", 20, 36, 100, "multiple values, 20 x 100 x 36 outer"};

// Start-up rounds: each program with its baseline back to back, in alternating order, so that a
// slow moment of the machine hits both of a pair alike.
constexpr int StartRounds = 21;

struct StartFigures {
    Samples wall, cpu, memory;
};

StartFigures &operator+=(StartFigures &to, const bench::Output &out) {
    if (out.ok) {
        to.wall.add(out.number(QStringLiteral("wall_ms")));
        to.cpu.add(out.number(QStringLiteral("cpu_ms")));
        to.memory.add(out.number(QStringLiteral("peak_kb")) / 1024.0);
    }
    return to;
}

Samples pairRatios(const Samples &value, const Samples &baseline) {
    Samples ratios;
    for (std::size_t i = 0; i < value.values.size() && i < baseline.values.size(); ++i)
        if (baseline.values[i] > 0)
            ratios.add(value.values[i] / baseline.values[i]);
    return ratios;
}

void recordAgainst(const QString &name, const Samples &value, const Samples &baseline, Unit unit,
                   double ratioLimit, const QString &note = {}) {
    Figure f;
    f.name = name;
    f.value = value;
    f.baseline = baseline;
    f.ratios = pairRatios(value, baseline);
    f.unit = unit;
    f.ratioLimit = ratioLimit;
    f.note = note;
    bench::record(f);
}

void startUp() {
    std::fprintf(stderr, "start-up to the first painted window, %d rounds\n", StartRounds);
    StartFigures bare, orvistaWindow, orvista, kavlowWindow, kavlow, small;
    for (int round = 0; round < StartRounds; ++round) {
        const auto pair = [&](StartFigures &program, const QString &name, StartFigures &baseline,
                              const QString &window) {
            if (round % 2) {
                program += bench::run(name, {});
                baseline += bench::run(QStringLiteral("bench_bare_window"), {window});
            } else {
                baseline += bench::run(QStringLiteral("bench_bare_window"), {window});
                program += bench::run(name, {});
            }
        };
        pair(orvista, QStringLiteral("bench_orvista_title"), orvistaWindow,
             QStringLiteral("orvista"));
        pair(kavlow, QStringLiteral("bench_kavlow_start"), kavlowWindow, QStringLiteral("kavlow"));
        bare += bench::run(QStringLiteral("bench_bare_window"), {QStringLiteral("bare")});
        small += bench::run(QStringLiteral("bench_bare_window"), {QStringLiteral("small")});
    }
    const QString sameWindow = QStringLiteral("window of the same size, one line of Japanese");
    recordAgainst(QStringLiteral("start-up to first paint, Orvista title screen: wall"),
                  orvista.wall, orvistaWindow.wall, Unit::Milliseconds, 1.10, sameWindow);
    recordAgainst(QStringLiteral("  Orvista: processor time"), orvista.cpu, orvistaWindow.cpu,
                  Unit::Milliseconds, 1.10, sameWindow);
    recordAgainst(QStringLiteral("start-up to first paint, Kavlow top page: wall"), kavlow.wall,
                  kavlowWindow.wall, Unit::Milliseconds, 1.10, sameWindow);
    recordAgainst(QStringLiteral("  Kavlow: processor time"), kavlow.cpu, kavlowWindow.cpu,
                  Unit::Milliseconds, 1.10, sameWindow);
    recordAgainst(QStringLiteral("  Orvista wall against a bare window"), orvista.wall, bare.wall,
                  Unit::Milliseconds, 0, QStringLiteral("no text, no font database"));
    recordAgainst(QStringLiteral("  Orvista wall against a small window, Japanese"), orvista.wall,
                  small.wall, Unit::Milliseconds, 0);
    recordAgainst(QStringLiteral("  Kavlow wall against a small window, Japanese"), kavlow.wall,
                  small.wall, Unit::Milliseconds, 0);
    recordAgainst(QStringLiteral("peak memory to first paint, Orvista"), orvista.memory,
                  orvistaWindow.memory, Unit::Megabytes, 1.10, sameWindow);
    recordAgainst(QStringLiteral("peak memory to first paint, Kavlow"), kavlow.memory,
                  kavlowWindow.memory, Unit::Megabytes, 1.10, sameWindow);
}

// Each design in a process of its own: the first hand-over of the process builds the analysis
// screen as every first hand-over of a run does; the later ones follow a way back each.
void handOver(const Design &design, bool targets) {
    std::fprintf(stderr, "hand-over: %s\n", design.name);
    const bench::Output out =
        bench::run(QStringLiteral("bench_case"), design.arguments("handover"));
    Figure first;
    first.name = QStringLiteral("hand-over, first of a process: %1").arg(design.name);
    Figure later;
    later.name = QStringLiteral("  later hand-overs");
    Figure faults;
    faults.name = QStringLiteral("  page faults of a later hand-over");
    faults.unit = Unit::Count;
    if (out.ok) {
        first.value.add(out.number(QStringLiteral("first_ms")));
        later.value = out.numbers(QStringLiteral("later_ms"));
        faults.value = out.numbers(QStringLiteral("later_faults"));
    } else {
        first.note = later.note = faults.note = QStringLiteral("the run failed");
    }
    if (targets) {
        first.valueLimit = 20;
        later.valueLimit = 10;
    }
    bench::record(first);
    bench::record(later);
    bench::record(faults);
}

void layout(const Design &design) {
    std::fprintf(stderr, "layout: %s\n", design.name);
    Figure f;
    f.name = QStringLiteral("data grid laid out and shown: %1").arg(design.name);
    f.valueLimit = 1000;
    for (int i = 0; i < 3; ++i) {
        const bench::Output out =
            bench::run(QStringLiteral("bench_case"), design.arguments("layout"));
        if (!out.ok)
            break;
        f.value.add(out.number(QStringLiteral("layout_ms")));
        f.note = QStringLiteral("%1 columns").arg(out.number(QStringLiteral("columns")));
        // A layout of many seconds says what it has to say in one run.
        if (f.value.values.back() > 5000)
            break;
    }
    bench::record(f);
}

void print(const Design &design) {
    std::fprintf(stderr, "print: %s\n", design.name);
    const bench::Output out = bench::run(QStringLiteral("bench_case"), design.arguments("print"));
    Figure f;
    f.name = QStringLiteral("data grid printed to PDF, per page: %1").arg(design.name);
    f.valueLimit = 10;
    if (out.ok) {
        f.value = out.numbers(QStringLiteral("page_ms"));
        f.note = QStringLiteral("%1 pages").arg(out.number(QStringLiteral("pages")));
    }
    bench::record(f);
}

void files(const Design &design) {
    std::fprintf(stderr, "files: %s\n", design.name);
    const bench::Output out = bench::run(QStringLiteral("bench_case"), design.arguments("files"));
    const auto figure = [&](const char *key, const QString &name) {
        Figure f;
        f.name = name;
        f.valueLimit = 20;
        f.value = out.numbers(QLatin1String(key));
        bench::record(f);
    };
    figure("data_write_ms", QStringLiteral("data file written: %1").arg(design.name));
    figure("data_read_ms", QStringLiteral("data file read: %1").arg(design.name));
    figure("plan_write_ms", QStringLiteral("plan file written: %1").arg(design.name));
    figure("plan_read_ms", QStringLiteral("plan file called up: %1").arg(design.name));
}

// Worked example 1 played through the screens; the screens it reached are said, so a short play
// is not taken for a light one.
void workedExample() {
    std::fprintf(stderr, "worked example 1\n");
    Figure f;
    f.name = QStringLiteral("peak memory, worked example 1 played through");
    f.unit = Unit::Megabytes;
    f.valueLimit = 80;
    for (int i = 0; i < 3; ++i) {
        const bench::Output out = bench::run(QStringLiteral("bench_worked_example"), {});
        if (!out.ok)
            break;
        f.value.add(out.number(QStringLiteral("peak_kb")) / 1024.0);
        const QStringList stopped = out.lines.value(QStringLiteral("stopped"));
        f.note = stopped.isEmpty() ? QStringLiteral("played to the confirmation screen")
                                   : QStringLiteral("stopped after ") + stopped.join(' ');
    }
    bench::record(f);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Every program started from here runs on the same fixed virtual display as the tests and
    // keeps its settings in a folder thrown away at the end: nothing of the user's is touched.
    QTemporaryDir scratch;
    testsupport::useFixedVirtualDisplay(scratch);
    setenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path()).constData(), 1);

    startUp();

    const Design typicalMeasured{"measured", 0, 0, 3, "measured, 3 repetitions"};
    const Design typicalCounts{"counts", 3, 0, 100, "3 ordered classes, 100 samples a run"};
    const Design largestCounts{"counts", 20, 0, 32767, "20 ordered classes, 32767 samples a run"};
    const Design typicalMultiple{"multiple", 3, 0, 5, "multiple values, 3 x 5 samples"};
    handOver(typicalMeasured, true);
    handOver(LargestMeasured, true);
    handOver(typicalCounts, true);
    handOver(largestCounts, true);
    handOver(typicalMultiple, true);
    handOver(WidestMultiple, true);

    layout(LargestMeasured);
    layout(WidestMultiple);
    print(LargestMeasured);
    files(LargestMeasured);
    workedExample();

    bench::printTable();
    return 0;
}
