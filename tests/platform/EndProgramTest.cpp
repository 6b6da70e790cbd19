/*
 * Tests that endProgram is only counted while a recorder is alive, and that after the recorder's
 * destruction it ends the process with code 0, in a child process here.
 */
#include "platform/EndProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(EndProgram, RecorderCountsTheCallsInsteadOfEnding) {
    platform::EndProgramRecorder recorder;
    EXPECT_FALSE(recorder.ended());
    platform::endProgram();
    platform::endProgram();
    EXPECT_EQ(recorder.calls(), 2);
}

TEST(EndProgramDeathTest, EndsAtOnceWithoutExitHandlersOnceTheRecorderIsGone) {
    // The child re-executes the test binary instead of continuing from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { platform::EndProgramRecorder recorder; }
            // Had the program's exit handlers run, this one would change the exit code.
            std::atexit(+[] { std::_Exit(3); });
            platform::endProgram();
        },
        ::testing::ExitedWithCode(0), "");
}
