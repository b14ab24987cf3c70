#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "autoplay/play_view.hpp"

namespace quenbalo {

// A person's hand slipping: now and then a tap meant for one station or
// customer lands on another in view; and a beginner's mind wandering, now and
// then, off the diner for a while. It draws from a random source of its own,
// seeded from the run's seed, so the game's own draws stay as they are; with no
// chance of a slip it draws nothing at all.
class Slips {
  public:
    Slips() = default;
    Slips(double chance, std::uint64_t seed, double lapses = 0)
        : chance_(chance), lapses_(lapses), state_(seed) {}

    // Whether the player's mind wanders off the diner after a deliberate tap.
    bool lapse() { return lapses_ > 0 && unit() < lapses_; }

    // `meant`, or now and then another shown, tappable entry of `row`.
    template <std::size_t N>
    std::size_t aim(std::size_t meant, const std::array<const PlayView::Thing*, N>& row) {
        if (chance_ <= 0 || unit() >= chance_) return meant;
        std::array<std::size_t, N> others{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const PlayView::Thing* t = row[i];
            if (i != meant && t != nullptr && t->visible && t->alpha == 1 && t->box)
                others[n++] = i;
        }
        return n == 0 ? meant : others[static_cast<std::size_t>(unit() * static_cast<double>(n))];
    }

  private:
    // A number in [0, 1), from splitmix64: the same on every platform.
    double unit() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

    double chance_ = 0;
    double lapses_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace quenbalo
