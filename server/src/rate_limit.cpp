#include "rate_limit.hpp"

#include <algorithm>

namespace board {

bool RateLimit::take(const std::string& client, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    forget_idle(now);
    auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - b.last).count();
        b.tokens = std::min(burst_, b.tokens + std::max(0.0, seconds) * per_second_);
        b.last = now;
    }
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

// A bucket that has refilled is the same as no bucket, so the map never grows without bound.
void RateLimit::forget_idle(Clock::time_point now) {
    if (now - last_sweep_ < std::chrono::minutes(1)) return;
    last_sweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.last).count();
        return entry.second.tokens + seconds * per_second_ >= burst_;
    });
}

}  // namespace board
