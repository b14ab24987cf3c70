#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/screenshot_requests.hpp"
#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

TEST(ScreenshotTest, NamedAfterTheLocalTime) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from zero, so month 0 comes out as 01 in the name.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    EXPECT_EQ(screenshot_name(t), "quenbalo-20260105-090703.png");
}

// Presses within one second each get a file; a link planted at a coming name
// is passed over, never written through.
TEST(ScreenshotTest, EachPictureGetsAFileOfItsOwnNeverALink) {
    test::TempDir dir, elsewhere;
    const auto victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "untouched";
    std::filesystem::create_symlink(victim, dir.path() / "quenbalo-20260105-090703-2.png");
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const auto file = create_screenshot_file(dir.path(), t);
        ASSERT_TRUE(file) << file.error();
        EXPECT_EQ(::write(file->fd, "png", 3), 3);
        ::close(file->fd);
        names.push_back(file->path.filename().string());
    }
    // The first press takes the plain name. The second finds -2 occupied by the link and moves on
    // to -3, which leaves -4 for the third.
    EXPECT_EQ(names, (std::vector<std::string>{"quenbalo-20260105-090703.png",
                                               "quenbalo-20260105-090703-3.png",
                                               "quenbalo-20260105-090703-4.png"}));
    EXPECT_EQ(test::read_file(victim), "untouched");
    EXPECT_FALSE(create_screenshot_file(dir.path() / "missing", t));
}

// The shot of a step goes only into a file it makes: a file or a link already
// at that name is an error before the run starts, and again if one comes later.
TEST(ScreenshotTest, TheShotOfAStepNeverGoesOverAFileOrThroughALink) {
    test::TempDir dir, elsewhere;
    const auto victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "untouched";
    std::ofstream(dir.path() / "there.png") << "a picture of the player's";
    std::filesystem::create_symlink(victim, dir.path() / "link.png");
    std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "dangling.png");
    for (const char* name : {"there.png", "link.png", "dangling.png", "fresh.png"}) {
        const auto file = dir.path() / name;
        ::setenv("QUENBALO_SCREENSHOT_AT", ("5:" + file.string()).c_str(), 1);
        const auto asked = ScreenshotRequests::asked_by_environment();
        ::unsetenv("QUENBALO_SCREENSHOT_AT");
        const auto made = create_new_file(file);
        if (std::string(name) == "fresh.png") {
            EXPECT_TRUE(asked) << asked.error();
            ASSERT_TRUE(made) << made.error();
            ::close(made->fd);
            continue;
        }
        ASSERT_FALSE(asked) << name;
        EXPECT_NE(asked.error().find("there already"), std::string::npos) << asked.error();
        ASSERT_FALSE(made) << name;
        EXPECT_NE(made.error().find("there already"), std::string::npos) << made.error();
    }
    EXPECT_EQ(test::read_file(victim), "untouched");
    EXPECT_EQ(test::read_file(dir.path() / "there.png"), "a picture of the player's");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone"));
}

TEST(ScreenshotTest, RequestIsStepColonFile) {
    // The text splits at its first colon, so a later one stays part of the file name.
    const auto ok = parse_screenshot_request("120:/tmp/a:b.png");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->step, 120);
    EXPECT_EQ(ok->file, "/tmp/a:b.png");
    // Both parts must be present and the step must be digits throughout: "1x" is refused, not read
    // as 1.
    for (const char* bad : {"", "120", "120:", ":a.png", "x:a.png", "-1:a.png", "1x:a.png"})
        EXPECT_FALSE(parse_screenshot_request(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace quenbalo::sdl
