#include <gtest/gtest.h>

#include "platform/save_store.hpp"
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

// `--steps N` runs steps 0 to N - 1: a dump asked for at step N is never made.
TEST(TraceTest, NoStepIsRunPastTheLastOne) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "10", "--dump-at", "9,10"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto dumps = run.of("state");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["step"], 9);
}

// Standing in for a full disk or a closed standard output: every write fails.
struct RefusingBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
};

// Output asked for and not written is a failure, never an exit 0.
TEST(TraceTest, OutputThatCannotBeWrittenIsOneLineAndANonZeroExit) {
    TempDir save;
    const struct {
        std::vector<std::string_view> args;
        const char* says;
    } cases[] = {
        {{"--trace", "/dev/full"}, "the trace could not be fully written to \"/dev/full\""},
        {{"--trace", "-"}, "standard output could not be fully written"},
        {{"--dump-at", "5"}, "standard output could not be fully written"},
        {{"--help"}, "standard output could not be fully written"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> args{"--headless", "--steps", "20", "--save-dir",
                                           save.path().c_str()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(run_app(args, out, err), 1) << c.says;
        EXPECT_EQ(err.str(), std::string("quenbalo: ") + c.says + "\n");
    }
}

// Progress that is not kept is said once on standard error, and the game plays on.
TEST(HeadlessTest, ARunThatCannotSaveSaysSoInOneLine) {
    TempDir dir;
    std::ofstream(dir.path() / "blocker") << "a file where the folder should go";
    Trace trace;
    DebugLog log{trace};
    SaveStore first_copy{dir.path() / "held", trace, log};
    ASSERT_EQ(first_copy.claim(), SaveStore::Claim::Owned);
    const struct {
        std::filesystem::path folder;
        const char* says;
    } cases[] = {
        {dir.path() / "held", "quenbalo: another copy of the game is running on the save folder "},
        {dir.path() / "blocker" / "saves", "quenbalo: save folder cannot be written"},
    };
    for (const auto& c : cases) {
        const GameRun run = run_game(c.folder, {"--steps", "400"});
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.of("save").empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "held" / "quenbalo.ini"));
}

TEST(HeadlessTest, WithoutAStepLimitItSaysItRunsUntilStopped) {
    TempDir save;
    const GameRun run = run_game(save.path(), {}, "250 back\n");  // the menu's Back ends it
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.err.find("running headless until the game ends or it is stopped"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// The developer's warp is checked like an option: one line and exit 2.
TEST(HeadlessTest, AnInvalidWarpIsOneLineAndExitTwo) {
    for (const char* bad : {"x", "5", "5:", ":2", "-1:2", "5:99", "5:2junk", "5:2:1"}) {
        TempDir save;
        setenv("QUENBALO_WARP", bad, 1);
        const GameRun run = run_game(save.path(), {"--steps", "10"});
        unsetenv("QUENBALO_WARP");
        EXPECT_EQ(run.exit_code, 2) << bad;
        EXPECT_NE(run.err.find("QUENBALO_WARP needs STEP:ROOM"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    TempDir save;
    setenv("QUENBALO_WARP", "5:2", 1);
    const GameRun run = run_game(save.path(), {"--steps", "10"});
    unsetenv("QUENBALO_WARP");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rooms = run.of("room");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1]["name"], "room_game");
    EXPECT_EQ(rooms[1]["step"], 6);
}

}  // namespace
}  // namespace quenbalo::test
