#include <gtest/gtest.h>

#include "platform/sdl/sdl_window.hpp"

namespace quenbalo::sdl {
namespace {

TEST(SdlWindowTest, DriversThatDrawNowhereCountOnlyWhenAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    const Case cases[] = {
        {"x11", nullptr, true},    {"wayland", "x11", true},    {"offscreen", nullptr, false},
        {"dummy", nullptr, false}, {"offscreen", "x11", false}, {"offscreen", "offscreen", true},
        {"dummy", "dummy", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shows_a_window(c.driver, c.requested), c.shows)
            << c.driver << " asked " << (c.requested ? c.requested : "-");
}

}  // namespace
}  // namespace quenbalo::sdl
