#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/world.hpp"
#include "shell/floating_points.hpp"
#include "shell/game_state.hpp"
#include "shell/waitress_trip.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {

// What the stand-ins around the seats saw, in order.
struct SeatLog {
    struct Cue {
        std::int64_t step;
        int cue;
    };
    struct Points {
        std::string kind;
        double x, y;
        int value;
    };
    struct Walk {
        double facing, dest_x, dest_y, steps;
    };
    std::vector<Cue> cues;
    std::vector<Points> points;
    std::vector<Walk> walks;
    int stands = 0;

    bool cue_at(int cue, std::int64_t step) const {
        for (const Cue& c : cues)
            if (c.cue == cue && c.step == step) return true;
        return false;
    }
    int cue_count(int cue) const {
        int n = 0;
        for (const Cue& c : cues)
            n += c.cue == cue ? 1 : 0;
        return n;
    }
};

// The sound entity as the seats reach it: records which cue fired when.
struct CueRecorder : Entity {
    explicit CueRecorder(SeatLog& log) : log_(log) {}
    void alarm(int n) override { log_.cues.push_back({world().now(), n}); }
    SeatLog& log_;
};

// The waitress reduced to what a target asks of her; she stays put.
struct StillWaitress : Entity, game::Waitress {
    explicit StillWaitress(SeatLog& log) : log_(log) {}
    void create() override { set_sprite("camarera_parada"); }
    void walk(std::string_view, double facing, double dx, double dy, double steps) override {
        log_.walks.push_back({facing, dx, dy, steps});
    }
    void stand() override { ++log_.stands; }
    SeatLog& log_;
};

// Floating points that remember their number; the second kind lives 30 steps.
struct PointsRecorder : Entity, game::FloatingPoints {
    explicit PointsRecorder(SeatLog& log) : log_(log) {}
    void create() override {
        if (kind() == "puntos_subiendo2") set_alarm(0, 30);
    }
    void alarm(int) override { world().destroy(handle()); }
    void set_ppp(int value) override { log_.points.push_back({kind(), x, y, value}); }
    SeatLog& log_;
};

// The diner with the seats' neighbours replaced by recorders, the opening banner
// gone and the day's start values set, on day `nivel`.
class SeatWorld : public GameWorld {
  public:
    explicit SeatWorld(int nivel = 1) : GameWorld(2) {
        kinds.replace("sound", [this] { return std::make_unique<CueRecorder>(log); });
        kinds.replace("camarera", [this] { return std::make_unique<StillWaitress>(log); });
        for (const char* k : {"puntos_subiendo", "puntos_subiendo2"})
            kinds.replace(k, [this] { return std::make_unique<PointsRecorder>(log); });
        kinds.replace("level_failed", [] { return std::make_unique<Entity>(); });
        kinds.replace("level_completed", [] { return std::make_unique<Entity>(); });
        // The score label stays where it is but leaves nuevos_puntos where the seats put it.
        kinds.replace("label_score", [] { return std::make_unique<Entity>(); });
        replace("sound");
        replace("camarera");
        replace("label_score");
        // The day around the seats stands still: no banners, no scheduler.
        for (const char* still : {"cartel_day", "init_level"})
            if (Entity* e = world->first(still)) world->destroy(e->handle());

        game::GameState& g = state();
        g.nivel = nivel;
        g.score = 0;
        g.clientes_sentados = 0;
        g.nuevos_puntos = 0;
        g.mesa.fill(0);
        g.totalmonedas.fill(0);
        g.servido.fill(game::kEmptySlot);
        for (auto& p : g.pedido)
            p.fill(game::kNoOrder);
        for (auto& p : g.pe)
            p.fill(game::kNoOrder);
        g.coca.fill(0);
        g.ultimo_objeto = {};
    }

    Entity* get(const std::string& kind) const { return world->first(kind); }
    static std::string cliente(int n) { return "cliente" + std::to_string(n); }

    // The scheduler's wake-up, as if set during the last step: the customer has
    // arrived once this returns.
    void seat(int n) {
        state().mesa[static_cast<std::size_t>(n)] = 1;
        get(cliente(n))->set_alarm(1, 1);
        run(2);
    }
    // Seats a customer and runs until its order is up.
    void seat_with_order(int n) {
        seat(n);
        const std::string bubble = "bocadillo" + std::to_string(n);
        run_until([&] { return get(bubble)->visible; }, 200);
    }
    void load_tray_with_order(int n) {
        const auto& codes = state().pe[static_cast<std::size_t>(n)];
        state().servido = {codes[2], codes[0], codes[1]};  // slot order does not matter
    }
    // Taps the centre of an entity's shape, handled in the next step.
    void tap(const std::string& kind) {
        const auto box = get(kind)->bbox();
        ASSERT_TRUE(box.has_value()) << kind;
        world->queue_tap(box->centre_x(), box->centre_y());
        run();
    }
    // Runs until the pending arrival at `kind` has come.
    void run_to_arrival(const std::string& kind) {
        run_until([&] { return get(kind)->alarm_value(0) == -1; }, 400);
    }
    int seated_customers() const {
        int n = 0;
        for (int t = 0; t < game::kTables; ++t) {
            nlohmann::json f;
            get(cliente(t))->dump_fields(f);
            n += f["sentado"].get<bool>() ? 1 : 0;
        }
        return n;
    }
    int taken_tables() {
        int n = 0;
        for (const int m : state().mesa)
            n += m;
        return n;
    }

    SeatLog log;

  private:
    void replace(const char* kind) {
        Entity* old = world->first(kind);
        const double x = old != nullptr ? old->x : 0, y = old != nullptr ? old->y : 0;
        if (old != nullptr) world->destroy(old->handle());
        world->create(kind, x, y);
    }
};

}  // namespace quenbalo::test
