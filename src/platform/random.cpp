#include "platform/random.hpp"

#include <chrono>

namespace quenbalo {

Random::Random(std::optional<std::uint64_t> fixed_seed) : fixed_(fixed_seed) {
    // Without a fixed seed the engine starts from 0, so runs repeat until randomize() or seed() is
    // called.
    seed(fixed_.value_or(0));
}

void Random::randomize() {
    if (fixed_) {
        seed(*fixed_);
        return;
    }
    std::random_device device;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now);
}

void Random::seed(std::uint64_t s) {
    engine_.seed(s);
    seed_ = s;
    draws_ = 0;
}

void Random::restore(const State& state) {
    seed(state.seed);
    engine_.discard(state.draws);
    draws_ = state.draws;
}

std::uint64_t Random::below(std::uint64_t n) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    std::uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return v % n;
}

int Random::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // Widening first keeps hi - lo from overflowing an int; range(-2, 3) has a span of 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

double Random::real(double upper) {
    // 53 random bits give every double in [0, 1) the same spacing.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return unit * upper;
}

double Random::real_range(double lo, double hi) {
    return lo + real(hi - lo);
}

}  // namespace quenbalo
