/*
 * Follows a serve from the tap on a customer or bubble to its outcome when the waitress arrives. A
 * test seats a customer, writes the tray straight into servido, taps, and waits with
 * run_to_arrival until the customer's alarm 0 has run out. The tray is then judged against pe: a
 * match leaves a note, a mismatch costs points and brings the angry face, and an empty tray only
 * stops her. Alarm 2 brings the order and alarm 3 ends the stay, so several tests set or read
 * these to fix which event comes first.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "customers/signals.hpp"
#include "seat_fixture.hpp"

namespace quenbalo::test {
namespace {

using game::kEmptySlot;

// Three records of the same fact have to agree: the running counter, the customers' own seated
// flags and the taken tables. A departure counted twice would lower only the counter.
void expect_count_matches_seats(SeatWorld& w, const char* when) {
    EXPECT_EQ(w.state().clientes_sentados, w.seated_customers()) << when;
    EXPECT_EQ(w.state().clientes_sentados, w.taken_tables()) << when;
}

// The road of one serve from the tap on the customer to the score: the tray is
// loaded as the stations would, the waitress stands still.
TEST(Serve, CorrectServeLeavesANoteThatPaysThroughSixCoins) {
    struct Case {
        std::array<int, 3> order;  // codes
        int worth;
    };
    for (const Case& c : {Case{{7, 3, 5}, 150}, Case{{2, 7, 3}, 210}}) {
        SeatWorld w;
        w.seat_with_order(2);
        // Code 2 is the drink, so {2, 7, 3} is worth 210 and {7, 3, 5} only 150. The order must be
        // pinned before the tray is loaded, because the tray is copied from pe.
        w.state().pe[2] = c.order;  // pin whether the drink was ordered
        w.load_tray_with_order(2);
        w.get("servido0")->visible = true;
        w.tap("cliente2");
        w.run_to_arrival("cliente2");
        // now() is the step about to run, so the arrival was handled in the step before it.
        const std::int64_t served = w.world->now() - 1;
        EXPECT_EQ(w.log.stands, 1);
        EXPECT_EQ(w.state().servido, (std::array<int, 3>{kEmptySlot, kEmptySlot, kEmptySlot}));
        EXPECT_FALSE(w.get("servido0")->visible);
        ASSERT_NE(w.get("dinero2"), nullptr) << "the note is there at once";
        EXPECT_EQ(w.get("dinero2")->x, 465);
        EXPECT_EQ(w.get("dinero2")->y, 189);
        EXPECT_EQ(w.state().coca[2], c.worth == 210 ? 1 : 0);
        w.run();
        EXPECT_TRUE(w.log.cue_at(game::cue_thankyou, served + 1));

        w.run_until([&] { return !w.get("bocadillo2")->visible; }, 100);
        EXPECT_EQ(w.world->now() - 1 - served, 45) << "she leaves 45 steps after the serve";
        EXPECT_EQ(w.state().mesa[2], 0);
        expect_count_matches_seats(w, "after leaving");

        // The note outlives the customer: she has already gone and her table is free when it is
        // tapped.
        w.tap("dinero2");
        const std::int64_t tapped = w.world->now() - 1;
        EXPECT_EQ(w.get("dinero2"), nullptr);
        ASSERT_FALSE(w.log.points.empty());
        EXPECT_EQ(w.log.points.back().value, c.worth);
        EXPECT_EQ(w.log.points.back().kind, "puntos_subiendo");
        w.run_until([&] { return w.state().nuevos_puntos == c.worth; }, 200);
        EXPECT_EQ(w.state().nuevos_puntos, c.worth);
        EXPECT_EQ(w.state().totalmonedas[2], 0);
        // The last coin was thrown 20 steps after the tap and flies 60 to 64 steps.
        EXPECT_GE(w.world->now() - 1 - tapped, 80);
        EXPECT_LE(w.world->now() - 1 - tapped, 84);
        w.run();
        EXPECT_EQ(w.log.cue_count(game::cue_coin_landing), 6);
        // Runs well past the last landing, so a surplus coin would show up in the total.
        w.run(200);
        EXPECT_EQ(w.state().nuevos_puntos, c.worth) << "nothing more is paid";
    }
}

// Between a correct serve and her leaving, once her note is taken, she may be
// tapped again: the trip stops at her and nothing else happens.
TEST(Serve, ACustomerWhoHasPaidTakesNoFurtherServe) {
    // Both a matching and a wrong tray are tried, since neither a second note nor a penalty may
    // follow.
    for (const bool matching : {true, false}) {
        SeatWorld w;
        w.seat_with_order(2);
        w.load_tray_with_order(2);
        w.tap("cliente2");
        w.run_to_arrival("cliente2");
        w.tap("dinero2");
        ASSERT_EQ(w.get("dinero2"), nullptr);
        if (matching)
            w.load_tray_with_order(2);
        else
            w.state().servido = {41, 37, 31};
        const auto tray = w.state().servido;
        // Taken after the note's own text was logged. No landing text can add to it during the
        // trip, because coins fly at least 60 steps and she leaves 45 steps after the serve.
        const auto points = w.log.points.size();
        w.tap("cliente2");
        const int walk = w.get("cliente2")->alarm_value(0);
        const int leaves_in = w.get("cliente2")->alarm_value(3);
        ASSERT_GT(walk, 0) << "the trip is taken";
        // She must arrive before the customer leaves, or the test would exercise an empty seat
        // instead.
        ASSERT_LT(walk, leaves_in);
        w.run_to_arrival("cliente2");
        EXPECT_EQ(w.get("dinero2"), nullptr) << matching;
        EXPECT_EQ(w.get("cara_enfadada"), nullptr) << matching;
        EXPECT_EQ(w.state().servido, tray) << matching;
        EXPECT_EQ(w.log.points.size(), points) << matching;
        // The leaving alarm has only counted down by the length of the walk: with 40 steps left
        // and a walk of 10 it would read 30. A restarted or cancelled departure would break this.
        EXPECT_EQ(w.get("cliente2")->alarm_value(3), leaves_in - walk) << matching;
    }
}

TEST(Serve, WrongServeCostsPointsFlooredAtZeroAndKeepsTheTray) {
    // The low score can reach the floor: 10 - 25 would be -15 and must become 0, while 1000 - 25
    // stays 975.
    for (const int score : {10, 1000}) {
        SeatWorld w;
        w.seat_with_order(3);
        w.state().score = score;
        const std::array<int, 3> wrong{41, 37, 31};
        w.state().pe[3] = {2, 3, 7};
        w.state().servido = wrong;
        w.tap("bocadillo3");
        w.run_to_arrival("cliente3");
        const std::int64_t served = w.world->now() - 1;
        const Entity* c = w.get("cliente3");
        const Entity* face = w.get("cara_enfadada");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->x, c->x + 42);
        ASSERT_EQ(w.log.points.size(), 2u);
        // The charge is drawn at random, so it is read from the log and checked for range and for
        // being a multiple of 5.
        const int penalty = w.log.points[0].value;
        EXPECT_EQ(w.log.points[1].value, penalty);
        EXPECT_EQ(penalty % 5, 0);
        EXPECT_GE(penalty, -25);
        EXPECT_LE(penalty, -5);
        EXPECT_EQ(w.state().score, std::max(0, score + penalty));
        EXPECT_EQ(w.state().servido, wrong);
        EXPECT_EQ(w.get("dinero3"), nullptr);
        w.run();
        EXPECT_FALSE(w.get("bocadillo3")->visible) << "she leaves on the next step";
        EXPECT_EQ(w.state().clientes_sentados, 0);
        // One step has run since the serve, so this ends at served + 31, just past the apology;
        // the next 30 end at served + 61, just past the face's 60 steps.
        w.run(30);
        EXPECT_TRUE(w.log.cue_at(game::cue_sorry, served + 30));
        EXPECT_NE(w.get("cara_enfadada"), nullptr);
        w.run(30);
        EXPECT_EQ(w.get("cara_enfadada"), nullptr) << "the face is gone after 60 steps";
    }
}

// Every charge from -5 to -25 comes up: the seeds are ones whose first draw after
// the serve gives that charge.
TEST(Serve, WrongServeChargesEachOfFiveToTwentyFive) {
    struct Case {
        std::uint64_t seed;
        int penalty;
    };
    for (const Case c : {Case{18, -5}, Case{3, -10}, Case{4, -15}, Case{2, -20}, Case{1, -25}}) {
        SeatWorld w;
        w.seat_with_order(3);
        w.state().score = 1000;
        // Cannot match by chance: a day-one order holds two of the codes 2, 3 and 5, and none of
        // them divides 41*37*31.
        w.state().servido = {41, 37, 31};
        // Seeding comes after seating, because building the order draws from a random source too
        // and would shift the draw that sets the charge.
        w.world->random().seed(c.seed);
        w.tap("bocadillo3");
        w.run_to_arrival("cliente3");
        ASSERT_FALSE(w.log.points.empty()) << c.seed;
        EXPECT_EQ(w.log.points[0].value, c.penalty) << "seed " << c.seed;
        EXPECT_EQ(w.state().score, 1000 + c.penalty) << "seed " << c.seed;
    }
}

TEST(Serve, ServedBeforeTheOrderShowsFailsAndTheOrderNeverComes) {
    SeatWorld w;
    w.seat(1);
    Entity* c = w.get("cliente1");
    c->set_alarm(2, 200);  // a slow order, so her arrival comes first
    // Waits until she has fully faded in before the tap.
    w.run_until([&] { return c->alpha == 1; }, 100);
    w.state().servido = {2, 3, 7};
    w.tap("cliente1");
    w.run_to_arrival("cliente1");
    EXPECT_NE(w.get("cara_enfadada"), nullptr);
    // Outlasts the 200 steps set on the order alarm, so an order still pending would appear here.
    w.run(300);
    EXPECT_FALSE(w.get("bocadillo1")->visible);
    EXPECT_EQ(w.state().pe[1][0], game::kNoOrder);
    EXPECT_EQ(w.state().clientes_sentados, 0);
    expect_count_matches_seats(w, "after the failed serve");
}

TEST(Serve, EmptyTrayOnlyStopsHer) {
    SeatWorld w;
    w.seat_with_order(0);
    Entity* c = w.get("cliente0");
    w.tap("cliente0");
    w.run_to_arrival("cliente0");
    EXPECT_EQ(w.log.stands, 1);
    EXPECT_EQ(w.get("cara_enfadada"), nullptr);
    EXPECT_EQ(w.get("dinero0"), nullptr);
    // Neither the patience alarm nor the bar may be stopped or restarted as if she had been
    // served.
    EXPECT_GT(c->alarm_value(3), 100) << "patience runs on";
    EXPECT_GT(w.get("barra0")->image_speed, 0);
    EXPECT_TRUE(w.log.points.empty());
}

// She set off for a customer who then ran out of patience: the seat is empty (or
// holds a newcomer) when she arrives with a loaded tray.
TEST(Serve, ArrivalAfterTheCustomerLeftKeepsTheCountRight) {
    for (const bool newcomer : {false, true}) {
        SeatWorld w;
        w.seat_with_order(4);
        // The second customer keeps the right final count at 1. If the departure from seat 4 were
        // counted again on arrival, the counter would drop to 0.
        w.seat_with_order(1);
        w.load_tray_with_order(4);
        const auto tray = w.state().servido;
        w.tap("cliente4");
        Entity* c = w.get("cliente4");
        const int walk = c->alarm_value(0);
        // Two steps for the departure and two for seating the newcomer have to fit in before she
        // arrives.
        ASSERT_GT(walk, 4);
        c->set_alarm(3, 1);  // patience ends while she walks
        w.run(2);
        expect_count_matches_seats(w, "customer gone");
        if (newcomer) w.seat(4);
        w.run_to_arrival("cliente4");
        w.run(3);
        expect_count_matches_seats(w, newcomer ? "newcomer served" : "empty seat");
        EXPECT_EQ(w.state().clientes_sentados, 1);
        if (newcomer) {
            EXPECT_NE(w.get("cara_enfadada"), nullptr) << "the newcomer has no order yet";
        } else {
            EXPECT_EQ(w.get("cara_enfadada"), nullptr);
            EXPECT_EQ(w.state().servido, tray);
            EXPECT_EQ(w.state().score, 0);
        }
        // Gives alarms left over from the trip or the departed customer time to fire and upset the
        // count.
        w.run(400);
        expect_count_matches_seats(w, "later");
    }
}

// Reads the steps of the plop sounds from the trace, which holds one JSON object per line.
std::vector<std::int64_t> plop_steps(const SeatWorld& w) {
    std::vector<std::int64_t> steps;
    std::istringstream lines(w.trace_lines());
    for (std::string line; std::getline(lines, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "sound" && e["name"] == "plop") steps.push_back(e["step"]);
    }
    return steps;
}

TEST(Serve, WrongServeBeforeTheIconsPopLetsThePlopsPlayOnAndTheIconsStayHidden) {
    SeatWorld w;
    w.seat_with_order(2);
    const std::int64_t shown = w.world->now() - 1;
    w.state().servido = {41, 37, 31};
    // Makes her arrive within two steps, well before the first plop at shown + 13, so the customer
    // is gone when the icons are due.
    w.get("cliente2")->set_alarm(0, 2);  // she is already there
    w.run(60);
    EXPECT_EQ(plop_steps(w), (std::vector<std::int64_t>{shown + 13, shown + 28, shown + 43}));
    for (const char* icon : {"p21", "p22", "p23"})
        EXPECT_FALSE(w.get(icon)->visible) << icon;
}

}  // namespace
}  // namespace quenbalo::test
