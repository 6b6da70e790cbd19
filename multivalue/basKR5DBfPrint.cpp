#include "multivalue/basKR5DBfPrint.h"

namespace basKR5DBfPrint {

double PrintLeftShiftCm = 0;

} // namespace basKR5DBfPrint
