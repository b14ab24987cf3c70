#include <gtest/gtest.h>

#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

std::vector<std::string> kinds_in(const nlohmann::json& state) {
    std::vector<std::string> kinds;
    for (const auto& e : state["entities"])
        kinds.push_back(e["kind"]);
    return kinds;
}

bool holds(const std::vector<std::string>& kinds, const char* kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A room's entities exist from its first step on, for taps by kind as for everything else.
TEST(TraceTest, TapsByKindReachARoomInItsFirstStep) {
    for (const char* script : {"0 tap vars\n", "211 tap btn_play\n"}) {
        TempDir save;
        const GameRun run = run_game(save.path(), {"--steps", "215"}, script);
        EXPECT_EQ(run.exit_code, 0) << script << run.err;
        EXPECT_EQ(run.err, "") << script;
    }
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "215"}, "210 tap btn_play\n");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("input line 1: no btn_play exists at step 210"), std::string::npos)
        << run.err;
}

// A dump is the step as drawn: the room that was on screen, counted in its own steps.
TEST(TraceTest, DumpsShowTheStepAsDrawn) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "212", "--dump-at", "0,210,211"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const struct {
        std::int64_t step, room_step;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {0, 0, "vars", "btn_play"},
        {210, 210, "vars", "btn_play"},  // drawn before the change to the menu empties the room
        {211, 0, "btn_play", "vars"},
    };
    for (const auto& c : cases) {
        const nlohmann::json* state = run.state_at(c.step);
        ASSERT_NE(state, nullptr) << c.step;
        EXPECT_EQ((*state)["room_step"], c.room_step) << c.step;
        const auto kinds = kinds_in(*state);
        EXPECT_TRUE(holds(kinds, c.holds)) << c.step;
        EXPECT_FALSE(holds(kinds, c.lacks)) << c.step;
    }
}

}  // namespace
}  // namespace quenbalo::test
