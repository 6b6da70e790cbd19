#include "shell/basL8Only.h"

namespace basL8Only {

::LinearGraphForm *LinearGraphForm = nullptr;

} // namespace basL8Only
