#include <gtest/gtest.h>

#include <numeric>

#include "day/day_controller.hpp"
#include "day/day_world.hpp"

namespace quenbalo::test {
namespace {

// mesa holds 1 for a taken table and 0 for a free one, so the sum is the number taken.
int taken_tables(const game::GameState& g) {
    return std::accumulate(g.mesa.begin(), g.mesa.end(), 0);
}

TEST(DaySetupTest, EveryDayStartsFromTheSameValues) {
    DayWorld d(3);
    game::GameState& g = d.state();
    // Leave a mess behind, as a played day would.
    g.score = 700;
    g.isPaused = true;
    g.goal_reached = true;
    g.ultimo_objeto = d.first("camarera")->handle();
    g.clientes_sentados = 2;
    g.mesa = {1, 0, 1, 0, 0};
    g.nuevos_puntos = 35;
    g.importe_comprado = 60;
    g.totalmonedas = {6, 0, 3, 0, 0};
    g.total_comida.fill(0);
    g.servido = {7, 2, -1};
    g.pedido[1] = {5, 7, 11, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    g.pe[4] = {2, 3, 5};
    g.coca = {1, 1, 0, 0, 1};
    g.cantidad[4] = d.first("camarera")->handle();
    d.enter();

    EXPECT_EQ(g.score, 0);
    EXPECT_FALSE(g.isPaused);
    EXPECT_FALSE(g.goal_reached);
    EXPECT_TRUE(g.ultimo_objeto.is_none());
    EXPECT_EQ(g.clientes_sentados, 0);
    EXPECT_EQ(g.mesa, (std::array<int, 5>{}));
    EXPECT_EQ(g.nuevos_puntos, 0);
    EXPECT_EQ(g.importe_comprado, 0);
    EXPECT_EQ(g.totalmonedas, (std::array<int, 5>{}));
    // Dishes count from 1, so index 0 is left unchecked.
    for (int n = 1; n <= game::kDishes; ++n)
        EXPECT_EQ(g.total_comida[n], 3) << n;
    EXPECT_EQ(g.servido, (std::array<int, 3>{-1, -1, -1}));
    for (int t = 0; t < 5; ++t) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.pedido[t][k], game::kNoOrder);
            EXPECT_EQ(g.pe[t][k], game::kNoOrder);
        }
    }
    EXPECT_EQ(g.pedido[1][3], 4);  // only the order's three entries are cleared
    EXPECT_EQ(g.coca, (std::array<int, 5>{}));
    for (const Handle h : g.cantidad)
        EXPECT_TRUE(h.is_none());
    EXPECT_EQ(g.nivel, 3);
}

TEST(DaySetupTest, StopsLeftOverMusicAtTheStart) {
    DayWorld d;
    for (const char* tune : {"bg", "bg2", "bg3", "bg4", "musica_menu"})
        EXPECT_EQ(d.sounds("stop", tune).size(), 1u) << tune;
}

TEST(DaySetupTest, SeatLimitGrowsWithTheRun) {
    // Each pair of days bounds a range with one limit: 1 to 5 seats two, 6 to 9 three, 10 to 15
    // four and 16 to 20 five.
    const std::vector<std::pair<int, int>> cases{{1, 2},  {5, 2},  {6, 3},  {9, 3},
                                                 {10, 4}, {15, 4}, {16, 5}, {20, 5}};
    for (const auto& [day, seats] : cases)
        EXPECT_EQ(game::seat_limit(day), seats) << "day " << day;
}

TEST(ArrivalTest, FirstCustomerIsWokenBetween180And390StepsIn) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        DayWorld d(1, Seats::StandIn);
        d.world->random().seed(seed);
        // The constructor's own entry came before this seed, so the day is entered again and its
        // arrival draw follows the seed.
        d.enter();
        d.run_until([&] { return !d.wakes.empty(); }, 500);
        ASSERT_FALSE(d.wakes.empty()) << seed;
        EXPECT_GE(d.wakes[0].second, 180) << seed;
        EXPECT_LE(d.wakes[0].second, 390) << seed;
        EXPECT_EQ(d.state().mesa[static_cast<std::size_t>(d.wakes[0].first)], 1);
    }
}

// Runs a day with seats that take their table when woken and checks, after every
// step, that taken tables and seated customers agree but for a seat waking next step.
void run_checking_invariant(DayWorld& d, int steps, int limit) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    for (int i = 0; i < steps; ++i) {
        d.run();
        const int gap = taken_tables(d.state()) - d.state().clientes_sentados;
        ASSERT_GE(gap, 0);
        ASSERT_LE(gap, 1);
        ASSERT_LE(d.state().clientes_sentados, limit);
        // The alarm must be armed again in the very step it goes off, also when nobody could be
        // seated.
        ASSERT_GT(d.first("init_level")->alarm_value(0), 0) << "the scheduler stopped";
    }
}

TEST(ArrivalTest, AFullDayOneWaitsForSomeoneToLeave) {
    DayWorld d(1, Seats::StandIn);
    d.run(400);
    run_checking_invariant(d, 1600, 2);
    ASSERT_EQ(d.state().clientes_sentados, 2);
    const std::size_t seated = d.wakes.size();
    ASSERT_EQ(seated, 2u);
    run_checking_invariant(d, 1000, 2);  // several attempts: nobody new
    EXPECT_EQ(d.wakes.size(), seated);

    // One customer leaves: the seat frees its table in the same handler.
    const int leaving = d.wakes[0].first;
    // Both values drop together: with 1 table taken and still 2 customers seated, the gap would be
    // -1.
    d.state().mesa[static_cast<std::size_t>(leaving)] = 0;
    --d.state().clientes_sentados;
    d.run_until([&] { return d.wakes.size() > seated; }, 421);
    EXPECT_EQ(d.wakes.size(), seated + 1);
}

TEST(ArrivalTest, LateDaysFillAllFiveTables) {
    DayWorld d(16, Seats::StandIn);
    d.run(400);
    run_checking_invariant(d, 2800, 5);
    EXPECT_EQ(taken_tables(d.state()), 5);
    EXPECT_EQ(d.state().clientes_sentados, 5);
}

TEST(ArrivalTest, TablesTakenWithoutTheirSeatNeverHangTheScheduler) {
    // Picture-only seats never take their table; the scheduler must not spin once
    // every table is marked taken.
    DayWorld d(16, Seats::Inert);
    d.run(3500);
    EXPECT_EQ(taken_tables(d.state()), 5);
    // Inert seats never raise this count, so the gap grows to 5 here and run_checking_invariant
    // would fail.
    EXPECT_EQ(d.state().clientes_sentados, 0);
    EXPECT_GT(d.first("init_level")->alarm_value(0), 0);
}

TEST(ArrivalTest, NoCustomerArrivesOnceTheDayHasEnded) {
    for (const char* panel : {"level_failed", "level_completed"}) {
        DayWorld d(1, Seats::StandIn);
        // The countdown began in step 90 with at least 90 steps, so after step 100 it has 80 or
        // more to go.
        d.run(100);  // the first attempt is armed, not yet due
        d.world->create(panel, 1054, 240);
        // Checked before another step runs: creating the panel itself disarms the alarm, and -1
        // means not armed.
        EXPECT_EQ(d.first("init_level")->alarm_value(0), -1) << panel;
        // Runs to step 900, far past 390, the latest step for a first arrival.
        d.run(800);
        EXPECT_TRUE(d.wakes.empty()) << panel;
    }
}

}  // namespace
}  // namespace quenbalo::test
