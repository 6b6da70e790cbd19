#include "datainput/basDateInput.h"

namespace basDateInput {

int AccumulationOffset = 0;

} // namespace basDateInput
