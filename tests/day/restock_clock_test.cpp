// The day's clock shown over the restock panel follows the day's own turn.
#include <gtest/gtest.h>

#include "day/day_clock.hpp"
#include "day_world.hpp"

namespace quenbalo::test {
namespace {

TEST(RestockClockTest, TheClockOverThePanelShowsTheShareOfTheDayGone) {
    DayWorld d(3, Seats::Inert);
    const auto* clock = dynamic_cast<const game::DayClock*>(d.first("aguja_reloj"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->turned(), 0) << "before the banners have gone";
    d.run_until([&] { return clock->turned() > 0; }, 1000);
    const int day = d.state().tiempo_dia;
    ASSERT_GT(day, 0);
    d.run(day / 2);
    EXPECT_NEAR(clock->turned(), 0.5, 2.0 / day);
    EXPECT_NEAR(-360 * clock->turned(), d.first("aguja_reloj")->angle, 1.0)
        << "as far round as the hand itself";
}

}  // namespace
}  // namespace quenbalo::test
