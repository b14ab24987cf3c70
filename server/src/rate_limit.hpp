#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

// A token bucket per client: a burst, then a steady rate. Clock passed in so tests need no wait.
class RateLimit {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimit(double per_minute, double burst) : per_second_(per_minute / 60.0), burst_(burst) {}

    // True when this client may send now; takes one token.
    bool take(const std::string& client, Clock::time_point now = Clock::now());

  private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void forget_idle(Clock::time_point now);

    double per_second_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point last_sweep_{};
};

}  // namespace board
