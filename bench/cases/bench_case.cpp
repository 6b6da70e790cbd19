// One piece of the data path timed in a process of its own, so that no figure depends on what
// ran before it:
//   bench_case <work> <kind> <classes> <outer levels> <repetitions>
// kind: measured, counts (ordered classified counts) or multiple (multiple measured values);
// work:
//   handover  from "次へ" on the filled data input screen to the shown analysis-of-variance
//             table: the first of the process, then later ones, each after going back;
//   layout    the specification confirmed and the data input screen laid out and shown;
//   print     the filled data grid printed to a PDF file, with its page count;
//   files     the data file written ("上書き保存") and read ("開く"), the plan written and called
//   up.
// Standard output: "key value value ..." lines.
#include "anova/AnovaTestSupport.h"
#include "shell/PrintDialogTestSupport.h"
#include "support/VirtualDisplay.h"

#include "anova/frm6BS.h"
#include "datainput/bas5BfPrt.h"
#include "datainput/basDateInput.h"
#include "datainput/basSuj.h"
#include "datainput/frm3Ck.h"
#include "multivalue/basKRBnRui.h"
#include "platform/PrinterTarget.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Each later figure is taken this many times in the process.
constexpr int Runs = 15;

double millisecondsOf(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void print(const char *key, const std::vector<double> &values) {
    std::printf("%s", key);
    for (double v : values)
        std::printf(" %.3f", v);
    std::printf("\n");
}

// Scripted answers for the boxes a user would answer; a box nobody expected means the figure
// timed something else than the work it names, so the run fails.
class CheckedDialogs : public platform::ScriptedDialogs {
public:
    bool clean() const {
        for (const QString &what : unexpected())
            std::fprintf(stderr, "unexpected dialog: %s\n", what.toUtf8().constData());
        return unexpected().isEmpty();
    }
};

// The data input screen for the design, with factors A to G on the seven columns and every cell
// filled with values that differ from run to run.
frm5DBf &fillData(const DataSpec &spec) {
    frm5DBf &screen = openDataScreen(spec);
    assignArrayColumns({"A", "B", "C", "D", "E", "F", "G"});
    platform::Grid *grid = screen.grid();
    const int outer = std::max(spec.outerLevels, 1);
    if (spec.kind == DataSpec::Kind::ClassifiedCounts) {
        // Counts per class that add up to the run's sample count.
        for (int run = 0; run < 8; ++run)
            for (int level = 1; level <= outer; ++level) {
                int64_t left = spec.repetitions;
                for (int c = 1; c <= spec.classes; ++c) {
                    const int64_t n = c == spec.classes ? left
                                                        : spec.repetitions / spec.classes +
                                                              (run * 7 + c * 3 + level) % 11 - 5;
                    grid->setTextMatrix(run + 2, (level - 1) * basDateInput::BlockWidth() + c,
                                        QString::number(n));
                    left -= n;
                }
            }
    } else if (spec.kind == DataSpec::Kind::MultipleMeasured) {
        for (int run = 1; run <= 8; ++run)
            for (int level = 1; level <= outer; ++level)
                for (int sample = 1; sample <= spec.repetitions; ++sample)
                    for (int c = 1; c <= spec.classes; ++c)
                        grid->setTextMatrix(
                            run + 1, static_cast<int>(basKRBnRui::DataColumn(level, sample, c)),
                            QString::number(10 + c * 2 + run * 1.5 + level * 0.25 +
                                            (sample * 7 + c * 3) % 11 * 0.5));
    } else {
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
// there, so that a mend for speed can be checked to show the same as before.
QString keptPath(const QString &name) {
    const QString folder = qEnvironmentVariable("BENCH_KEEP");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

bool handOver(const DataSpec &spec, const QString &name) {
    frm5DBf &screen = fillData(spec);
    const auto forward = [&] {
        platform::pressButton(screen.Command1);
        QCoreApplication::processEvents();
    };
    // Going back, the program's event loop also deletes what the unloaded screen left for
    // deletion; without a running loop that is done here, so no hand-over pays for the windows
    // of the ones before it.
    const auto back = [] {
        frm6BS::instance().cmdBack_Click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    long faults = minorFaults();
    const double first = millisecondsOf(forward);
    std::printf("first_ms %.3f\nfirst_faults %ld\n", first, minorFaults() - faults);
    if (!frm6BS::isLoaded() || !frm6BS::instance().visible()) {
        std::fprintf(stderr, "the analysis-of-variance table was not shown\n");
        return false;
    }
    if (const QString kept = keptPath(name + QStringLiteral(".png")); !kept.isEmpty())
        frm6BS::instance().window()->grab().save(kept);
    back();
    std::vector<double> later, laterFaults;
    for (int i = 0; i < Runs; ++i) {
        faults = minorFaults();
        later.push_back(millisecondsOf(forward));
        laterFaults.push_back(static_cast<double>(minorFaults() - faults));
        back();
    }
    print("later_ms", later);
    print("later_faults", laterFaults);
    return true;
}

bool layout(const DataSpec &spec) {
    const double ms = millisecondsOf([&] { openDataScreen(spec); });
    std::printf("layout_ms %.3f\ncolumns %d\n", ms, frm5DBf::instance().grid()->Cols());
    return frm5DBf::instance().visible();
}

int pageCount(const QString &pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

bool printGrid(const DataSpec &spec) {
    frm5DBf &screen = fillData(spec);
    std::vector<double> perPage;
    int pages = 0;
    for (int i = 0; i < 5; ++i) {
        PrintedPdfs pdfs;
        bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
        const double ms = millisecondsOf(
            [&] { bas5BfPrt::PrintFormVia(screen, platform::currentPrinterTarget(), 1.0); });
        if (pdfs.files().isEmpty())
            return false;
        pages = pageCount(pdfs.files().constFirst());
        if (pages == 0)
            return false;
        perPage.push_back(ms / pages);
        if (const QString kept = keptPath(QStringLiteral("data grid.pdf"));
            i == 0 && !kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(pdfs.files().constFirst(), kept);
        }
    }
    std::printf("pages %d\n", pages);
    print("page_ms", perPage);
    return true;
}

bool files(const DataSpec &spec, CheckedDialogs &dialogs) {
    QTemporaryDir folder;
    frm5DBf &screen = fillData(spec);
    screen.DataFileName = folder.filePath(QStringLiteral("data.txt"));
    std::vector<double> write, read;
    for (int i = 0; i < Runs; ++i) {
        write.push_back(millisecondsOf([&] { screen.FileWrite(); }));
        dialogs.answerFile(screen.DataFileName);
        read.push_back(millisecondsOf([&] { screen.mnuOpen(); }));
    }
    print("data_write_ms", write);
    print("data_read_ms", read);

    frm3Ck::instance();
    basSuj::BuildLevelGrid();
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    std::vector<double> planWrite, planRead;
    for (int i = 0; i < Runs; ++i) {
        frm5DBf &current = frm5DBf::instance();
        current.S = 1;
        dialogs.answerFile(plan);
        dialogs.answer(platform::MsgResult::OK);
        planWrite.push_back(millisecondsOf([&] { current.menuSave(); }));
        dialogs.answerFile(plan);
        planRead.push_back(millisecondsOf([&] { platform::pressButton(current.cmdYobidashi); }));
        // The screens the call-up replaced are deleted once the program's event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    print("plan_write_ms", planWrite);
    print("plan_read_ms", planRead);
    return true;
}

} // namespace

// The same fixed virtual display and throw-away settings store as the tests, so the screens lay
// out as they do there and nothing of the user's is touched.
int main(int argc, char **argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: bench_case work kind classes outer repetitions\n");
        return 2;
    }
    QTemporaryDir scratch;
    testsupport::useFixedVirtualDisplay(scratch);
    testsupport::useThrowAwaySettings(scratch);
    // The offscreen platform's notes on what it cannot do say nothing about speed.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("raise()")) &&
            !text.contains(QLatin1String("XDG_RUNTIME_DIR")))
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    });
    QApplication app(argc, argv);
    CheckedDialogs dialogs;

    const QString work = QString::fromLatin1(argv[1]);
    const QString kind = QString::fromLatin1(argv[2]);
    DataSpec spec;
    spec.kind = kind == QLatin1String("counts")     ? DataSpec::Kind::ClassifiedCounts
                : kind == QLatin1String("multiple") ? DataSpec::Kind::MultipleMeasured
                                                    : DataSpec::Kind::Measured;
    spec.classes = std::atoi(argv[3]);
    spec.outerLevels = std::atoi(argv[4]);
    spec.repetitions = std::atoi(argv[5]);
    const QString name =
        QStringLiteral("%1 %2 %3x%4x%5").arg(work, kind, argv[3], argv[4], argv[5]);

    bool done = false;
    if (work == QLatin1String("handover"))
        done = handOver(spec, name);
    else if (work == QLatin1String("layout"))
        done = layout(spec);
    else if (work == QLatin1String("print"))
        done = printGrid(spec);
    else if (work == QLatin1String("files"))
        done = files(spec, dialogs);
    std::fflush(stdout);
    // What the screens hold is of no interest once the figures are out; tearing them down is no
    // part of any figure.
    std::_Exit(done && dialogs.clean() ? 0 : 1);
}
