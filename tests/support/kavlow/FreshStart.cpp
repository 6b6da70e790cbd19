#include "support/FreshStart.h"

namespace testsupport {

// The selection tool is started once per process and its screens live until it ends (their
// unload ends the tool), so there is nothing of an earlier selection a new one could be given.
void startAfresh() {}

} // namespace testsupport
