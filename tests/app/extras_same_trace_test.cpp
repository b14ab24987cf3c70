#include <gtest/gtest.h>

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

// Two autoplayed days from a fresh save, a replayed stored day and a look at the
// trophy panel before playing: hints, trophies, toasts, panels and notices drawn
// or not, the game steps the same.
TEST(ExtrasSameTraceTest, TheFeaturesBeyondTheRulesChangeNoStepOfTheGame) {
    struct Case {
        const char* name;
        const char* save;  // empty: a fresh save
        int steps;
        const char* input = "";  // taps of a player besides the autoplayed ones
    };
    const Case cases[] = {
        {"fresh save, first two days", "", 17000},
        {"last day of a run", "[data]\nvc=5\nhscore=30000\nmusica=1\nnivel=20\n", 10000},
        // Open before Play pops in and closed by a tap on nothing of the menu's.
        {"the trophy panel looked at before playing", "", 2500,
         "276 tap btn_achievements\n285 tap 20 240\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir with_dir, without_dir;
        for (const TempDir* dir : {&with_dir, &without_dir})
            if (*c.save != '\0') std::ofstream(dir->path() / "quenbalo.ini") << c.save;
        const std::vector<std::string> args{"--autoplay", "--steps", std::to_string(c.steps),
                                            "--dump-at", dump_steps(c.steps, 500)};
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
        for (const auto& e : without.events)
            EXPECT_TRUE(rule_event_names().contains(e["event"]) || e["event"] == "state")
                << "with the features off, no event of theirs: " << e.dump();
    }
}

}  // namespace
}  // namespace quenbalo::test
