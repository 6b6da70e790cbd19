#include "BenchSupport.h"

#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

namespace {
std::vector<Figure> &figures() {
    static std::vector<Figure> all;
    return all;
}
} // namespace

void record(const Figure &figure) {
    auto &all = figures();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const Figure &f) { return f.name == figure.name; });
    if (it == all.end())
        all.push_back(figure);
    else
        *it = figure;
}

double Samples::median() const {
    if (values.empty())
        return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Samples::minimum() const {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

Figure timed(const QString &name, const Samples &value, const Samples &baseline,
             double valueLimit) {
    Figure f;
    f.name = name;
    f.value = value.median();
    f.minimum = value.minimum();
    f.baseline = baseline.median();
    f.valueLimit = valueLimit;
    return f;
}

double millisecondsOf(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void printTable() {
    std::printf("\n%-58s %12s %12s %12s %8s  %s\n", "figure", "median", "minimum", "baseline",
                "ratio", "target");
    int missed = 0;
    for (const Figure &f : figures()) {
        const char *unit = f.unit == Unit::Milliseconds ? "ms" : "MB";
        const double ratio = f.baseline > 0 ? f.value / f.baseline : 0;
        QString target;
        bool met = true;
        if (f.ratioLimit > 0) {
            target += QStringLiteral("ratio <= %1").arg(f.ratioLimit);
            met = met && ratio <= f.ratioLimit;
        }
        if (f.valueLimit > 0) {
            if (!target.isEmpty())
                target += QStringLiteral(", ");
            target += QStringLiteral("<= %1 %2").arg(f.valueLimit).arg(QLatin1String(unit));
            met = met && f.value <= f.valueLimit;
        }
        if (!met)
            ++missed;
        const QString minimum = f.minimum > 0 ? QString::asprintf("%9.2f %-2s", f.minimum, unit)
                                              : QStringLiteral("%1").arg(QString(), 12);
        std::printf("%-58s %9.2f %-2s %s %9.2f %-2s %8.2f  %s %s\n", f.name.toUtf8().constData(),
                    f.value, unit, minimum.toUtf8().constData(), f.baseline, unit, ratio,
                    target.toUtf8().constData(), met ? "met" : "MISSED");
    }
    std::printf("%d of %zu targets met\n", static_cast<int>(figures().size()) - missed,
                figures().size());
}

} // namespace bench

// The same fixed virtual display and throw-away settings store as the tests, so the screens lay
// out as they do there and nothing of the user's is touched.
int main(int argc, char **argv) {
    QTemporaryDir scratch;
    const QString screenConfig = scratch.filePath(QStringLiteral("screen.json"));
    QFile config(screenConfig);
    if (config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens":[{"name":"virtual","x":0,"y":0,"width":1280,"height":1024,)"
                     R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        config.close();
    }
    const QByteArray platformSpec = "offscreen:configfile=" + QFile::encodeName(screenConfig);
    setenv("QT_QPA_PLATFORM", platformSpec.constData(), 1);
    const QString settingsDir = scratch.filePath(QStringLiteral("settings"));
    QDir().mkpath(settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // The offscreen platform's notes on what it cannot do say nothing about speed.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("raise()")) &&
            !text.contains(QLatin1String("XDG_RUNTIME_DIR")))
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    });
    QApplication app(argc, argv);
    platform::ScriptedDialogs dialogs; // no real box may wait for a user here

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printTable();
    return 0;
}
