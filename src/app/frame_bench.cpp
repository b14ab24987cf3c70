#include "app/frame_bench.hpp"

#include <chrono>
#include <cstddef>
#include <ctime>
#include <iomanip>
#include <optional>

#include "app/launch_clock.hpp"

#if defined(__linux__)
#include <unistd.h>

#include <fstream>
#endif

namespace quenbalo {
namespace {

// Kilobytes resident now, beside the peak a whole-run measurement gives: what
// the loading peak is above; 0 where the system does not say.
long resident_kb() {
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (statm >> size >> resident) return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
    return 0;
}

}  // namespace

int run_frame_bench(WindowLoop& loop, int frames, std::ostream& out) {
    using SteadyClock = std::chrono::steady_clock;
    std::optional<SteadyClock::time_point> first_present;
    int presented = 0;
    // From when everything is loaded: the cost of a frame of play alone.
    std::optional<std::clock_t> cpu_loaded;
    int presented_loaded = 0;
    std::size_t sprites = 0;
    std::size_t painted = 0;
    double blended = 0;
    auto& canvas = loop.canvas();
    while (presented < frames) {
        if (!loop.poll()) break;
        if (loop.paused()) {
            WindowLoop::wait_in_background();
            continue;
        }
        if (const auto code = loop.take_loaded()) return *code;
        if (const auto code = loop.step()) {
            if (*code != 0) return *code;
            break;
        }
        loop.present();  // every frame, to measure the cost of one
        if (!first_present) first_present = SteadyClock::now();
        ++presented;
        if (cpu_loaded) {
            ++presented_loaded;
            sprites += canvas.sprite_count();
            painted += canvas.painted_sprites();
            blended += canvas.blended_area();
        } else if (loop.loading().all_in()) {
            cpu_loaded = std::clock();
        }
    }
    const std::clock_t cpu_end = std::clock();
    const double cpu_us = static_cast<double>(cpu_end) * 1e6 / CLOCKS_PER_SEC;
    const double loaded_us =
        cpu_loaded ? static_cast<double>(cpu_end - *cpu_loaded) * 1e6 / CLOCKS_PER_SEC : 0.0;
    const double first_ms =
        first_present
            ? std::chrono::duration<double, std::milli>(*first_present - launch_time()).count()
            : 0.0;
    out << std::fixed << std::setprecision(1) << "first_present_ms=" << first_ms << '\n'
        << "cpu_us_per_frame=" << (presented > 0 ? cpu_us / presented : 0.0) << '\n'
        << "cpu_us_per_frame_loaded=" << (presented_loaded > 0 ? loaded_us / presented_loaded : 0.0)
        << '\n'
        << "sprites_per_frame="
        << (presented_loaded > 0 ? static_cast<double>(sprites) / presented_loaded : 0.0) << '\n'
        << "blended_area_per_frame=" << (presented_loaded > 0 ? blended / presented_loaded : 0.0)
        << '\n'
        << "art_scale=" << loop.loading().pictures().scale() << '\n'
        << "painted_sprites_per_frame="
        << (presented_loaded > 0 ? static_cast<double>(painted) / presented_loaded : 0.0) << '\n'
        << "resident_kb_at_end=" << resident_kb() << '\n';
    return 0;
}

}  // namespace quenbalo
