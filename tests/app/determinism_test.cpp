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

}  // namespace
}  // namespace quenbalo::test
