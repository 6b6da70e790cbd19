/*
 * Defines the data-kind flags, all clear at the start, that one selector screen writes and another
 * reads.
 */
#include "selector/basDeclare.h"

namespace basDeclare {

bool KindSimple = false;
bool KindMeasuredTwoClasses = false;
bool KindMeasuredManyClasses = false;
bool KindMultiMeasured = false;
bool KindCountTwoClasses = false;
bool KindCountManyClasses = false;
bool KindMultiCount = false;

} // namespace basDeclare
