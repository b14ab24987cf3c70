#include <gtest/gtest.h>

#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

constexpr const char* kScript =
    "# taps all over, the Back key in a room that ignores it, a resume\n"
    "5 tap 400 300\n30 tap 100 100\n120 back\n230 resume\n260 tap 427 240\n300 tap 10 470\n";

TEST(DeterminismTest, SameSeedAndInputGiveTheSameTrace) {
    TempDir a, b;
    const std::vector<std::string> args{"--steps", "600", "--seed", "99", "--dump-at", "0,250,599"};
    const GameRun first = run_game(a.path(), args, kScript);
    const GameRun second = run_game(b.path(), args, kScript);
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_GT(first.events.size(), 5u);
    EXPECT_EQ(first.out, second.out);
}

// FNV-1a, enough to notice any change in a trace.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const unsigned char c : text)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// The recorded run's trace. When a change of behaviour is meant, print the new
// value from the failure message and update it here on purpose.
TEST(DeterminismTest, RecordedRunKeepsItsTrace) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "900", "--seed", "2024"}, kScript);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(fnv1a(rule_trace_text(run)), 0x767464b3b164f568ULL)
        << "trace hash is now 0x" << std::hex << fnv1a(rule_trace_text(run)) << "\n"
        << run.out;
}

// A scripted stretch of a day in the restaurant (entered by the developer's warp):
// the opening, arrivals, backdrop taps and the music button. Re-record on purpose.
TEST(DeterminismTest, RecordedDayKeepsItsTrace) {
    TempDir save;
    ::setenv("QUENBALO_WARP", "1:2", 1);
    const GameRun run = run_game(save.path(), {"--steps", "1500", "--seed", "2024"},
                                 "40 tap 400 300\n250 tap 400 300\n300 tap 46 112\n"
                                 "420 tap 46 112\n700 tap 206 392\n1200 tap 600 200\n");
    ::unsetenv("QUENBALO_WARP");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(fnv1a(rule_trace_text(run)), 0x61b3d198b838ed13ULL)
        << "trace hash is now 0x" << std::hex << fnv1a(rule_trace_text(run)) << "\n"
        << run.out;
}

}  // namespace
}  // namespace quenbalo::test
