#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace quenbalo {

// The seedable random source. Draws are computed here rather than through the
// standard distributions so that a seed replays identically on every platform.
class Random {
  public:
    // With a fixed seed, even randomize() reseeds with it, so a whole run replays.
    explicit Random(std::optional<std::uint64_t> fixed_seed = std::nullopt);

    void randomize();  // reseed from a varying source (or the fixed seed)
    void seed(std::uint64_t s);

    // Where the source stands: the last seed and the numbers drawn since, which
    // together bring it back to exactly this point.
    struct State {
        std::uint64_t seed = 0;
        std::uint64_t draws = 0;
        bool operator==(const State&) const = default;
    };
    State state() const { return {seed_, draws_}; }
    void restore(const State& state);

    int range(int lo, int hi);                // whole number in [lo, hi], both included
    double real(double upper);                // real number in [0, upper)
    double real_range(double lo, double hi);  // real number in [lo, hi)

  private:
    std::uint64_t below(std::uint64_t n);  // uniform in [0, n)
    std::uint64_t next() {
        ++draws_;
        return engine_();
    }
    std::optional<std::uint64_t> fixed_;
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
    std::uint64_t draws_ = 0;
};

}  // namespace quenbalo
