#include "app/desktop_loop.hpp"

namespace quenbalo {

int run_desktop(WindowLoop& loop) {
    loop.clock().reset(WindowLoop::now_ns());
    return FrameDriver(loop, FramePolicy::desktop()).run();
}

}  // namespace quenbalo
