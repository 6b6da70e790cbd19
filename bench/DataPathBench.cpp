#include "BenchSupport.h"

#include "anova/AnovaTestSupport.h"
#include "shell/PrintDialogTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/bas5BfPrt.h"
#include "datainput/basDateInput.h"
#include "datainput/basSuj.h"
#include "datainput/frm3Ck.h"
#include "multivalue/basKRBnRui.h"
#include "platform/PrinterTarget.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

// Scripted answers for the boxes a user would answer; a box nobody expected means the figure
// timed something else than the work it names, so it is said.
class CheckedDialogs : public platform::ScriptedDialogs {
public:
    ~CheckedDialogs() override {
        for (const QString &what : unexpected())
            std::fprintf(stderr, "unexpected dialog: %s\n", what.toUtf8().constData());
    }
};

// The measured experiment with the most data a user types: 100 repetitions in each of five
// outer levels, 4000 values.
const DataSpec LargestMeasured{DataSpec::Kind::Measured, 0, 5, 100, false, false};
// The smallest: one value a run. Its figures are the baseline of the same work.
const DataSpec SmallestMeasured{DataSpec::Kind::Measured, 0, 0, 1, false, false};
// Ten ordered classes of counted data, 10 000 samples a run.
const DataSpec LargestCounted{DataSpec::Kind::ClassifiedCounts, 10, 0, 10000, false, false};
const DataSpec SmallestCounted{DataSpec::Kind::ClassifiedCounts, 3, 0, 10, false, false};
// The widest multi-value grid: ten values of each of ten samples a run, 100 data columns, every
// one weighted on its own through the analysis of variance.
const DataSpec LargestMultiValue{DataSpec::Kind::MultipleMeasured, 10, 0, 10, false, false};
const DataSpec SmallestMultiValue{DataSpec::Kind::MultipleMeasured, 2, 0, 1, false, false};

// Opens the data input screen for the design, with factors A to G on the seven columns and
// every cell filled with values that differ from run to run.
frm5DBf &fillData(const DataSpec &spec) {
    frm5DBf &screen = openDataScreen(spec);
    assignArrayColumns({"A", "B", "C", "D", "E", "F", "G"});
    platform::Grid *grid = screen.grid();
    if (spec.kind == DataSpec::Kind::ClassifiedCounts) {
        // Counts per class that add up to the run's sample count.
        for (int run = 0; run < 8; ++run) {
            int64_t left = spec.repetitions;
            for (int c = 1; c <= spec.classes; ++c) {
                const int64_t n = c == spec.classes ? left
                                                    : spec.repetitions / spec.classes +
                                                          (run * 7 + c * 3) % 11 - 5;
                grid->setTextMatrix(run + 2, c, QString::number(n));
                left -= n;
            }
        }
    } else if (spec.kind == DataSpec::Kind::MultipleMeasured) {
        const int outer = std::max(spec.outerLevels, 1);
        for (int run = 1; run <= 8; ++run)
            for (int level = 1; level <= outer; ++level)
                for (int sample = 1; sample <= spec.repetitions; ++sample)
                    for (int c = 1; c <= spec.classes; ++c)
                        grid->setTextMatrix(
                            run + 1, static_cast<int>(basKRBnRui::DataColumn(level, sample, c)),
                            QString::number(10 + c * 2 + run * 1.5 +
                                            (sample * 7 + c * 3) % 11 * 0.5));
    } else {
        const int outer = std::max(spec.outerLevels, 1);
        for (int run = 1; run <= 8; ++run)
            for (int level = 1; level <= outer; ++level)
                for (int m = 1; m <= spec.repetitions; ++m)
                    grid->setTextMatrix(
                        run + 1, (level - 1) * basDateInput::BlockWidth() + m,
                        QString::number(100 + run * 3.5 + level * 1.25 + (m * 37 % 19) * 0.1));
    }
    screen.ChangeCount = 0;
    return screen;
}

