#include "run_board.hpp"

#include <gtest/gtest.h>

namespace board {
namespace {

// Twenty won days of one client, each starting where the one before ended.
std::vector<ChainDay> run_of(const std::string& client, long long per_day, long long from = 0) {
    std::vector<ChainDay> days;
    long long total = from;
    for (int d = 1; d <= kRunDays; ++d) {
        days.push_back({client, client + "-name", d, total, per_day, 1000 + d});
        total += per_day;
    }
    return days;
}

TEST(RunBoard, OnlyWholeChainedRunsCountBestFirst) {
    std::vector<ChainDay> won = run_of("a", 100);
    const auto b = run_of("b", 300);
    won.insert(won.end(), b.begin(), b.end());

    auto gap = run_of("c", 900);
    gap.erase(gap.begin() + 7);  // day 8 never verified
    won.insert(won.end(), gap.begin(), gap.end());

    auto broken = run_of("d", 900);
    broken[12].start_hscore += 1;  // day 13 claims a start the day before did not end with
    won.insert(won.end(), broken.begin(), broken.end());

    auto late = run_of("e", 900, 50);  // day 1 of a run starts from nothing
    won.insert(won.end(), late.begin(), late.end());

    const auto runs = best_runs(won, 10);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].player, "b-name");
    EXPECT_EQ(runs[0].total, 300 * kRunDays);
    EXPECT_EQ(runs[1].total, 100 * kRunDays);
    EXPECT_EQ(best_runs(won, 1).size(), 1u);
}

TEST(RunBoard, AClientsBestOfSeveralRunsIsTheOneShown) {
    auto won = run_of("a", 100);
    const auto second = run_of("a", 200);
    won.insert(won.end(), second.begin(), second.end());
    const auto runs = best_runs(won, 10);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].total, 200 * kRunDays);
}

}  // namespace
}  // namespace board
