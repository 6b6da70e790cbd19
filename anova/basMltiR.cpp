#include "anova/basMltiR.h"

namespace basMltiR {

int MaxRepeatsPerRun = 0;

} // namespace basMltiR
