#include "shell/basSupport.h"

namespace basSupport {

void OpenSupport(int index) {
    (void)index;
}

} // namespace basSupport
