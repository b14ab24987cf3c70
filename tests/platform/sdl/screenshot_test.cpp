#include <gtest/gtest.h>

#include "platform/sdl/screenshot.hpp"

namespace quenbalo::sdl {
namespace {

TEST(ScreenshotTest, NamedAfterTheLocalTime) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    EXPECT_EQ(screenshot_name(t), "quenbalo-20260105-090703.png");
}

TEST(ScreenshotTest, RequestIsStepColonFile) {
    const auto ok = parse_screenshot_request("120:/tmp/a:b.png");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->step, 120);
    EXPECT_EQ(ok->file, "/tmp/a:b.png");
    for (const char* bad : {"", "120", "120:", ":a.png", "x:a.png", "-1:a.png", "1x:a.png"})
        EXPECT_FALSE(parse_screenshot_request(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace quenbalo::sdl
