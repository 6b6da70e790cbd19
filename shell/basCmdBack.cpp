#include "shell/basCmdBack.h"

#include "platform/Form.h"
#include "shell/basApi.h"

namespace basCmdBack {

bool AnalysisMode = false;

void GoBackUnloading(platform::Form &current, platform::Form &previous) {
    basApi::AutoRunCase = 0;
    current.Unload();
    previous.Show();
}

void GoBackHiding(platform::Form &current, platform::Form &previous) {
    basApi::AutoRunCase = 0;
    current.Hide();
    previous.Show();
}

} // namespace basCmdBack
