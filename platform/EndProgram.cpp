/*
 * Ends the process at once, or runs an installed handler in its place and returns. The handler is
 * one function-local static, shared by setEndProgramHandler and the recorder, whose destructor
 * restores the real ending.
 */
#include "platform/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

std::function<void()> &handler() {
    static std::function<void()> installed;
    return installed;
}

} // namespace

void endProgram() {
    if (const std::function<void()> &installed = handler()) {
        installed();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProgramHandler(std::function<void()> replacement) {
    handler() = std::move(replacement);
}

EndProgramRecorder::EndProgramRecorder() {
    setEndProgramHandler([this] { ++m_calls; });
}

EndProgramRecorder::~EndProgramRecorder() {
    setEndProgramHandler({});
}

} // namespace platform
