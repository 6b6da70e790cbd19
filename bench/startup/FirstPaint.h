#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// What a start-up cost up to the moment the user first sees a window, reported on standard
// output by the started program itself:
//  - wall_ms: from the moment the parent started it (BENCH_STARTED_NS, on the steady clock the
//    parent and this program share) to the end of the first paint of any window, flush included;
//  - cpu_ms: the processor time of the program up to then, every thread, loader included;
//  - peak_kb: its resident high-water mark up to then.
// The program then ends at once: what it does after the first paint, tearing down included, is no
// part of what the user waits for.
namespace bench {

inline long peakKilobytes() {
    long kilobytes = 0;
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kilobytes = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return kilobytes;
}

inline double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline void reportAndEnd() {
    const double now = std::chrono::duration<double, std::milli>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    const char *started = std::getenv("BENCH_STARTED_NS");
    const double wall = started ? now - std::strtod(started, nullptr) / 1e6 : 0;
    std::printf("wall_ms %.3f\ncpu_ms %.3f\npeak_kb %ld\n", wall, cpuMilliseconds(),
                peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
}

// A window's widgets are painted into its backing store together and the store is flushed to
// the screen right after, in the same pass; a zero timer started by the first paint therefore
// runs once that flush is done.
class EndAfterFirstPaint : public QObject {
public:
    EndAfterFirstPaint() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, [] { reportAndEnd(); });
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace bench
