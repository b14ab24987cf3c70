#pragma once

#include <ostream>

#include "app/window_loop.hpp"

namespace quenbalo {

// --frames: one step per frame, as fast as the driver presents, then the figures
// into `out`; the exit code.
int run_frame_bench(WindowLoop& loop, int frames, std::ostream& out);

}  // namespace quenbalo
