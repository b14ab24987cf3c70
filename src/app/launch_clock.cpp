#include "app/launch_clock.hpp"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace quenbalo {

using Clock = std::chrono::steady_clock;

Clock::time_point started_at(const char* handed, Clock::time_point now) {
    if (handed == nullptr) return now;
    long long ns = 0;
    const char* end = handed + std::strlen(handed);
    const auto [at, error] = std::from_chars(handed, end, ns);
    if (handed == end || error != std::errc{} || at != end || ns < 0) return now;
    const Clock::time_point started{std::chrono::nanoseconds(ns)};
    return started <= now ? started : now;
}

Clock::time_point launch_time() {
    // Handed over by whoever started the process, to count the dynamic
    // loader's work and what runs before main() too.
    static const Clock::time_point first_call =
        started_at(std::getenv("QUENBALO_EXEC_AT_NS"), Clock::now());
    return first_call;
}

}  // namespace quenbalo
