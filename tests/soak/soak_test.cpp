#include <gtest/gtest.h>

#include "soak/soak_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

// A short soak: every kind of player, from early, middle and last days, with the
// game's rules checked after every step. scripts/soak runs the long one.
TEST(Soak, RulesHoldForEveryKindOfPlayer) {
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    struct Run {
        SoakPlayer player;
        std::uint64_t seed;
        int day;
        std::int64_t steps;
    };
    const Run runs[] = {
        {SoakPlayer::Autoplay, 1, 20, 12000},   {SoakPlayer::Autoplay, 2, 17, 9000},
        {SoakPlayer::Random, 3, 1, 6000},       {SoakPlayer::Random, 4, 12, 6000},
        {SoakPlayer::Random, 5, 20, 6000},      {SoakPlayer::Interrupted, 6, 1, 9000},
        {SoakPlayer::Interrupted, 7, 19, 9000},
    };
    SoakCounts counts;
    for (const Run& r : runs) {
        TempDir dir;
        const auto broken = soak_run(*assets, dir.path(), r.player, r.seed, r.day, r.steps, counts);
        EXPECT_FALSE(broken) << *broken;
    }
    EXPECT_EQ(counts.runs, std::size(runs));
    EXPECT_GT(counts.taps, 1000u);  // the players did play
}

}  // namespace
}  // namespace quenbalo::test
