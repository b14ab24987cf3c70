#include "run_board.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace board {

namespace {

using Key = std::pair<int, long long>;  // day, start total

// The best finished run reachable from each (day, start) of one client, memoised.
class ClientRuns {
  public:
    explicit ClientRuns(std::vector<const ChainDay*> days) {
        for (const ChainDay* d : days)
            by_start_[{d->day, d->start_hscore}].push_back(d);
    }

    std::optional<RunEntry> best_from(int day, long long start) {
        const Key key{day, start};
        if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
        std::optional<RunEntry> best;
        if (const auto it = by_start_.find(key); it != by_start_.end()) {
            for (const ChainDay* d : it->second) {
                std::optional<RunEntry> run =
                    day == kRunDays ? RunEntry{d->player, d->start_hscore + d->score, d->created_at}
                                    : best_from(day + 1, d->start_hscore + d->score);
                if (run && (!best || run->total > best->total)) best = run;
            }
        }
        memo_[key] = best;
        return best;
    }

  private:
    std::map<Key, std::vector<const ChainDay*>> by_start_;
    std::map<Key, std::optional<RunEntry>> memo_;
};

}  // namespace

std::vector<RunEntry> best_runs(const std::vector<ChainDay>& won_days, int limit) {
    std::map<std::string, std::vector<const ChainDay*>> by_client;
    for (const ChainDay& d : won_days)
        by_client[d.client].push_back(&d);
    std::vector<RunEntry> runs;
    for (auto& [client, days] : by_client) {
        if (auto run = ClientRuns(std::move(days)).best_from(1, 0)) runs.push_back(*run);
    }
    std::sort(runs.begin(), runs.end(), [](const RunEntry& a, const RunEntry& b) {
        return a.total != b.total ? a.total > b.total : a.finished_at < b.finished_at;
    });
    if (runs.size() > static_cast<std::size_t>(std::max(0, limit))) runs.resize(limit);
    return runs;
}

}  // namespace board
