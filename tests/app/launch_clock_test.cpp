#include <gtest/gtest.h>

#include "app/launch_clock.hpp"

namespace quenbalo::test {
namespace {

using Clock = std::chrono::steady_clock;

// A start handed over counts only when it is a whole number of nanoseconds
// that is not still to come; anything else is the moment of asking.
TEST(LaunchClockTest, TakesOnlyAPastWholeNumberOfNanoseconds) {
    const Clock::time_point now{std::chrono::seconds(100)};
    const Clock::time_point handed{std::chrono::nanoseconds(99'500'000'000LL)};
    EXPECT_EQ(started_at("99500000000", now), handed);
    EXPECT_EQ(started_at("100000000000", now), now);
    for (const char* refused : {static_cast<const char*>(nullptr), "", "-5", "12x", " 99500000000",
                                "100000000001", "99999999999999999999999"})
        EXPECT_EQ(started_at(refused, now), now) << (refused ? refused : "(none)");
}

}  // namespace
}  // namespace quenbalo::test
