#pragma once

#include <functional>

// Ending the program at once, as the exit commands do: no screen's unload handler runs, no
// question is asked, and modal boxes or screens still open are simply gone.
//
// The program is ended with std::_Exit(0) after the C streams are flushed: nothing of the
// program's own runs any more (no unload handlers, no destructors of screens or of statics,
// no exit handlers), which is what "at once" means to the screens. Nothing is lost by it:
// settings are written through at each call and every file is written and closed inside the
// handler that writes it. QCoreApplication::exit would only leave the innermost event loop and
// let the code after a modal box go on; std::exit would run the destructors of Qt's statics
// while the application object still lives on main's stack.
//
// Tests replace the ending with a handler that records the call (EndProgramRecorder). Because
// endProgram() then returns, callers return right after calling it.
namespace platform {

void endProgram();

// Installs the handler that endProgram() runs instead of ending the program; an empty handler
// restores the real ending.
void setEndProgramHandler(std::function<void()> handler);

// Test double: counts the calls of endProgram() for its lifetime instead of ending the program.
class EndProgramRecorder {
public:
    EndProgramRecorder();
    ~EndProgramRecorder();
    EndProgramRecorder(const EndProgramRecorder &) = delete;
    EndProgramRecorder &operator=(const EndProgramRecorder &) = delete;

    int calls() const { return m_calls; }
    bool ended() const { return m_calls > 0; }

private:
    int m_calls = 0;
};

} // namespace platform
