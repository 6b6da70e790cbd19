/*
 * Starts the tool by showing the F0BackG instance.
 */
#include "selector/basMain.h"

#include "selector/F0BackG.h"

namespace basMain {

void Main() {
    F0BackG::instance().Show();
}

} // namespace basMain
