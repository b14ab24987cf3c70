#pragma once

#include <cstddef>
#include <optional>
#include <ostream>

#include "app/window_loop.hpp"

namespace quenbalo {

// What a --frames run measured. Figures of loaded play need a frame after
// every asset was in; the first present needs one frame at all.
struct FrameFigures {
    std::optional<double> first_present_ms;
    double cpu_us = 0;
    int presented = 0;
    double cpu_us_loaded = 0;
    int presented_loaded = 0;
    std::size_t sprites = 0;
    std::size_t painted = 0;
    double blended = 0;
    int art_scale = 1;
};

// One `name=value` line for each figure measured; nothing for one that was not.
void print_figures(const FrameFigures& f, std::ostream& out);

// --frames: one step per frame, as fast as the driver presents, then the figures
// into `out`; the exit code.
int run_frame_bench(WindowLoop& loop, int frames, std::ostream& out);

}  // namespace quenbalo
