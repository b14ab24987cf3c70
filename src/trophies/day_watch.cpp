#include "trophies/day_watch.hpp"

#include <cmath>
#include <string>

namespace quenbalo::game {
namespace {

constexpr std::array<const char*, kTables> kNotes{"dinero0", "dinero1", "dinero2", "dinero3",
                                                  "dinero4"};
constexpr std::array<const char*, kTables> kCustomers{"cliente0", "cliente1", "cliente2",
                                                      "cliente3", "cliente4"};
constexpr double kFaceDx = 42;  // a wrong serve's angry face shows this far right of the customer

const GameState& state_of(const World& world) {
    return world.state<GameState>();
}

bool glass_showing(const World& world, KindId glass_kind) {
    const Entity* glass = world.first(glass_kind);
    return glass != nullptr && glass->visible;
}

}  // namespace

void DayWatch::begin(const World& world) {
    const GameState& g = state_of(world);
    *this = DayWatch{};
    for (std::size_t t = 0; t < kTables; ++t) {
        kinds_.notes[t] = world.kind_id(kNotes[t]);
        kinds_.customers[t] = world.kind_id(kCustomers[t]);
    }
    kinds_.faces = world.kind_id("cara_enfadada");
    kinds_.glass = world.kind_id("comida0");
    kinds_.completed = world.kind_id("level_completed");
    kinds_.failed = world.kind_id("level_failed");
    kinds_.shopping = world.kind_id("cartel_comprar");
    today_.day = g.nivel;
    today_.goal = g.goal_of(g.nivel);
    today_.run_before = g.hscore;
    for (std::size_t t = 0; t < kTables; ++t) {
        note_[t] = world.exists(kinds_.notes[t]);
        taken_[t] = g.mesa[t] != 0;
    }
    for (const Entity* face : world.all(kinds_.faces))
        last_face_ = std::max(last_face_, face->id());
    glass_ = glass_showing(world, kinds_.glass);
    stock_ = g.total_comida;
}

bool DayWatch::look(const World& world) {
    const GameState& g = state_of(world);
    for (std::size_t t = 0; t < kTables; ++t) {
        const bool note = world.exists(kinds_.notes[t]);
        if (note && !note_[t]) {
            ++today_.served;
            answered_[t] = true;
        }
        note_[t] = note;
    }
    for (const Entity* face : world.all(kinds_.faces)) {
        if (face->id() <= last_face_) continue;
        last_face_ = face->id();
        ++today_.served_wrong;
        for (std::size_t t = 0; t < kTables; ++t)
            if (const Entity* c = world.first(kinds_.customers[t]);
                c != nullptr && std::abs(c->x + kFaceDx - face->x) < 1)
                answered_[t] = true;
    }
    const bool ended = world.exists(kinds_.completed) || world.exists(kinds_.failed);
    for (std::size_t t = 0; t < kTables; ++t) {
        const bool taken = g.mesa[t] != 0;
        if (taken && !taken_[t]) answered_[t] = false;
        // A table freed by a customer nobody served: their patience ran out.
        if (!taken && taken_[t] && !answered_[t] && !ended) ++today_.left_unserved;
        taken_[t] = taken;
    }
    const bool glass = glass_showing(world, kinds_.glass);
    if (glass && !glass_) ++today_.drinks;
    glass_ = glass;
    // Stock only rises mid-day when bought portions arrive.
    const bool shopping = world.exists(kinds_.shopping);
    for (int n = 1; n <= kDishes; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (shopping && g.total_comida[i] > stock_[i])
            today_.portions += g.total_comida[i] - stock_[i];
        stock_[i] = g.total_comida[i];
    }
    today_.score = g.score;
    today_.steps = static_cast<int>(world.room_step());
    if (!ended) return false;
    today_.won = world.exists(kinds_.completed);
    return true;
}

}  // namespace quenbalo::game
