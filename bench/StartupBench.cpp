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
RunFigures runProgram(const QString &name, const QStringList &arguments = {}) {
    QProcess program;
    program.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    program.setArguments(arguments);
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

// The programs are started in turns, so a slow moment of the machine hits them alike. Beside
// the bare window, the same window with one line of Japanese text shows how much of the
// difference is Qt's font database and a Japanese font, which any window with text pays.
void BM_StartUpToTitleScreen(benchmark::State &state) {
    bench::Samples bare, text, orvista, bareMemory, textMemory, orvistaMemory;
    for (auto _ : state) {
        const RunFigures b = runProgram(QStringLiteral("bench_bare_window"));
        const RunFigures t =
            runProgram(QStringLiteral("bench_bare_window"), {QStringLiteral("text")});
        const RunFigures o = runProgram(QStringLiteral("bench_orvista_title"));
        bare.add(b.milliseconds);
        text.add(t.milliseconds);
        orvista.add(o.milliseconds);
        bareMemory.add(b.peakMegabytes);
        textMemory.add(t.peakMegabytes);
        orvistaMemory.add(o.peakMegabytes);
        state.SetIterationTime(o.milliseconds / 1000.0);
    }
    const auto figure = [](const QString &name, const bench::Samples &value,
                           const bench::Samples &baseline, bench::Unit unit, double ratio) {
        bench::Figure f = bench::timed(name, value, baseline, 0);
        f.unit = unit;
        f.ratioLimit = ratio;
        bench::record(f);
    };
    figure(QStringLiteral("start-up to the title screen"), orvista, bare, bench::Unit::Milliseconds,
           1.1);
    figure(QStringLiteral("  start-up against a window with one line of text"), orvista, text,
           bench::Unit::Milliseconds, 1.1);
    figure(QStringLiteral("peak memory at the title screen"), orvistaMemory, bareMemory,
           bench::Unit::Megabytes, 1.3);
    figure(QStringLiteral("  peak memory against a window with one line of text"), orvistaMemory,
           textMemory, bench::Unit::Megabytes, 1.3);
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
