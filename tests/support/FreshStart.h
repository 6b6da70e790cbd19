#pragma once

namespace testsupport {

// Brings the program back to where a user starts a new experiment, before every test: each
// program's test executables link their own (support/orvista, support/kavlow), made of the
// program's own resets, so a test never sees what the test before it left behind.
void startAfresh();

} // namespace testsupport
