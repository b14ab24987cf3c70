#include <gtest/gtest.h>

#include "customers/seat_fixture.hpp"
#include "trophies/record_keeper.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::test {
namespace {

// Each way a customer can go counts once, and only as what it was: a customer
// sent off by a wrong tray did not run out of patience.
TEST(DayWatchTest, EveryCustomerCountsOnceAsHowTheyLeft) {
    enum class Visit { served_right, served_wrong, kept_waiting };
    struct Case {
        const char* name;
        Visit visit;
        int served, wrong, unserved;
    };
    const Case cases[] = {
        {"served right", Visit::served_right, 1, 0, 0},
        {"served wrong", Visit::served_wrong, 0, 1, 0},
        {"kept waiting", Visit::kept_waiting, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatWorld w;
        w.seat_with_order(3);
        if (c.visit == Visit::served_right) w.load_tray_with_order(3);
        if (c.visit == Visit::served_wrong) {
            w.state().pe[3] = {2, 3, 7};
            w.state().servido = {41, 37, 31};
        }
        if (c.visit != Visit::kept_waiting) {
            w.tap("bocadillo3");
            w.run_to_arrival("cliente3");
        }
        w.run_until([&] { return w.state().mesa[3] == 0; }, 4000);
        w.run();
        ASSERT_EQ(w.state().mesa[3], 0) << "she has left";
        const auto* keeper =
            dynamic_cast<const game::RecordKeeper*>(w.world->first(game::kPlayRecordKind));
        ASSERT_NE(keeper, nullptr);
        const game::DayFigures& today = keeper->today();
        EXPECT_EQ(today.served, c.served);
        EXPECT_EQ(today.served_wrong, c.wrong);
        EXPECT_EQ(today.left_unserved, c.unserved);
    }
}

}  // namespace
}  // namespace quenbalo::test
