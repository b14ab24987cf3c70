/*
 * Plays one customer's order in the restaurant room from start to payment: wait for a seated
 * customer, fetch each item to the tray, tap the customer to serve, then tap the note to collect.
 * Every stage needs the one before it, and the waits have a step limit so that a stuck game fails
 * instead of hanging. Stock and score are checked against values read before the taps that change
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/game_state.hpp"
#include "shell/rooms.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

constexpr std::array<int, 13> kCodes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// An item's number is the position of its code, so code 7 is item 3 and is fetched from "comida3".
// A code not in the table gives 13, one past the last item.
int item_of(int code) {
    return static_cast<int>(std::find(kCodes.begin(), kCodes.end(), code) - kCodes.begin());
}

// The whole restaurant with every real kind, played by taps as a person would.
struct Diner : GameWorld {
    Diner() : GameWorld(game::room_game) {}

    void tap(const std::string& kind) {
        world->queue_tap_on(kind, [kind] { ADD_FAILURE() << "no " << kind << " to tap"; });
        run();
    }
    int tray_count(int code) {
        return static_cast<int>(std::count(state().servido.begin(), state().servido.end(), code));
    }
    // The first seat whose customer is seated, fully in and showing an order.
    int waiting_seat() {
        // Gives -1 while no seat qualifies, which lets the caller use it as a wait condition.
        for (int n = 0; n < game::kTables; ++n) {
            const Entity* c = world->first("cliente" + std::to_string(n));
            const Entity* bubble = world->first("bocadillo" + std::to_string(n));
            if (c != nullptr && c->visible && c->alpha == 1 && bubble != nullptr &&
                bubble->visible && state().pe[static_cast<std::size_t>(n)][0] > 0)
                return n;
        }
        return -1;
    }
    // Fetches one item the way a player does, waiting for her arrival.
    void fetch(int code) {
        // Waits for the count to grow, not for the code to be present, so a second portion of the
        // same code is waited for as well.
        const int before = tray_count(code);
        // The first code is the drink, which has to be made by the machine before there is
        // anything to pick up.
        if (code == kCodes[0]) {
            tap("maquina_bebidas");
            ASSERT_LT(run_until([&] { return world->first("comida0")->visible; }, 700), 700)
                << "the drink is brewed";
            tap("comida0");
        } else {
            tap("comida" + std::to_string(item_of(code)));
        }
        ASSERT_LT(run_until([&] { return tray_count(code) > before; }, 300), 300)
            << "code " << code << " reaches the tray";
    }
};

TEST(ServeRoadTest, AnOrderFetchedServedAndCollectedPaysIntoTheScore) {
    Diner d;
    int seat = -1;
    ASSERT_LT(d.run_until([&] { return (seat = d.waiting_seat()) >= 0; }, 2000), 2000);
    const std::size_t s = static_cast<std::size_t>(seat);
    // A copy, since the order is still needed after the customer has been served.
    const auto order = d.state().pe[s];
    // Follows the stock of the order's largest code: 2, 5 and 7 would give 7, item 3. The drink
    // has the smallest code, so it is picked only when the order holds nothing else.
    const int stock_before = d.state().total_comida[static_cast<std::size_t>(
        item_of(*std::max_element(order.begin(), order.end())))];
    for (const int code : order)
        d.fetch(code);
    EXPECT_EQ(d.state().total_comida[static_cast<std::size_t>(
                  item_of(*std::max_element(order.begin(), order.end())))],
              stock_before - 1)
        << "a portion left its station";

    const std::string customer = "cliente" + std::to_string(seat);
    const std::string note = "dinero" + std::to_string(seat);
    d.tap(customer);
    ASSERT_LT(d.run_until([&] { return d.world->exists(note); }, 300), 300) << "served";
    EXPECT_EQ(d.state().servido, (std::array<int, 3>{-1, -1, -1})) << "the tray is emptied";
    const bool drink = std::find(order.begin(), order.end(), kCodes[0]) != order.end();
    EXPECT_EQ(d.state().coca[s], drink ? 1 : 0);

    // Points not yet counted in are added, so that earlier ones are not mistaken for part of this
    // payment.
    const int score_before = d.state().score + d.state().nuevos_puntos;
    d.tap(note);
    d.run(200);  // six coins fall and the label counts them in
    EXPECT_EQ(d.state().nuevos_puntos, 0);
    // An order with a drink pays 60 more than one without.
    EXPECT_EQ(d.state().score - score_before, drink ? 210 : 150);
    EXPECT_FALSE(d.world->exists(note));
}

}  // namespace
}  // namespace quenbalo::test
