#pragma once

#include "store.hpp"

#include <vector>

namespace board {

inline constexpr int kRunDays = 20;

struct RunEntry {
    std::string player;
    long long total = 0;
    long long finished_at = 0;
};

// A run is days 1 to 20 of one client, each a won day whose start total is the end total of the
// day before (day 1 starts from 0). Each client's best run, best first.
std::vector<RunEntry> best_runs(const std::vector<ChainDay>& won_days, int limit);

}  // namespace board
