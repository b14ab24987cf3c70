// The long soak: seeded runs of every kind of player, one after another, until
// the minutes given are up or a rule breaks (exit 1, with the seed and step).
#include <chrono>
#include <iostream>
#include <string>

#include "platform/number_text.hpp"
#include "soak/soak_run.hpp"
#include "support/temp_dir.hpp"

int main(int argc, char** argv) {
    using namespace quenbalo;
    using namespace quenbalo::test;
    const auto minutes = argc == 2 ? parse_number<double>(argv[1]) : std::nullopt;
    if (!minutes || *minutes <= 0) {
        std::cerr << "usage: quenbalo_soak MINUTES\n";
        return 2;
    }
    const auto assets = load_assets(default_asset_dir());
    if (!assets) {
        std::cerr << "quenbalo_soak: " << assets.error() << '\n';
        return 2;
    }
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(*minutes);
    constexpr SoakPlayer kPlayers[] = {SoakPlayer::Autoplay, SoakPlayer::Random,
                                       SoakPlayer::Interrupted};
    SoakCounts counts;
    for (std::uint64_t seed = 1; std::chrono::steady_clock::now() < until; ++seed) {
        const SoakPlayer player = kPlayers[seed % 3];
        const int day = static_cast<int>(seed * 7 % 20) + 1;
        // Three or four days for the autoplay player (on through the final screen
        // from the last days), a day or two for the others.
        const std::int64_t steps = player == SoakPlayer::Autoplay ? 30000 : 16000;
        TempDir dir;
        if (const auto broken = soak_run(*assets, dir.path(), player, seed, day, steps, counts)) {
            std::cerr << "quenbalo_soak: " << *broken << '\n';
            return 1;
        }
    }
    std::cout << "soak survived " << counts.runs << " runs, " << counts.steps << " steps, "
              << counts.taps << " taps\n";
    return 0;
}
