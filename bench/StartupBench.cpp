#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct RunFigures {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// Starts a program beside this one, waits for it, and reads its wall time and the peak memory it
// reports of itself.
RunFigures runProgram(const QString &name) {
    QProcess program;
    program.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    RunFigures figures;
    figures.milliseconds = bench::millisecondsOf([&] {
        program.start();
        program.waitForFinished(60000);
    });
    const QString out = QString::fromLatin1(program.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(out);
    if (m.hasMatch())
        figures.peakMegabytes = m.captured(1).toDouble() / 1024.0;
    return figures;
}

// Both programs are started in turns, so a slow moment of the machine hits both alike.
void BM_StartUpToTitleScreen(benchmark::State &state) {
    double bare = 0, orvista = 0, bareMemory = 0, orvistaMemory = 0;
    int runs = 0;
    for (auto _ : state) {
        const RunFigures b = runProgram(QStringLiteral("bench_bare_window"));
        const RunFigures o = runProgram(QStringLiteral("bench_orvista_title"));
        bare += b.milliseconds;
        orvista += o.milliseconds;
        bareMemory = std::max(bareMemory, b.peakMegabytes);
        orvistaMemory = std::max(orvistaMemory, o.peakMegabytes);
        ++runs;
        state.SetIterationTime(o.milliseconds / 1000.0);
    }
    bench::record({QStringLiteral("start-up to the title screen"), orvista / runs, bare / runs,
                   bench::Unit::Milliseconds, 1.1, 0});
    bench::record({QStringLiteral("peak memory at the title screen"), orvistaMemory, bareMemory,
                   bench::Unit::Megabytes, 1.3, 0});
}
BENCHMARK(BM_StartUpToTitleScreen)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
