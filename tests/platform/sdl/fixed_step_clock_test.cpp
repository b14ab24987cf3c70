/*
 * Checks how many fixed steps a clock hands out as time passes, with made-up nanosecond times in
 * place of a real timer. Each test runs a clock of 60 steps a second that gives at most 4 at once,
 * calls reset with a starting time and then due with later ones. due is not a plain query: it
 * takes the steps it returns off what is owed, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/fixed_step_clock.hpp"

namespace quenbalo::sdl {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kStep = kSecond / 60;
constexpr std::int64_t kMilli = 1'000'000;

struct Tally {
    int total = 0, fewest = 1000, most = 0;
};

// Frames `period` apart, each off by `jitter` alternately early and late, for a second.
Tally run_a_second(std::int64_t period, std::int64_t jitter = 0) {
    FixedStepClock clock(60, 4);
    clock.reset(0);
    Tally t;
    int frame = 0;
    for (std::int64_t at = 0; at < kSecond; at += period, ++frame) {
        const int n = clock.due(at + (frame % 2 == 0 ? jitter : -jitter));
        t.total += n;
        if (frame > 0) t.fewest = std::min(t.fewest, n);
        t.most = std::max(t.most, n);
    }
    return t;
}

TEST(FixedStepClockTest, SixtyStepsASecondAtAnyDisplayRate) {
    for (const int hz : {30, 50, 60, 75, 120, 144, 240}) {
        const Tally t = run_a_second(kSecond / hz);
        EXPECT_NEAR(t.total, 60, 1) << hz << " Hz";
        EXPECT_LE(t.most, hz >= 60 ? 1 : 2) << hz << " Hz";
    }
}

TEST(FixedStepClockTest, AJitteryDisplayAtSixtyTakesOneStepEveryFrame) {
    const Tally t = run_a_second(kStep, kMilli);
    EXPECT_EQ(t.fewest, 1);
    EXPECT_EQ(t.most, 1);
}

TEST(FixedStepClockTest, AStallCatchesUpAFewStepsThenSlowsDown) {
    FixedStepClock clock(60, 4);
    clock.reset(0);
    EXPECT_EQ(clock.due(0), 1);
    EXPECT_EQ(clock.due(kStep / 2), 0);
    EXPECT_EQ(clock.due(kStep * 7 / 2), 3);  // three steps late: all of them
    // Two seconds late: a few, and the rest is forgotten.
    const std::int64_t late = 2 * kSecond;
    EXPECT_EQ(clock.due(late), 4);
    EXPECT_EQ(clock.due(late + kStep / 2), 0);
    EXPECT_EQ(clock.due(late + kStep), 1);
    // The next step counts as due an eighth of a step early, 7/8 of 16.67 ms or about 14.58 ms
    // after this one, which leaves room for a frame that comes slightly too soon.
    EXPECT_NEAR(clock.until_next(late + kStep), kStep * 7 / 8, 2);
}

TEST(FixedStepClockTest, ResetOwesNothingForTimeAway) {
    FixedStepClock clock(60, 4);
    clock.reset(0);
    EXPECT_EQ(clock.due(0), 1);
    clock.reset(10 * kSecond);  // back from the background
    EXPECT_EQ(clock.due(10 * kSecond), 1);
    EXPECT_EQ(clock.due(10 * kSecond + kStep / 2), 0);
    EXPECT_NEAR(clock.until_next(10 * kSecond), kStep * 7 / 8, 2);
}

}  // namespace
}  // namespace quenbalo::sdl
