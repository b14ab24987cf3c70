#pragma once

#include <string>

#include "shell/rooms.hpp"
#include "support/day_stand_ins.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {

// The restaurant on a chosen day with every station stocked, ready for the phone.
struct ShopWorld : GameWorld {
    explicit ShopWorld(int day = 1, int points = 500) : GameWorld(game::room_game) {
        add_day_stand_ins(kinds);
        state().nivel = day;
        state().score = points;
        for (int n = 1; n <= game::kDishes; ++n)
            stock(n, 3);
    }

    Entity* station(int n) const { return world->first("comida" + std::to_string(n)); }
    bool marker_exists(int n) const {
        return world->exists("comida" + std::to_string(n) + "_parpa");
    }
    // Leaves station n with `portions`, as its own arrivals would.
    void stock(int n, int portions) {
        state().total_comida[n] = portions;
        Entity* s = station(n);
        s->visible = portions > 0;
        if (portions > 0) s->frame = 3 - portions;
        if (portions == 0 && !marker_exists(n))
            world->create("comida" + std::to_string(n) + "_parpa", s->x, s->y);
    }

    void tap(std::string_view kind) {
        queue_tap_on(*world, kind);
        run();
    }
    // Opens the panel and waits for its buttons.
    void open_panel() {
        tap("telefono");
        run(10);
    }
    void buy(int dish, int times = 1) {
        for (int i = 0; i < times; ++i)
            tap("comprar_comida" + std::to_string(dish));
    }
    const Entity* badge(int dish) { return world->get(state().cantidad[dish]); }
};

}  // namespace quenbalo::test
