#include "BenchSupport.h"

#include "anova/AnovaTestSupport.h"
#include "shell/PrintDialogTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/bas5BfPrt.h"
#include "datainput/basDateInput.h"
#include "datainput/basSuj.h"
#include "datainput/frm3Ck.h"
#include "platform/PrinterTarget.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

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
                const int64_t n = c == spec.classes ? left : spec.repetitions / spec.classes +
                                                                 (run * 7 + c * 3) % 11 - 5;
                grid->setTextMatrix(run + 2, c, QString::number(n));
                left -= n;
            }
        }
    } else {
        const int outer = std::max(spec.outerLevels, 1);
        for (int run = 1; run <= 8; ++run)
            for (int level = 1; level <= outer; ++level)
                for (int m = 1; m <= spec.repetitions; ++m)
                    grid->setTextMatrix(run + 1, (level - 1) * basDateInput::BlockWidth() + m,
                                        QString::number(100 + run * 3.5 + level * 1.25 +
                                                        (m * 37 % 19) * 0.1));
    }
    screen.ChangeCount = 0;
    return screen;
}

// From next on the data input screen to the shown analysis-of-variance table, and back.
double handOverMilliseconds(const DataSpec &spec, int runs) {
    frm5DBf &screen = fillData(spec);
    // The first hand-over also builds the analysis screen: that is start-up, not hand-over.
    platform::pressButton(screen.Command1);
    frm6BS::instance().cmdBack_Click();
    QCoreApplication::processEvents();
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        total += bench::millisecondsOf([&] {
            platform::pressButton(screen.Command1);
            QCoreApplication::processEvents();
        });
        frm6BS::instance().cmdBack_Click();
        QCoreApplication::processEvents();
    }
    return total / runs;
}

void BM_HandOverMeasured(benchmark::State &state) {
    CheckedDialogs dialogs;
    double value = 0, baseline = 0;
    for (auto _ : state) {
        baseline = handOverMilliseconds(SmallestMeasured, 5);
        value = handOverMilliseconds(LargestMeasured, 5);
        state.SetIterationTime(value / 1000.0);
    }
    bench::record({QStringLiteral("hand-over: measured, 100 repetitions x 5 outer levels"), value,
                   baseline, bench::Unit::Milliseconds, 0, 20});
}
BENCHMARK(BM_HandOverMeasured)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HandOverCounted(benchmark::State &state) {
    CheckedDialogs dialogs;
    double value = 0, baseline = 0;
    for (auto _ : state) {
        baseline = handOverMilliseconds(SmallestCounted, 5);
        value = handOverMilliseconds(LargestCounted, 5);
        state.SetIterationTime(value / 1000.0);
    }
    bench::record({QStringLiteral("hand-over: 10 ordered classes, 10 000 samples a run"), value,
                   baseline, bench::Unit::Milliseconds, 0, 20});
}
BENCHMARK(BM_HandOverCounted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

struct FileTimes {
    double write = 0;
    double read = 0;
};

// The data file of the design written with "上書き保存" and read with "開く".
FileTimes dataFileTimes(const DataSpec &spec, CheckedDialogs &dialogs, int runs) {
    QTemporaryDir folder;
    frm5DBf &screen = fillData(spec);
    screen.DataFileName = folder.filePath(QStringLiteral("data.txt"));
    FileTimes times;
    for (int i = 0; i < runs; ++i) {
        times.write += bench::millisecondsOf([&] { screen.FileWrite(); });
        dialogs.answerFile(screen.DataFileName);
        times.read += bench::millisecondsOf([&] { screen.mnuOpen(); });
    }
    times.write /= runs;
    times.read /= runs;
    return times;
}

// The plan of the design saved from the plan-save path and called up on the analysis path.
FileTimes planFileTimes(const DataSpec &spec, CheckedDialogs &dialogs, int runs) {
    QTemporaryDir folder;
    frm5DBf &screen = fillData(spec);
    frm3Ck::instance();
    basSuj::BuildLevelGrid();
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    FileTimes times;
    for (int i = 0; i < runs; ++i) {
        frm5DBf &current = frm5DBf::instance();
        current.S = 1;
        dialogs.answerFile(plan);
        dialogs.answer(platform::MsgResult::OK);
        times.write += bench::millisecondsOf([&] { current.menuSave(); });
        dialogs.answerFile(plan);
        times.read += bench::millisecondsOf([&] { platform::pressButton(current.cmdYobidashi); });
    }
    (void)screen;
    times.write /= runs;
    times.read /= runs;
    return times;
}

void BM_DataFile(benchmark::State &state) {
    CheckedDialogs dialogs;
    FileTimes largest, smallest;
    for (auto _ : state) {
        smallest = dataFileTimes(SmallestMeasured, dialogs, 5);
        largest = dataFileTimes(LargestMeasured, dialogs, 5);
        state.SetIterationTime((largest.write + largest.read) / 1000.0);
    }
    bench::record({QStringLiteral("data file write, 4000 values"), largest.write, smallest.write,
                   bench::Unit::Milliseconds, 0, 20});
    bench::record({QStringLiteral("data file read, 4000 values"), largest.read, smallest.read,
                   bench::Unit::Milliseconds, 0, 20});
}
BENCHMARK(BM_DataFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlanFile(benchmark::State &state) {
    CheckedDialogs dialogs;
    FileTimes largest, smallest;
    for (auto _ : state) {
        smallest = planFileTimes(SmallestMeasured, dialogs, 5);
        largest = planFileTimes(LargestMeasured, dialogs, 5);
        state.SetIterationTime((largest.write + largest.read) / 1000.0);
    }
    bench::record({QStringLiteral("plan file write, 5 outer levels"), largest.write,
                   smallest.write, bench::Unit::Milliseconds, 0, 20});
    bench::record({QStringLiteral("plan file call-up, 5 outer levels"), largest.read,
                   smallest.read, bench::Unit::Milliseconds, 0, 20});
}
BENCHMARK(BM_PlanFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The data grid printed through the printer path to a PDF file.
double printMilliseconds(const DataSpec &spec) {
    PrintedPdfs pdfs;
    frm5DBf &screen = fillData(spec);
    bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
    return bench::millisecondsOf([&] {
        bas5BfPrt::PrintFormVia(screen, platform::currentPrinterTarget(), 1.0);
    });
}

void BM_PrintDataGrid(benchmark::State &state) {
    CheckedDialogs dialogs;
    double value = 0, baseline = 0;
    for (auto _ : state) {
        baseline = printMilliseconds(SmallestMeasured);
        value = printMilliseconds(LargestMeasured);
        state.SetIterationTime(value / 1000.0);
    }
    bench::record({QStringLiteral("print of the data grid to PDF, 4000 values"), value, baseline,
                   bench::Unit::Milliseconds, 0, 1000});
}
BENCHMARK(BM_PrintDataGrid)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
