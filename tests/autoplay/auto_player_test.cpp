#include <gtest/gtest.h>

#include <functional>

#include "autoplay/auto_player.hpp"
#include "view_fixture.hpp"

namespace quenbalo::test {
namespace {

using Thing = PlayView::Thing;

// A day under way: seat 2 waits for dish 3, dish 1 and the drink; a drink is
// waiting at the pick-up; the waitress stands idle.
struct Day {
    PlayView view;
    Day() {
        view.room = "room_game";
        view.tray = {-1, -1, -1};
        for (auto& order : view.orders)
            order = {-2, -2, -2};
        view.orders[2] = {3, 1, 0};
        view.stock = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        view.things.reserve(16);  // the slots below point into it
        add("fondo_juego", {0, 0, 854, 480}).backdrop = true;
        view.stations[0] = &add("comida0", {28, 201, 78, 263});
        view.stations[1] = &add("comida1", {178, 368, 234, 416});
        view.stations[3] = &add("comida3", {346, 368, 402, 416});
        view.machine = &add("maquina_bebidas", {0, 150, 105, 355});
        view.bin = &add("basura", {794, 324, 849, 404});
        view.phone = &add("telefono", {15, 6, 65, 68});
        Thing& customer = add("cliente2", {424, 96, 506, 177});
        view.patience = {-1, -1, 2000, -1, -1};
        view.customers[2] = &customer;
        view.bubbles[2] = &add("bocadillo2", {414, 35, 515, 89});
    }
    Thing& add(std::string_view kind, Box box) { return add_thing(view, kind, box); }
    Thing& find(std::string_view kind) { return thing_of(view, kind); }
};

// What it taps next, as a person would: the order's dishes, the drink, the
// customer once the tray holds the order, the bin after a wrong load, the phone
// when a dish the order needs has run out; nothing while she walks.
TEST(AutoPlayerTest, TapsWhatTheOrderNeedsNext) {
    struct Case {
        const char* what;
        std::function<void(Day&)> set;
        const char* tapped;  // nullptr: no tap
    };
    const Case cases[] = {
        {"a dish of the order first", [](Day&) {}, "comida3"},
        {"the next dish",
         [](Day& d) {
             d.view.tray = {3, -1, -1};
         },
         "comida1"},
        {"then the drink",
         [](Day& d) {
             d.view.tray = {3, 1, -1};
         },
         "comida0"},
        {"the customer once it is all there",
         [](Day& d) {
             d.view.tray = {0, 3, 1};
         },
         "cliente2"},
        {"the bin after a wrong load",
         [](Day& d) {
             d.view.tray = {2, -1, -1};
         },
         "basura"},
        {"the phone when a needed dish ran out",
         [](Day& d) {
             d.view.tray = {1, 0, -1};
             d.view.stock[3] = 0;
             d.find("comida3").visible = false;
         },
         "telefono"},
        {"nothing while she walks",
         [](Day& d) {
             d.view.trip = &d.find("comida3");
             d.view.walking = true;
         },
         nullptr},
        {"a new drink when none is waiting", [](Day& d) { d.find("comida0").visible = false; },
         "maquina_bebidas"},
    };
    for (const Case& c : cases) {
        Day day;
        c.set(day);
        AutoPlayer player;
        const auto in = player.next(day.view);
        if (c.tapped == nullptr) {
            EXPECT_FALSE(in) << c.what;
        } else {
            EXPECT_TRUE(taps_on(in, day.find(c.tapped))) << c.what;
        }
    }
}

}  // namespace
}  // namespace quenbalo::test
