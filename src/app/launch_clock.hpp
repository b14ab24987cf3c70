#pragma once

#include <chrono>

namespace quenbalo {

// When the process started, for start-up figures: the moment handed over in
// QUENBALO_EXEC_AT_NS, else when main() asked first, which fixes the moment;
// later calls return the same time.
std::chrono::steady_clock::time_point launch_time();

// The start a handed-over value names (nanoseconds of the monotonic clock, as
// the window bench's exec wrapper writes them), or `now` when it names none:
// no value, not a whole number, or a moment still to come.
std::chrono::steady_clock::time_point started_at(const char* handed,
                                                 std::chrono::steady_clock::time_point now);

}  // namespace quenbalo
