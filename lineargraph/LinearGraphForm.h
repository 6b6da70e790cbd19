#pragma once

#include "platform/Form.h"

// The two linear-graph input screens (graph 1 and graph 2) answer to the same control and
// operation names; the rest of the program reaches the one in use through this base, held in
// basL8Only::LinearGraphForm.
class LinearGraphForm : public platform::Form {
protected:
    LinearGraphForm() = default;
};
