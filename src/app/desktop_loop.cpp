#include "app/desktop_loop.hpp"

#include "platform/sdl/system.hpp"

namespace quenbalo {

int run_desktop(WindowLoop& loop) {
    auto& clock = loop.clock();
    clock.reset(WindowLoop::now_ns());
    while (true) {
        if (!loop.poll()) return 0;
        if (loop.paused()) {
            WindowLoop::wait_in_background();
            continue;
        }
        if (const auto code = loop.take_loaded()) return *code;
        const int due = clock.due(WindowLoop::now_ns());
        if (due == 0) {
            sdl::sleep_for(clock.until_next(WindowLoop::now_ns()));
            continue;
        }
        const int holds = loop.hold().ended();
        for (int i = 0; i < due && loop.hold().ended() == holds; ++i)
            if (const auto code = loop.step()) return *code;
        // A frame that shows what the window already shows is not drawn again.
        if (loop.canvas().changed()) loop.present();
    }
}

}  // namespace quenbalo
