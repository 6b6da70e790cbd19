/*
 * Runs benchmark programs as child processes and reports what they measured. run sorts the words a
 * child prints by the first word of each line, and Output turns them into a number or into
 * samples. record keeps each finished figure in one list for the whole process, and printTable
 * prints that list in the order of recording. The list has no lock and is not emptied by printing,
 * so figures should be recorded from one thread and the table printed once at the end.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {
std::vector<Figure> &figures() {
    // Built at the first call, so the list exists whenever a figure is recorded, even during
    // static initialisation.
    static std::vector<Figure> all;
    return all;
}

const char *unitText(Unit unit) {
    switch (unit) {
    case Unit::Milliseconds:
        return "ms";
    case Unit::Megabytes:
        return "MB";
    case Unit::Count:
        return "";
    }
    return "";
}

QString cell(const Samples &samples, Unit unit, double (Samples::*pick)() const) {
    // Tells missing samples from a measured 0, since the statistics themselves return 0 for both.
    if (samples.empty())
        return QStringLiteral("-");
    // The trimming removes the space left behind by a unit without text: a count of 3 reads
    // "3.00".
    return QString::asprintf("%.2f %s", (samples.*pick)(), unitText(unit)).trimmed();
}
} // namespace

void Samples::add(const Samples &more) {
    values.insert(values.end(), more.values.begin(), more.values.end());
}

double Samples::median() const {
    if (values.empty())
        return 0;
    // Sorts a copy, so the samples keep the order in which they were taken.
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // Samples 4, 1, 3 give 3; samples 4, 1, 3, 2 give (2 + 3) / 2 = 2.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Samples::minimum() const {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void record(const Figure &figure) {
    figures().push_back(figure);
    // Progress goes to the error stream, which keeps standard output for the table.
    std::fprintf(stderr, "  %s: %s\n", figure.name.toUtf8().constData(),
                 cell(figure.value, figure.unit, &Samples::median).toUtf8().constData());
}

void printTable() {
    std::printf("\n%-72s %11s %11s %11s %7s %7s  %s\n", "figure", "median", "minimum", "baseline",
                "ratio", "min", "target");
    int targets = 0;
    int missed = 0;
    for (const Figure &f : figures()) {
        QString target;
        bool met = true;
        const double ratio = f.ratios.median();
        // A limit of 0 sets no target. Missing samples must be tested for, because their median of
        // 0 would pass every limit.
        if (f.ratioLimit > 0) {
            target += QStringLiteral("ratio <= %1").arg(f.ratioLimit);
            met = met && !f.ratios.empty() && ratio <= f.ratioLimit;
        }
        if (f.valueLimit > 0) {
            if (!target.isEmpty())
                target += QStringLiteral(", ");
            target +=
                QStringLiteral("<= %1 %2").arg(f.valueLimit).arg(QLatin1String(unitText(f.unit)));
            met = met && !f.value.empty() && f.value.median() <= f.valueLimit;
        }
        // Two limits on one figure count as one target, and both must hold: with limits 1.1 and 50
        // ms, a ratio of 1.05 and a median of 60 ms print as MISSED.
        if (!target.isEmpty()) {
            ++targets;
            if (!met)
                ++missed;
            target += met ? QStringLiteral(" met") : QStringLiteral(" MISSED");
        }
        if (f.value.empty())
            target += QStringLiteral(" (not measured: %1)").arg(f.note);
        else if (!f.note.isEmpty())
            target += QStringLiteral(" (%1)").arg(f.note);
        const QString ratioText =
            f.ratios.empty() ? QStringLiteral("-") : QString::asprintf("%.2f", ratio);
        const QString ratioMin =
            f.ratios.empty() ? QStringLiteral("-") : QString::asprintf("%.2f", f.ratios.minimum());
        // The temporary byte arrays live until the whole call has ended, so their pointers may be
        // passed directly.
        std::printf("%-72s %11s %11s %11s %7s %7s  %s\n", f.name.toUtf8().constData(),
                    cell(f.value, f.unit, &Samples::median).toUtf8().constData(),
                    cell(f.value, f.unit, &Samples::minimum).toUtf8().constData(),
                    cell(f.baseline, f.unit, &Samples::median).toUtf8().constData(),
                    ratioText.toUtf8().constData(), ratioMin.toUtf8().constData(),
                    target.trimmed().toUtf8().constData());
    }
    std::printf("%d of %d targets met\n", targets - missed, targets);
}

double Output::number(const QString &key) const {
    // An absent key, a key without values and a first word that is no number all give 0, so the
    // result does not tell them apart.
    const QStringList values = lines.value(key);
    return values.isEmpty() ? 0 : values.constFirst().toDouble();
}

Samples Output::numbers(const QString &key) const {
    Samples samples;
    for (const QString &value : lines.value(key))
        samples.add(value.toDouble());
    return samples;
}

Output run(const QString &program, const QStringList &arguments, int timeoutSeconds) {
    QProcess process;
    // The program is looked for beside the running executable, not on the search path; an absolute
    // path is used as it is.
    process.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(program));
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken before the launch, so a child that reads the same clock can count its own start-up
    // time.
    const auto started = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    environment.insert(QStringLiteral("BENCH_STARTED_NS"), QString::number(started));
    process.setProcessEnvironment(environment);
    process.start();
    Output output;
    // The wait must come first, as exit status and code mean something only for a process that has
    // ended. A failed start, a timeout, a crash and a non-zero exit code all leave ok false.
    output.ok = process.waitForFinished(timeoutSeconds * 1000) &&
                process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // After a timeout the child is still running. The second wait lets it end before its output is
    // read and the process object goes away.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    // Read after a failure too, so figures printed before it are kept.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString key = words.takeFirst();
        // A repeated key adds to its list: the lines "load 12 13" and "load 14" give load the
        // values 12, 13 and 14.
        output.lines[key] += words;
    }
    output.errors = QString::fromUtf8(process.readAllStandardError());
    // Only the last 2000 characters of the error text are shown; the caller still gets all of it
    // in errors.
    if (!output.ok)
        std::fprintf(stderr, "%s %s did not end well:\n%s\n", program.toUtf8().constData(),
                     arguments.join(QLatin1Char(' ')).toUtf8().constData(),
                     output.errors.right(2000).toUtf8().constData());
    return output;
}

} // namespace bench
