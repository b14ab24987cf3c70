#include "platform/sdl/fixed_step_clock.hpp"

#include <algorithm>

namespace quenbalo::sdl {
namespace {
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// A step counts as due this much early (an eighth of a step), so that frames
// that jitter around the step boundary of a display at the same rate still
// take one step each instead of none, then two.
std::int64_t slack(int rate) {
    return kNanosPerSecond / rate / 8;
}
}  // namespace

void FixedStepClock::reset(std::int64_t now) {
    origin_ = now;
    taken_ = 0;
}

std::int64_t FixedStepClock::due_time(std::int64_t step) const {
    // Whole nanoseconds per step do not exist at 60 a second; keep the fraction.
    return origin_ + step * kNanosPerSecond / rate_;
}

int FixedStepClock::due(std::int64_t now) {
    const std::int64_t since = now + slack(rate_) - origin_;
    if (since < 0) return 0;
    const std::int64_t ready = since * rate_ / kNanosPerSecond + 1;
    const std::int64_t behind = ready - taken_;
    if (behind <= 0) return 0;
    if (behind > max_per_frame_) {
        // Drop the backlog: the last of these steps counts as taken now.
        origin_ = now;
        taken_ = 1;
        return max_per_frame_;
    }
    taken_ = ready;
    return static_cast<int>(behind);
}

std::int64_t FixedStepClock::until_next(std::int64_t now) const {
    return std::max<std::int64_t>(0, due_time(taken_) - slack(rate_) - now);
}

}  // namespace quenbalo::sdl
