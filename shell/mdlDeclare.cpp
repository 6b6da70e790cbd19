#include "shell/mdlDeclare.h"

namespace mdlDeclare {

QString ExperimentName;

} // namespace mdlDeclare