// With BENCH_KEEP naming a folder, the screens and prints the figures were taken on are kept
// there (the analysis-of-variance screen of each hand-over as PNG, the printed data grid as PDF),
// so that a mend for speed can be checked to show the same as before.
QString keptPath(const QString &name) {
    const QString folder = qEnvironmentVariable("BENCH_KEEP");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

void keepScreen(QWidget *window, const QString &name) {
    const QString path = name.isEmpty() ? QString() : keptPath(name + QStringLiteral(".png"));
    if (!path.isEmpty())
        window->grab().save(path);
}

// Each figure is taken this many times, in turns with its baseline.
constexpr int Runs = 11;

// From next on the data input screen to the shown analysis-of-variance table, and back: every
// run is one sample.
void handOverTimes(const DataSpec &spec, const QString &name, bench::Samples &times) {
    frm5DBf &screen = fillData(spec);
    // The first hand-over also builds the analysis screen: that is start-up, not hand-over.
    platform::pressButton(screen.Command1);
    QCoreApplication::processEvents();
    if (!frm6BS::isLoaded() || !frm6BS::instance().visible())
        std::fprintf(stderr, "the analysis-of-variance table was not shown\n");
    else
        keepScreen(frm6BS::instance().window(), name);
    frm6BS::instance().cmdBack_Click();
    QCoreApplication::processEvents();
    for (int i = 0; i < Runs; ++i) {
        times.add(bench::millisecondsOf([&] {
            platform::pressButton(screen.Command1);
            QCoreApplication::processEvents();
        }));
        frm6BS::instance().cmdBack_Click();
        QCoreApplication::processEvents();
    }
}

void handOverFigure(benchmark::State &state, const QString &name, const DataSpec &largest,
                    const DataSpec &smallest) {
    CheckedDialogs dialogs;
    bench::Samples value, baseline;
    for (auto _ : state) {
        handOverTimes(smallest, QString(), baseline);
        handOverTimes(largest, name.section(QLatin1Char(':'), 1).simplified(), value);
        state.SetIterationTime(value.median() / 1000.0);
    }
    bench::record(bench::timed(name, value, baseline, 20));
}

void BM_HandOverMeasured(benchmark::State &state) {
    handOverFigure(state, QStringLiteral("hand-over: measured, 100 repetitions x 5 outer levels"),
                   LargestMeasured, SmallestMeasured);
}
BENCHMARK(BM_HandOverMeasured)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HandOverCounted(benchmark::State &state) {
    handOverFigure(state, QStringLiteral("hand-over: 10 ordered classes, 10 000 samples a run"),
                   LargestCounted, SmallestCounted);
}
BENCHMARK(BM_HandOverCounted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HandOverMultiValue(benchmark::State &state) {
    handOverFigure(state, QStringLiteral("hand-over: multiple values, 100 data columns"),
                   LargestMultiValue, SmallestMultiValue);
}
BENCHMARK(BM_HandOverMultiValue)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

struct FileTimes {
    bench::Samples write;
    bench::Samples read;
};

// The data file of the design written with "上書き保存" and read with "開く".
void dataFileTimes(const DataSpec &spec, CheckedDialogs &dialogs, FileTimes &times) {
    QTemporaryDir folder;
    frm5DBf &screen = fillData(spec);
    screen.DataFileName = folder.filePath(QStringLiteral("data.txt"));
    for (int i = 0; i < Runs; ++i) {
        times.write.add(bench::millisecondsOf([&] { screen.FileWrite(); }));
        dialogs.answerFile(screen.DataFileName);
        times.read.add(bench::millisecondsOf([&] { screen.mnuOpen(); }));
    }
}

// The plan of the design saved from the plan-save path and called up on the analysis path.
void planFileTimes(const DataSpec &spec, CheckedDialogs &dialogs, FileTimes &times) {
    QTemporaryDir folder;
    fillData(spec);
    frm3Ck::instance();
    basSuj::BuildLevelGrid();
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    for (int i = 0; i < Runs; ++i) {
        frm5DBf &current = frm5DBf::instance();
        current.S = 1;
        dialogs.answerFile(plan);
        dialogs.answer(platform::MsgResult::OK);
        times.write.add(bench::millisecondsOf([&] { current.menuSave(); }));
        dialogs.answerFile(plan);
        times.read.add(bench::millisecondsOf([&] { platform::pressButton(current.cmdYobidashi); }));
    }
}

void BM_DataFile(benchmark::State &state) {
    CheckedDialogs dialogs;
    FileTimes largest, smallest;
    for (auto _ : state) {
        dataFileTimes(SmallestMeasured, dialogs, smallest);
        dataFileTimes(LargestMeasured, dialogs, largest);
        state.SetIterationTime((largest.write.median() + largest.read.median()) / 1000.0);
    }
    bench::record(bench::timed(QStringLiteral("data file write, 4000 values"), largest.write,
                               smallest.write, 20));
    bench::record(bench::timed(QStringLiteral("data file read, 4000 values"), largest.read,
                               smallest.read, 20));
}
BENCHMARK(BM_DataFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlanFile(benchmark::State &state) {
    CheckedDialogs dialogs;
    FileTimes largest, smallest;
    for (auto _ : state) {
        planFileTimes(SmallestMeasured, dialogs, smallest);
        planFileTimes(LargestMeasured, dialogs, largest);
        state.SetIterationTime((largest.write.median() + largest.read.median()) / 1000.0);
    }
    bench::record(bench::timed(QStringLiteral("plan file write, 5 outer levels"), largest.write,
                               smallest.write, 20));
    bench::record(bench::timed(QStringLiteral("plan file call-up, 5 outer levels"), largest.read,
                               smallest.read, 20));
}
BENCHMARK(BM_PlanFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The data grid printed through the printer path to a PDF file.
double printMilliseconds(const DataSpec &spec, bool keep = false) {
    PrintedPdfs pdfs;
    frm5DBf &screen = fillData(spec);
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
    const double ms = bench::millisecondsOf(
        [&] { bas5BfPrt::PrintFormVia(screen, platform::currentPrinterTarget(), 1.0); });
    const QString kept = keptPath(QStringLiteral("data grid.pdf"));
    if (keep && !kept.isEmpty() && !pdfs.files().isEmpty()) {
        QFile::remove(kept);
        QFile::copy(pdfs.files().constFirst(), kept);
    }
    return ms;
}

void BM_PrintDataGrid(benchmark::State &state) {
    CheckedDialogs dialogs;
    bench::Samples value, baseline;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            baseline.add(printMilliseconds(SmallestMeasured));
            value.add(printMilliseconds(LargestMeasured, i == 0));
        }
        state.SetIterationTime(value.median() / 1000.0);
    }
    bench::record(bench::timed(QStringLiteral("print of the data grid to PDF, 4000 values"), value,
                               baseline, 1000));
}
BENCHMARK(BM_PrintDataGrid)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
