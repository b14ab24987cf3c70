/*
 * Follows customers through a visit and checks the seat's shared state, its pictures, the sound
 * cues and the trace lines. Sitting down raises clientes_sentados, and 60 to 120 steps later the
 * order appears together with the patience bar. Alarm 3 then counts the patience down; when it
 * runs out the seat is cleared, a farewell plays and the customer fades. Several tests set that
 * alarm to 1 so that a customer leaves without thousands of steps of waiting. The look and the
 * patience are not fixed, so they are read back through dump_fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "customers/seat_table.hpp"
#include "customers/signals.hpp"
#include "seat_fixture.hpp"

namespace quenbalo::test {
namespace {

using game::kEmptySlot;
using game::kNoOrder;

std::string log_text(const SeatWorld& w) {
    return w.trace_lines();
}

TEST(CustomerSeat, ArrivesGreetsAndShowsItsOrderIconByIcon) {
    SeatWorld w;
    w.seat(2);
    Entity* c = w.get("cliente2");
    // now() has already moved on to the step that runs next, so 1 is taken off to name the step
    // just run; the other times in these tests do the same.
    const std::int64_t arrived = w.world->now() - 1;
    nlohmann::json f;
    c->dump_fields(f);
    const int im = f["im"];
    EXPECT_EQ(w.state().clientes_sentados, 1);
    EXPECT_TRUE(c->visible);
    EXPECT_EQ(c->sprite, w.world->sprites().find("cliente_look" + std::to_string(im)));
    EXPECT_EQ(c->xscale, f["scalex"].get<int>());
    EXPECT_LT(c->alpha, 1);
    w.run();
    // The greeting comes one step after the arrival. Looks from 9 up use cue_hello, the rest
    // cue_hey.
    EXPECT_TRUE(w.log.cue_at(im > 8 ? game::cue_hello : game::cue_hey, arrived + 1));

    w.run_until([&] { return w.get("bocadillo2")->visible; }, 200);
    const std::int64_t shown = w.world->now() - 1;
    EXPECT_GE(shown - arrived, 60);
    EXPECT_LE(shown - arrived, 120);
    EXPECT_EQ(c->alpha, 1);
    c->dump_fields(f);
    const int vel = f["vel"];
    EXPECT_GE(vel, 2400);
    EXPECT_LE(vel, 3000);
    EXPECT_EQ(c->alarm_value(3), vel);
    const Entity* bar = w.get("barra2");
    EXPECT_TRUE(bar->visible);
    // The bar's 60 frames are spread over the patience: at vel = 2400 that is 0.025 a step, or 40
    // steps a frame.
    EXPECT_DOUBLE_EQ(bar->image_speed, 60.0 / vel);

    const auto& menu = w.state().pedido[2];
    for (int k = 0; k < 3; ++k) {
        const Entity* icon = w.get(std::string(game::seat(2).icons[static_cast<std::size_t>(k)]));
        EXPECT_TRUE(icon->visible);
        EXPECT_EQ(icon->frame, menu[static_cast<std::size_t>(k)]);
        // The icon counts as visible already and is kept unseen by its alpha alone, which turns 1
        // when it pops.
        EXPECT_EQ(icon->alpha, 0);
        EXPECT_NE(w.state().pe[2][static_cast<std::size_t>(k)], kNoOrder);
    }
    // Icons pop 15, 30 and 45 steps after the order shows.
    const Entity* third = w.get("p23");
    w.run_until([&] { return third->alpha == 1; }, 100);
    EXPECT_EQ(w.world->now() - 1 - shown, 45);
    EXPECT_EQ(w.get("p22")->alpha, 1);
}

TEST(CustomerSeat, PatienceRunsOutWithTheBarOnItsLastFrame) {
    SeatWorld w;
    w.seat_with_order(1);
    Entity* c = w.get("cliente1");
    const Entity* bar = w.get("barra1");
    const std::int64_t shown = w.world->now() - 1;
    nlohmann::json f;
    c->dump_fields(f);
    const int vel = f["vel"];
    // Holds the last whole frame seen, which is also the highest so long as the bar does not start
    // over.
    double lowest_seen = 0;
    int frames_seen = 0;
    w.run_until(
        [&] {
            // vel steps at 60 / vel add up to 60, one past the last frame, 59, so the bar has to
            // vanish in the step where it would wrap to 0.
            if (std::floor(bar->frame) < lowest_seen) ADD_FAILURE() << "the bar wrapped round";
            lowest_seen = std::floor(bar->frame);
            frames_seen = static_cast<int>(lowest_seen) + 1;
            return !bar->visible;
        },
        4000);
    EXPECT_EQ(w.world->now() - 1 - shown, vel);
    EXPECT_EQ(frames_seen, 60);
    // The seat is free at once, while the customer is still fading out.
    EXPECT_EQ(w.state().clientes_sentados, 0);
    EXPECT_EQ(w.state().mesa[1], 0);
    EXPECT_EQ(w.state().pedido[1][0], kNoOrder);
    EXPECT_EQ(w.state().pe[1], (std::array<int, 3>{kNoOrder, kNoOrder, kNoOrder}));
    EXPECT_NE(log_text(w).find("\"text\":\"sale cliente1: clientes_sentados=0\""),
              std::string::npos);
    w.run();
    c->dump_fields(f);
    EXPECT_EQ(w.log.cue_count(f["im"].get<int>() >= 9 ? game::cue_bye_chica : game::cue_bye_chico),
              1);
    w.run(59);
    EXPECT_EQ(c->alpha, 0);
}

TEST(CustomerSeat, LeavingLineNamesTheSeatAndTheCustomersLeft) {
    SeatWorld w;
    for (const int n : {0, 3, 4})
        w.seat(n);
    w.get("cliente3")->set_alarm(3, 1);
    w.run(2);
    EXPECT_NE(log_text(w).find("\"text\":\"sale cliente3: clientes_sentados=2\""),
              std::string::npos);
}

TEST(CustomerSeat, OnlySeatFourLogsItsWholeMenu) {
    SeatWorld w(20);
    w.seat_with_order(0);
    EXPECT_EQ(log_text(w).find("pedido4="), std::string::npos);
    w.seat_with_order(4);
    std::string expected = "pedido4=";
    for (int i = 0; i < game::kMenuItems; ++i)
        expected += (i > 0 ? "," : "") + std::to_string(w.state().pedido[4][i]);
    // The closing quote pins the end of the text, so a logged menu with extra items would not
    // match.
    EXPECT_NE(log_text(w).find("\"text\":\"" + expected + "\""), std::string::npos);
}

TEST(CustomerSeat, FarewellIsSilentOnceTheDayHasEnded) {
    for (const char* panel : {"level_failed", "level_completed"}) {
        SeatWorld w;
        w.seat_with_order(0);
        w.world->create(panel, 0, 0);
        w.get("cliente0")->set_alarm(3, 1);
        w.run(3);
        // The look is not fixed here, so both farewells are counted; either one would break the
        // silence.
        EXPECT_EQ(w.log.cue_count(game::cue_bye_chica) + w.log.cue_count(game::cue_bye_chico), 0)
            << panel;
        // Only the sound is dropped: the fade still runs to its end.
        w.run(60);
        EXPECT_EQ(w.get("cliente0")->alpha, 0) << panel;
    }
}

// Looks 9..15 are the girls: the greeting and the farewell follow the look. The
// seeds are ones whose first draw gives that look.
TEST(CustomerSeat, GreetingAndFarewellFollowTheLook) {
    struct Case {
        std::uint64_t seed;
        int look;
        bool girl;
    };
    // 0, 8, 9 and 15 are the ends of the two ranges, so a border moved by one shows up.
    for (const Case c :
         {Case{6, 0, false}, Case{1, 8, false}, Case{8, 9, true}, Case{13, 15, true}}) {
        SeatWorld w;
        // The look has to be the first draw after seeding, so nothing random may come between this
        // and seat.
        w.world->random().seed(c.seed);
        w.seat(1);
        nlohmann::json f;
        w.get("cliente1")->dump_fields(f);
        ASSERT_EQ(f["im"], c.look) << "seed " << c.seed;
        w.get("cliente1")->set_alarm(3, 1);  // her patience runs out
        w.run(3);
        EXPECT_EQ(w.log.cue_count(game::cue_hello), c.girl ? 1 : 0) << "look " << c.look;
        EXPECT_EQ(w.log.cue_count(game::cue_hey), c.girl ? 0 : 1) << "look " << c.look;
        EXPECT_EQ(w.log.cue_count(game::cue_bye_chica), c.girl ? 1 : 0) << "look " << c.look;
        EXPECT_EQ(w.log.cue_count(game::cue_bye_chico), c.girl ? 0 : 1) << "look " << c.look;
    }
}

// Taps that must not send the waitress anywhere.
TEST(CustomerSeat, TapsAreIgnoredWhileFadingHoldingANoteOrLocked) {
    struct Case {
        const char* name;
        void (*setup)(SeatWorld&);
    };
    // Apart from the first, each case seats a customer with an order, who would otherwise take a
    // tap, so only the added condition can be what stops it.
    const Case cases[] = {
        {"fading in", [](SeatWorld& w) { w.seat(2); }},
        {"money note on the table",
         [](SeatWorld& w) {
             w.seat_with_order(2);
             w.world->create("dinero2", 465, 189);
         }},
        {"opening banner",
         [](SeatWorld& w) {
             w.seat_with_order(2);
             w.world->create("cartel_day", 427, 112);
         }},
        {"day-end panel",
         [](SeatWorld& w) {
             w.seat_with_order(2);
             w.world->create("level_completed", 0, 0);
         }},
        {"leaving",
         [](SeatWorld& w) {
             w.seat_with_order(2);
             w.get("cliente2")->set_alarm(3, 1);
             w.run(2);
         }},
    };
    for (const Case& c : cases) {
        for (const char* target : {"cliente2", "bocadillo2"}) {
            SeatWorld w;
            c.setup(w);
            w.tap(target);
            EXPECT_TRUE(w.log.walks.empty()) << c.name << " " << target;
            EXPECT_TRUE(w.state().ultimo_objeto.is_none()) << c.name << " " << target;
        }
    }
}

TEST(CustomerSeat, CustomerAndBubbleSendHerToTheSeatsStation) {
    for (const int n : {0, 2, 4}) {
        for (const bool bubble : {false, true}) {
            SeatWorld w;
            w.seat_with_order(n);
            const game::Seat& s = game::seat(n);
            const Entity* c = w.get(std::string(s.customer));
            const Entity* station = w.get(std::string(s.station));
            const Entity* her = w.get("camarera");
            w.tap(std::string(bubble ? s.bubble : s.customer));
            ASSERT_EQ(w.log.walks.size(), 1u);
            const SeatLog::Walk& walk = w.log.walks[0];
            EXPECT_EQ(walk.dest_x, station->x);
            EXPECT_EQ(walk.dest_y, station->y + (bubble ? s.bubble_offset : s.customer_offset));
            // 1 faces left, and it also covers her being level with the station in x.
            EXPECT_EQ(walk.facing, her->x >= station->x ? 1 : -1);
            // Timed to the customer, not to where she stops.
            EXPECT_DOUBLE_EQ(walk.steps, std::hypot(her->x - c->x, her->y - c->y) * 60 / 450);
            EXPECT_EQ(w.state().ultimo_objeto, c->handle()) << "a bubble stores its customer";
            // walk.steps keeps its fraction: at 450 / 60 = 7.5 units a step, 310 units take 41.33
            // steps and the alarm is 42.
            EXPECT_EQ(c->alarm_value(0), static_cast<int>(std::ceil(walk.steps)));
        }
    }
}

}  // namespace
}  // namespace quenbalo::test
