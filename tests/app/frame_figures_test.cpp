/*
 * Checks which name=value lines print_figures writes for three sets of figures, each a copy of the
 * one before with more filled in: nothing measured, frames presented, and frames presented once
 * loaded. The names are compared in order, so a line added, dropped or moved fails the test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/frame_bench.hpp"

namespace quenbalo::test {
namespace {

std::vector<std::string> names_printed(const FrameFigures& f) {
    std::ostringstream out;
    print_figures(f, out);
    std::vector<std::string> names;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        names.push_back(line.substr(0, line.find('=')));
    return names;
}

// A figure that had no frame to be measured on is left out, never printed as 0.
TEST(FrameFiguresTest, OnlyWhatWasMeasuredIsPrinted) {
    FrameFigures none;
    FrameFigures loading = none;
    loading.first_present_ms = 80;
    loading.presented = 3;
    loading.cpu_us = 300;
    FrameFigures loaded = loading;
    loaded.presented_loaded = 2;
    loaded.cpu_us_loaded = 100;
    using Names = std::vector<std::string>;
    // The scale does not depend on any frame, so it is printed even when nothing was measured.
    EXPECT_EQ(names_printed(none), Names{"art_scale"});
    EXPECT_EQ(names_printed(loading), (Names{"first_present_ms", "cpu_us_per_frame", "art_scale"}));
    EXPECT_EQ(names_printed(loaded),
              (Names{"first_present_ms", "cpu_us_per_frame", "cpu_us_per_frame_loaded",
                     "sprites_per_frame", "blended_area_per_frame", "art_scale",
                     "painted_sprites_per_frame"}));
    std::ostringstream out;
    print_figures(loaded, out);
    // The average is over the loaded frames alone: 100 us over 2 frames is 50.0.
    EXPECT_NE(out.str().find("cpu_us_per_frame_loaded=50.0\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace quenbalo::test
