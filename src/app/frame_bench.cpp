#include "app/frame_bench.hpp"

#include <chrono>
#include <ctime>
#include <iomanip>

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
    // The second number counts pages, so it is multiplied by the page size in kilobytes: 300 pages
    // of 4096 bytes give 300 * 4 = 1200.
    if (statm >> size >> resident) return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
    return 0;
}

}  // namespace

void print_figures(const FrameFigures& f, std::ostream& out) {
    out << std::fixed << std::setprecision(1);
    if (f.first_present_ms) out << "first_present_ms=" << *f.first_present_ms << '\n';
    if (f.presented > 0) out << "cpu_us_per_frame=" << f.cpu_us / f.presented << '\n';
    if (f.presented_loaded > 0) {
        const double n = f.presented_loaded;
        out << "cpu_us_per_frame_loaded=" << f.cpu_us_loaded / n << '\n'
            << "sprites_per_frame=" << static_cast<double>(f.sprites) / n << '\n'
            << "blended_area_per_frame=" << f.blended / n << '\n';
    }
    out << "art_scale=" << f.art_scale << '\n';
    if (f.presented_loaded > 0)
        out << "painted_sprites_per_frame=" << static_cast<double>(f.painted) / f.presented_loaded
            << '\n';
}

int run_frame_bench(WindowLoop& loop, int frames, std::ostream& out) {
    using SteadyClock = std::chrono::steady_clock;
    FrameFigures f;
    // From when everything is loaded: the cost of a frame of play alone.
    std::optional<std::clock_t> cpu_loaded;
    auto& canvas = loop.canvas();
    FrameDriver driver(loop, FramePolicy::frame_bench());  // every frame shown, to measure one
    while (f.presented < frames) {
        const FrameResult r = driver.frame();
        if (r.exit) {
            if (*r.exit != 0) return *r.exit;
            break;
        }
        if (!r.presented) continue;
        if (!f.first_present_ms)  // the boot screen may have been on screen before the loop
            f.first_present_ms =
                std::chrono::duration<double, std::milli>(
                    loop.first_present().value_or(SteadyClock::now()) - launch_time())
                    .count();
        ++f.presented;
        if (cpu_loaded) {
            ++f.presented_loaded;
            f.sprites += canvas.sprite_count();
            f.painted += canvas.painted_sprites();
            f.blended += canvas.blended_area();
        } else if (loop.loading().all_in()) {
            cpu_loaded = std::clock();
        }
    }
    const std::clock_t cpu_end = std::clock();
    f.cpu_us = static_cast<double>(cpu_end) * 1e6 / CLOCKS_PER_SEC;
    if (cpu_loaded)
        f.cpu_us_loaded = static_cast<double>(cpu_end - *cpu_loaded) * 1e6 / CLOCKS_PER_SEC;
    f.art_scale = loop.loading().pictures().scale();
    print_figures(f, out);
    if (const long kb = resident_kb(); kb > 0) out << "resident_kb_at_end=" << kb << '\n';
    return 0;
}

}  // namespace quenbalo
