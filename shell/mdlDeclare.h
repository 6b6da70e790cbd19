#pragma once

#include <QString>

// The shared experiment settings that the specification step derives and every later step
// reads.
namespace mdlDeclare {

// The experiment name as typed on the specification screen ("実験名" until the user names it).
extern QString ExperimentName;

} // namespace mdlDeclare
