#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets.hpp"

namespace quenbalo::test {

// Who plays a soak run: the autoplay player; a tapper that taps anywhere and
// now and then presses Back, pauses or comes back from the background; or the
// autoplay player with that tapper's interruptions thrown in, which reaches
// every room while still being knocked about.
enum class SoakPlayer { Autoplay, Random, Interrupted };

struct SoakCounts {
    std::uint64_t runs = 0, steps = 0, taps = 0;
};

// One seeded run of at most `steps` steps (until the game ends, for the
// autoplay player) from a save of day `start_day` in `save_dir`, with the game's
// rules checked after every step. The first broken rule stops it: the message
// names the seed and the step.
std::optional<std::string> soak_run(const Assets& assets, const std::filesystem::path& save_dir,
                                    SoakPlayer player, std::uint64_t seed, int start_day,
                                    std::int64_t steps, SoakCounts& counts);

const char* player_name(SoakPlayer player);

}  // namespace quenbalo::test
