/*
 * Checks two decisions about SDL video drivers: whether a driver counts as showing a window, and
 * which ones to try, as a comma-separated list. Everything they depend on is passed in, so no
 * display is needed.
 */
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
    // A request helps only the driver it names: offscreen with x11 requested still does not count.
    const Case cases[] = {
        {"x11", nullptr, true},    {"wayland", "x11", true},    {"offscreen", nullptr, false},
        {"dummy", nullptr, false}, {"offscreen", "x11", false}, {"offscreen", "offscreen", true},
        {"dummy", "dummy", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shows_a_window(c.driver, c.requested), c.shows)
            << c.driver << " asked " << (c.requested ? c.requested : "-");
}

TEST(SdlWindowTest, DriversToTryLeaveOutWhatCannotShowOrCannotConnect) {
    const std::vector<std::string> compiled{"x11", "wayland", "kmsdrm", "offscreen", "dummy"};
    EXPECT_EQ(drivers_to_try(compiled, "/run/user/1000", nullptr), "x11,wayland,kmsdrm");
    EXPECT_EQ(drivers_to_try(compiled, nullptr, nullptr), "x11,kmsdrm");
    // An empty directory counts like a null one, so the relative name wayland-0 cannot be located.
    // The absolute path in the next case needs no directory.
    EXPECT_EQ(drivers_to_try(compiled, "", "wayland-0"), "x11,kmsdrm");
    EXPECT_EQ(drivers_to_try(compiled, nullptr, "/tmp/wayland-9"), "x11,wayland,kmsdrm");
    EXPECT_EQ(drivers_to_try({"offscreen", "dummy"}, nullptr, nullptr), "");
}

}  // namespace
}  // namespace quenbalo::sdl
