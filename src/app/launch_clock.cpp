/*
 * Fixes a start time on first call and repeats it.
 */
#include "app/launch_clock.hpp"

namespace quenbalo {

std::chrono::steady_clock::time_point launch_time() {
    static const auto first_call = std::chrono::steady_clock::now();
    return first_call;
}

}  // namespace quenbalo
