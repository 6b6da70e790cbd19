#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace {

struct RunFigures {
    double milliseconds = 0;
    double peakMegabytes = 0;
    QString output;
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
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    figures.output = out;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(out);
    if (m.hasMatch())
        figures.peakMegabytes = m.captured(1).toDouble() / 1024.0;
    return figures;
}

// Both programs are started in turns, so a slow moment of the machine hits both alike.
void BM_StartUpToTitleScreen(benchmark::State &state) {
    bench::Samples bare, orvista, bareMemory, orvistaMemory;
    for (auto _ : state) {
        const RunFigures b = runProgram(QStringLiteral("bench_bare_window"));
        const RunFigures o = runProgram(QStringLiteral("bench_orvista_title"));
        bare.add(b.milliseconds);
        orvista.add(o.milliseconds);
        bareMemory.add(b.peakMegabytes);
        orvistaMemory.add(o.peakMegabytes);
        state.SetIterationTime(o.milliseconds / 1000.0);
    }
    bench::Figure time =
        bench::timed(QStringLiteral("start-up to the title screen"), orvista, bare, 0);
    time.ratioLimit = 1.1;
    bench::record(time);
    bench::Figure memory = bench::timed(QStringLiteral("peak memory at the title screen"),
                                        orvistaMemory, bareMemory, 0);
    memory.unit = bench::Unit::Megabytes;
    memory.ratioLimit = 1.3;
    bench::record(memory);
}
BENCHMARK(BM_StartUpToTitleScreen)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// Worked example 1 played through every screen that can play it, against the program at its
// title screen. The screens it reached are said, so a short play is not taken for a light one.
void BM_WorkedExamplePeakMemory(benchmark::State &state) {
    bench::Samples played, title;
    for (auto _ : state) {
        const RunFigures example = runProgram(QStringLiteral("bench_worked_example"));
        const RunFigures start = runProgram(QStringLiteral("bench_orvista_title"));
        played.add(example.peakMegabytes);
        title.add(start.peakMegabytes);
        state.SetIterationTime(example.milliseconds / 1000.0);
        for (const QString &line : example.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("stopped")))
                std::fprintf(stderr, "worked example 1 %s\n", line.toUtf8().constData());
    }
    bench::Figure memory =
        bench::timed(QStringLiteral("peak memory of worked example 1 played"), played, title, 120);
    memory.unit = bench::Unit::Megabytes;
    bench::record(memory);
}
BENCHMARK(BM_WorkedExamplePeakMemory)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
