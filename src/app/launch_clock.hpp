#pragma once

#include <chrono>

namespace quenbalo {

// When the process reached main(), for start-up figures. main() asks first,
// which fixes the moment; later calls return the same time.
std::chrono::steady_clock::time_point launch_time();

}  // namespace quenbalo
