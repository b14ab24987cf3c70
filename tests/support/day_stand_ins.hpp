#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/floating_points.hpp"
#include "shell/game_entity.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {

// Small kinds that take the place of kinds other subsystems build, registered only
// where the game has none of that name yet, so that a test sees the real kind when it exists.

// A kind that is only there to exist.
struct Bare final : game::GameEntity {};

// A rising number that records what it was asked to show.
struct FloatingText final : game::GameEntity, game::FloatingPoints {
    int ppp = 0;
    void set_ppp(int value) override { ppp = value; }
    void dump_fields(nlohmann::json& out) const override { out["ppp"] = ppp; }
};

// A day-end panel as an open restock panel sees it: a 15-step fade, then its alarm 0.
struct DayEndPanel final : game::GameEntity {
    void create() override {
        if (Entity* shop = world().first("cartel_comprar")) {
            shop->tween_fade(1, 0, 15, tween::Curve::Linear);
            shop->set_alarm(0, 15);
        }
    }
};

template <class T>
void add_if_missing(KindRegistry& kinds, const std::string& name) {
    if (!kinds.contains(name)) kinds.add_kind<T>(name);
}

inline void add_day_stand_ins(KindRegistry& kinds) {
    add_if_missing<FloatingText>(kinds, "puntos_subiendo");
    add_if_missing<DayEndPanel>(kinds, "level_failed");
    add_if_missing<DayEndPanel>(kinds, "level_completed");
    for (const char* kind : {"lets_go", "dinero0", "dinero1", "dinero2", "dinero3", "dinero4"})
        add_if_missing<Bare>(kinds, kind);
    for (int n = 1; n <= game::kDishes; ++n)
        add_if_missing<Bare>(kinds, "comida" + std::to_string(n) + "_parpa");
}

// The value a floating text shows, whichever kind drew it.
inline int shown_value(const Entity& text) {
    nlohmann::json fields;
    text.dump_fields(fields);
    return fields.value("ppp", 0);
}

// Queues a tap at the centre of the first `kind`'s shape, as `STEP tap KIND` does.
inline void queue_tap_on(World& world, std::string_view kind) {
    const Entity* e = world.first(kind);
    if (e == nullptr) {
        ADD_FAILURE() << "no " << kind << " to tap";
        return;
    }
    const auto box = e->bbox();
    world.queue_tap(box ? box->centre_x() : e->x, box ? box->centre_y() : e->y);
}

// The names of the sounds the trace shows played, from trace text offset `from`.
inline std::vector<std::string> sounds_played(const std::string& trace, std::size_t from = 0) {
    std::vector<std::string> names;
    std::istringstream lines(trace.substr(from));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["event"] == "sound" && j["action"] != "stop") names.push_back(j["name"]);
    }
    return names;
}

}  // namespace quenbalo::test
