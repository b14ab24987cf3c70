#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "counter/waitress.hpp"
#include "shell/floating_points.hpp"
#include "shell/rooms.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {

// A floating points text that only remembers what it was asked to show.
struct RecordedPoints final : Entity, game::FloatingPoints {
    void set_ppp(int value) override { ppp = value; }
    int ppp = 0;
};

// An entity that only exists, for the panels that lock input.
struct Present final : Entity {};

// The restaurant after its opening banners, with every station full.
class CounterWorld {
  public:
    CounterWorld() {
        g.kinds.replace("puntos_subiendo", [] { return std::make_unique<RecordedPoints>(); });
        g.kinds.replace("cartel_comprar", [] { return std::make_unique<Present>(); });
        open_day();
    }

    // Re-enters the restaurant on `day`.
    void start_day(int day) {
        g.state().nivel = day;
        g.world->goto_room(game::room_game);
        g.run();
        open_day();
    }

    Entity& at(const std::string& kind) {
        Entity* e = g.world->first(kind);
        EXPECT_NE(e, nullptr) << kind;
        return *e;
    }
    game::Camarera& her() { return *g.world->get<game::Camarera>(at("camarera").handle()); }

    // A tap at the centre of `kind`'s tap box, handled in the next step, as the
    // input script's "tap KIND" does.
    void tap(const std::string& kind) {
        const auto box = at(kind).bbox();
        ASSERT_TRUE(box.has_value()) << kind;
        g.world->queue_tap(box->centre_x(), box->centre_y());
        g.run();
    }
    void tap_at(double x, double y) {
        g.world->queue_tap(x, y);
        g.run();
    }
    // Puts her at rest at (x, y).
    void place_her(double x, double y) {
        her().x = x;
        her().y = y;
    }
    // One of an entity's own fields, as a state dump shows it.
    static int field(const Entity& e, const char* name) {
        nlohmann::json out;
        e.dump_fields(out);
        return out.value(name, -1);
    }
    std::size_t world_count(const std::string& kind) { return g.world->all(kind).size(); }
    int alarm(const std::string& kind, int n) { return at(kind).alarm_value(n); }
    game::GameState& gs() { return g.state(); }
    void run(int steps = 1) { g.run(steps); }

    GameWorld g{game::room_game};

  private:
    void open_day() {
        const auto banners = [this] {
            return g.world->exists("cartel_day") || g.world->exists("lets_go");
        };
        g.run_until([&] { return !banners(); }, 200);
        for (const char* kind : {"cartel_day", "lets_go"})
            for (Entity* e : g.world->all(kind))
                g.world->destroy(e->handle());
        g.state().total_comida.fill(3);
        g.run();
    }
};

}  // namespace quenbalo::test
