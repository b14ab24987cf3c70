#include <gtest/gtest.h>

#include <fstream>

#include "app/options.hpp"
#include "app/runners.hpp"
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

// The demo ad service's consent form at start-up and its app-open ad on coming
// back to the foreground are answered with the taps a person uses (the form's
// consent, the ad's close cross), and the last days are played out.
TEST(AutoplayTest, AnswersTheDemoAdsAndPlaysOn) {
    TempDir save;
    std::ofstream(save.path() / "quenbalo.ini")
        << "[data]\nvc=2\nhscore=40000\nmusica=1\nnivel=19\n";
    const GameRun run =
        run_game(save.path(), {"--autoplay", "--ads", "demo", "--steps", "30000"}, "3000 resume\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_FALSE(run.of("end").empty()) << "the run did not get past the ads";
    std::vector<std::string> calls;
    for (const auto& e : run.of("ad"))
        calls.push_back(e["call"].get<std::string>() + (e["step"] == 3000 ? "@resume" : ""));
    const auto after = [&](const std::string& first, const std::string& then) {
        const auto at = std::find(calls.begin(), calls.end(), first);
        return at != calls.end() && std::find(at, calls.end(), then) != calls.end();
    };
    EXPECT_TRUE(after("consent_form_show", "consent_status")) << "the form was not answered";
    EXPECT_TRUE(after("app_open_show@resume", "app_open_load")) << "the ad was not closed";
    std::vector<int> days;
    for (const auto& e : run.of("save"))
        if (e["key"] == "nivel") days.push_back(e["value"]);
    EXPECT_EQ(days, (std::vector<int>{20, 1}));
}

// Where the player finds nothing to tap for its give-up time (here shorter than
// the boot screen), the run ends with one line and a non-zero exit rather than
// waiting for ever.
TEST(AutoplayTest, GivesUpWithOneLineWhenThereIsNothingToTap) {
    static const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    TempDir save;
    Options options;
    options.headless = true;
    options.steps = 1000;
    options.seed = 1;
    options.save_dir = save.path();
    options.autoplay = true;
    options.autoplay_knobs.give_up = 50;
    std::ostringstream err;
    EXPECT_NE(run_headless(options, *assets, {}, nullptr, err), 0);
    EXPECT_EQ(err.str(),
              "quenbalo: the autoplay player has found nothing to tap in room_boot for 50 steps "
              "(step 49); the run stops\n");
}

}  // namespace
}  // namespace quenbalo::test
