#include <gtest/gtest.h>

#include "customers/customers.hpp"
#include "customers/seat_fixture.hpp"
#include "shell/rooms.hpp"
#include "support/game_world.hpp"
#include "trophies/trophy_toast.hpp"

namespace quenbalo::test {
namespace {

using game::TrophyToast;

// Two trophies earned together: one ribbon at a time, over every room change,
// never in the way of a tap, gone once both have had their turn.
TEST(TrophyToastTest, ToastsQueueOutliveRoomsAndTakeNoTaps) {
    GameWorld g{game::room_menu};
    game::show_trophy_toast(*g.world, 3);
    game::show_trophy_toast(*g.world, 5);
    const auto toasts = g.world->all("aviso_trofeo");
    ASSERT_EQ(toasts.size(), 2u);
    const auto* first = dynamic_cast<const TrophyToast*>(toasts[0]);
    const auto* second = dynamic_cast<const TrophyToast*>(toasts[1]);
    EXPECT_EQ(second->start_at_ - first->start_at_, TrophyToast::kTurnSteps);
    g.world->goto_room(game::room_game);
    g.run(1 + TrophyToast::kSlideSteps + 1);
    ASSERT_EQ(g.world->all("aviso_trofeo").size(), 2u) << "they live across rooms";
    EXPECT_EQ(first->y, 31);
    EXPECT_LT(second->y, 0) << "the second waits, out of sight";
    for (const Entity* t : g.world->all("aviso_trofeo"))
        EXPECT_FALSE(t->bbox().has_value()) << "no shape, so no tap lands on it";
    g.run(2 * TrophyToast::kTurnSteps);
    EXPECT_FALSE(g.world->exists("aviso_trofeo"));
}

// The first customer served earns her trophy there and then: its ribbon is down
// in the middle of the day, soon after her note is collected and she has gone
// from under it.
TEST(TrophyToastTest, ATrophyEarnedInTheDayShowsInTheDay) {
    SeatWorld w;
    w.seat_with_order(3);
    w.load_tray_with_order(3);
    w.tap("bocadillo3");
    w.run_to_arrival("cliente3");
    w.run_until([&] { return w.get("dinero3") != nullptr; }, 200);
    ASSERT_NE(w.get("dinero3"), nullptr) << "served, she leaves her note";
    w.tap("dinero3");
    w.run_until([&] { return game::patience_left(*w.world, 3) < 0; }, 200);
    w.run(TrophyToast::kSlideSteps);
    const auto* toast = dynamic_cast<const TrophyToast*>(w.get("aviso_trofeo"));
    ASSERT_NE(toast, nullptr) << "no ribbon in the day";
    EXPECT_EQ(toast->trophy_, 0) << "the first customer's";
    EXPECT_DOUBLE_EQ(toast->y, 31) << "down on the screen";
    EXPECT_EQ(w.world->room_number(), game::room_game);
    EXPECT_FALSE(w.world->exists("level_completed"));
}

// A ribbon earned while an order is up under its band waits for her to go, so it
// never covers an order; one under the clock's side of the screen is no bother.
TEST(TrophyToastTest, ARibbonWaitsWhileAnOrderIsUpUnderIt) {
    for (const int seat : {3, 0}) {
        SeatWorld w;
        w.seat_with_order(seat);
        game::show_trophy_toast(*w.world, 1);
        const auto* toast = dynamic_cast<const TrophyToast*>(w.get("aviso_trofeo"));
        ASSERT_NE(toast, nullptr);
        w.run_until([&] { return toast->y == 31; }, 4000);
        EXPECT_EQ(toast->y, 31) << seat;
        EXPECT_EQ(game::patience_left(*w.world, seat) < 0, seat == 3)
            << "at seat " << seat << " she is " << (seat == 3 ? "gone" : "still there");
    }
}

}  // namespace
}  // namespace quenbalo::test
