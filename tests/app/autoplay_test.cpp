#include <gtest/gtest.h>

#include <fstream>

#include "app/options.hpp"
#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

std::vector<std::string> room_names(const GameRun& run) {
    std::vector<std::string> names;
    for (const auto& e : run.of("room"))
        names.push_back(e["name"]);
    return names;
}

// The last two days from a stored day 19: both reached (no day replayed), the
// final screen, and out through the menu.
TEST(AutoplayTest, PlaysTheLastDaysToTheFinalScreenAndLeaves) {
    TempDir save;
    std::ofstream(save.path() / "quenbalo.ini")
        << "[data]\nvc=2\nhscore=40000\nmusica=1\nnivel=19\n";
    const GameRun run = run_game(save.path(), {"--autoplay", "--steps", "30000"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> expected{"room_boot", "room_menu",  "room_game",
                                            "room_game", "room_final", "room_menu"};
    EXPECT_EQ(room_names(run), expected);
    ASSERT_FALSE(run.of("end").empty()) << "the player did not leave from the menu";
    EXPECT_LT(run.of("end")[0]["step"].get<int>(), 30000);
    std::vector<int> days;
    for (const auto& e : run.of("save"))
        if (e["key"] == "nivel") days.push_back(e["value"]);
    EXPECT_EQ(days, (std::vector<int>{20, 1}));
}

// From a fresh save the first day is won and the new-recipe screen passed, and
// the same seed plays the same day.
TEST(AutoplayTest, WinsTheFirstDayTheSameWayEachTime) {
    TempDir a, b;
    const GameRun first = run_game(a.path(), {"--autoplay", "--steps", "8200"});
    // Its first half again: the same events, step for step.
    const GameRun second = run_game(b.path(), {"--autoplay", "--steps", "4000"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    std::vector<nlohmann::json> early;
    for (const auto& e : first.events)
        if (e["step"].get<int>() < 4000) early.push_back(e);
    EXPECT_EQ(early, second.events);
    bool day_two = false;
    for (const auto& e : first.of("save"))
        day_two = day_two || (e["key"] == "nivel" && e["value"] == 2);
    EXPECT_TRUE(day_two);
    const std::vector<std::string> expected{"room_boot", "room_menu", "room_game",
                                            "room_new_recipe", "room_game"};
    EXPECT_EQ(room_names(first), expected);
    EXPECT_NE(help().find("--autoplay"), std::string::npos);
}

}  // namespace
}  // namespace quenbalo::test
