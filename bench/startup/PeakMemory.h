#pragma once

#include <cstdio>
#include <cstring>

namespace bench {

// The program's own resident high-water mark, in kilobytes, on standard output. It is read from
// inside because the exit figures the parent gets also count what the parent held when it
// started the program.
inline void printPeakMemory() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::printf("%s", line);
    std::fclose(status);
}

} // namespace bench
