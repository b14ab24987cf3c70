#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

std::vector<nlohmann::json> rule_events(const GameRun& run) {
    std::vector<nlohmann::json> kept;
    for (const auto& e : run.events) {
        const std::string name = e["event"];
        if (rule_event_names().contains(name)) {
            kept.push_back(e);
        } else if (name == "state") {
            kept.push_back({{"step", e["step"]}, {"gamestate", e["gamestate"]}});
        }
    }
    return kept;
}

std::string dump_steps(int last, int every) {
    std::string steps;
    for (int s = every; s <= last; s += every)
        steps += (steps.empty() ? "" : ",") + std::to_string(s);
    return steps;
}

// Two autoplayed days from a fresh save, a replayed stored day, a look at the
// trophy panel before playing and a slow player's lost days: hints, trophies,
// toasts, panels, notices and what a loss shows drawn or not, the game steps the same.
TEST(ExtrasSameTraceTest, TheFeaturesBeyondTheRulesChangeNoStepOfTheGame) {
    struct Case {
        const char* name;
        const char* save;  // empty: a fresh save
        int steps;
        const char* input = "";  // taps of a player besides the autoplayed ones
        const char* skill = "";  // how well the autoplayed player plays: the expert's by default
    };
    const Case cases[] = {
        {"fresh save, first two days", "", 17000},
        {"last day of a run", "[data]\nvc=5\nhscore=30000\nmusica=1\nnivel=20\n", 10000},
        // Open before Play pops in and closed by a tap on nothing of the menu's.
        {"the trophy panel looked at before playing", "", 2500,
         "276 tap btn_achievements\n285 tap 20 240\n"},
        // Faces, words, penalty plates and the failed day's figures and tip.
        {"a slow, clumsy player loses customers and fails the first day twice", "", 17000, "",
         "delay=150,mistakes=0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir with_dir, without_dir;
        for (const TempDir* dir : {&with_dir, &without_dir})
            if (*c.save != '\0') std::ofstream(dir->path() / "quenbalo.ini") << c.save;
        std::vector<std::string> args{"--autoplay", "--steps", std::to_string(c.steps), "--dump-at",
                                      dump_steps(c.steps, 500)};
        if (*c.skill != '\0') args.insert(args.end(), {"--autoplay-skill", c.skill});
        const GameRun with = run_game(with_dir.path(), args, c.input);
        std::vector<std::string> off = args;
        off.push_back("--no-extras");
        const GameRun without = run_game(without_dir.path(), off, c.input);
        ASSERT_EQ(with.exit_code, 0) << with.err;
        ASSERT_EQ(without.exit_code, 0) << without.err;
        const auto a = rule_events(with);
        const auto b = rule_events(without);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(a[i], b[i]) << "first difference at event " << i;
        EXPECT_FALSE(with.of("room").empty());
        if (*c.skill != '\0') {
            bool lost = false;
            for (const auto& day : with.of("day_record"))
                lost = lost || (!day["won"].get<bool>() && day["left_unserved"].get<int>() > 0);
            EXPECT_TRUE(lost) << "the slow player keeps the loss's paths covered";
        }
        for (const auto& e : without.events)
            EXPECT_TRUE(rule_event_names().contains(e["event"]) || e["event"] == "state")
                << "with the features off, no event of theirs: " << e.dump();
    }
}

std::vector<nlohmann::json> rule_events_in(const GameRun& run, std::int64_t from, std::int64_t to) {
    std::vector<nlohmann::json> kept;
    for (const auto& e : rule_events(run))
        if (e["step"] >= from && e["step"] < to) kept.push_back(e);
    return kept;
}

// The pause screen's Menu button is the one way out of a day for a touch player:
// its tap is taken before the pause panel's, and what follows is what the Back key
// gives in the running day. With the features off the same tap just resumes.
TEST(ExtrasSameTraceTest, ThePauseScreensMenuButtonDoesWhatTheBackKeyDoes) {
    constexpr int kPause = 500, kMenu = 520;
    const std::string menu_tap = std::to_string(kMenu) + " tap 100 428\n";
    const std::string paused = std::to_string(kPause) + " tap btn_pausa\n" + menu_tap;
    ::setenv("QUENBALO_WARP", "30:2", 1);  // straight into the restaurant
    const std::vector<std::string> args{"--steps", "900"};
    std::vector<std::string> off = args;
    off.push_back("--no-extras");
    TempDir a, b, c;
    const GameRun button = run_game(a.path(), args, paused);
    const GameRun back = run_game(b.path(), off, std::to_string(kMenu) + " back\n");
    const GameRun rules = run_game(c.path(), off, paused);
    ::unsetenv("QUENBALO_WARP");
    for (const GameRun* run : {&button, &back, &rules})
        ASSERT_EQ(run->exit_code, 0) << run->err;

    EXPECT_EQ(rule_events_in(button, 0, kPause + 1), rule_events_in(back, 0, kPause + 1));
    const auto after = rule_events_in(button, kMenu + 1, 1 << 30);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front()["event"], "room");
    EXPECT_EQ(after.front()["name"], "room_menu");
    EXPECT_EQ(after, rule_events_in(back, kMenu + 1, 1 << 30));
    for (const auto& e : rules.of("room"))
        EXPECT_NE(e["name"], "room_menu") << "without the button the tap resumes the day";
}

}  // namespace
}  // namespace quenbalo::test
