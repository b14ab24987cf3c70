/*
 * Plays seeded games through soak_run, one gtest case for each row of player, seed, start day and
 * step limit. Each case gets its own save folder, and fails if soak_run returns a message or if
 * the run made too few taps to count as play.
 */
#include <gtest/gtest.h>

#include "soak/soak_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

struct SoakCase {
    SoakPlayer player;
    std::uint64_t seed;
    int day;
    std::int64_t steps;
};

class Soak : public testing::TestWithParam<SoakCase> {};

// A short soak: every kind of player, from early, middle and last days (the
// autoplay player on through the final screen), with the game's rules checked
// after every step. scripts/soak runs the long one.
TEST_P(Soak, RulesHoldAfterEveryStep) {
    // Static, so the cases run in one process share a single load.
    static const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    const SoakCase& c = GetParam();
    TempDir dir;
    SoakCounts counts;
    const auto broken = soak_run(*assets, dir.path(), c.player, c.seed, c.day, c.steps, counts);
    // The message is streamed only when the expectation fails, that is when `broken` holds a
    // value, so an empty optional is not dereferenced.
    EXPECT_FALSE(broken) << *broken;
    // Without this, a run that stalled without breaking a rule would pass.
    EXPECT_GT(counts.taps, 100u);  // it did play
}

INSTANTIATE_TEST_SUITE_P(Players, Soak,
                         testing::Values(SoakCase{SoakPlayer::Autoplay, 1, 20, 10000},
                                         SoakCase{SoakPlayer::Autoplay, 2, 16, 6000},
                                         SoakCase{SoakPlayer::Autoplay, 8, 1, 20000},
                                         SoakCase{SoakPlayer::Autoplay, 9, 6, 20000},
                                         SoakCase{SoakPlayer::Autoplay, 10, 11, 20000},
                                         SoakCase{SoakPlayer::Autoplay, 11, 15, 20000},
                                         SoakCase{SoakPlayer::Random, 3, 1, 20000},
                                         SoakCase{SoakPlayer::Random, 4, 12, 20000},
                                         SoakCase{SoakPlayer::Random, 5, 20, 20000},
                                         SoakCase{SoakPlayer::Interrupted, 6, 1, 6000},
                                         SoakCase{SoakPlayer::Interrupted, 7, 19, 6000},
                                         SoakCase{SoakPlayer::Interrupted, 12, 4, 12000},
                                         SoakCase{SoakPlayer::Interrupted, 13, 9, 12000},
                                         SoakCase{SoakPlayer::Interrupted, 14, 14, 12000}),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                             std::string name = player_name(info.param.player);
                             // gtest accepts only letters, digits and underscores in these names,
                             // so spaces must go. Names must also be unique, hence the seed: rows
                             // sharing a player need different seeds.
                             std::erase(name, ' ');
                             return name + "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace quenbalo::test
