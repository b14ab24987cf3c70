#include <gtest/gtest.h>

#include "customers/customers.hpp"
#include "customers/seat_fixture.hpp"
#include "trophies/record_keeper.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::test {
namespace {

// Each way a customer can go counts once, and only as what it was, at every seat:
// a customer sent off by a wrong tray did not run out of patience. The pictures
// that show it (the angry face, the money note) are moved about after every step,
// as a change of the art would move them; the record reads what the rules said.
TEST(DayWatchTest, EveryCustomerCountsOnceAsHowTheyLeftWhereverThePicturesAre) {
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
        for (int seat = 0; seat < game::kTables; ++seat) {
            SCOPED_TRACE(std::string(c.name) + " at seat " + std::to_string(seat));
            SeatWorld w;
            const auto move_pictures = [&] {
                for (const char* kind : {"cara_enfadada", "dinero0", "dinero1", "dinero2",
                                         "dinero3", "dinero4", "comida0"})
                    for (Entity* e : w.world->all(kind)) {
                        e->x += 137;
                        e->y -= 23;
                    }
            };
            w.seat_with_order(seat);
            const std::string at = std::to_string(seat);
            if (c.visit == Visit::served_right) w.load_tray_with_order(seat);
            if (c.visit == Visit::served_wrong) {
                w.state().pe[static_cast<std::size_t>(seat)] = {2, 3, 7};
                w.state().servido = {41, 37, 31};
            }
            if (c.visit != Visit::kept_waiting) {
                w.tap("bocadillo" + at);
                w.run_to_arrival("cliente" + at);
            }
            w.run_until(
                [&] {
                    move_pictures();
                    return w.state().mesa[static_cast<std::size_t>(seat)] == 0;
                },
                4000);
            w.run();
            ASSERT_EQ(w.state().mesa[static_cast<std::size_t>(seat)], 0) << "she has left";
            const auto* keeper =
                dynamic_cast<const game::RecordKeeper*>(w.world->first(game::kPlayRecordKind));
            ASSERT_NE(keeper, nullptr);
            const game::DayFigures& today = keeper->today();
            EXPECT_EQ(today.served, c.served);
            EXPECT_EQ(today.served_wrong, c.wrong);
            EXPECT_EQ(today.left_unserved, c.unserved);
        }
    }
}

// The patience a served customer had left is what it was before the serve set her
// short wait going; a day without a serve has none.
TEST(DayWatchTest, KeepsThePatienceLeftAtTheMostHurriedServe) {
    for (const bool serve : {true, false}) {
        SeatWorld w;
        w.seat_with_order(2);
        w.run(700);
        const int before = game::patience_left(*w.world, 2);
        if (serve) {
            w.load_tray_with_order(2);
            w.tap("bocadillo2");
            w.run_to_arrival("cliente2");
        }
        w.run(3);
        const auto* keeper =
            dynamic_cast<const game::RecordKeeper*>(w.world->first(game::kPlayRecordKind));
        ASSERT_NE(keeper, nullptr);
        const int kept = keeper->today().lowest_served_patience;
        if (serve) {
            EXPECT_LE(kept, before);
            EXPECT_GT(kept, before - 30);
        } else {
            EXPECT_EQ(kept, -1);
        }
    }
}

}  // namespace
}  // namespace quenbalo::test
