#pragma once

#include "app/window_loop.hpp"

namespace quenbalo {

// Until the game ends, the step budget is spent or the window closes; the exit code.
int run_desktop(WindowLoop& loop);

}  // namespace quenbalo
