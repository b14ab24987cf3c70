/*
 * Derives a day's figures by comparing each step with the one before. begin() takes the starting
 * picture and look() counts the changes against it, then stores the new picture for the next call.
 * So begin() must come first, and look() must run every step or short-lived changes go uncounted.
 */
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

// The glass can exist while hidden, so existence alone does not count as a drink.
bool glass_showing(const World& world) {
    const Entity* glass = world.first("comida0");
    return glass != nullptr && glass->visible;
}

}  // namespace

// Whatever is already there when watching starts goes into the baseline and is not counted as new.
void DayWatch::begin(const World& world) {
    const GameState& g = state_of(world);
    *this = DayWatch{};
    today_.day = g.nivel;
    today_.goal = g.goal_of(g.nivel);
    today_.run_before = g.hscore;
    for (std::size_t t = 0; t < kTables; ++t) {
        note_[t] = world.exists(kNotes[t]);
        taken_[t] = g.mesa[t] != 0;
    }
    for (const Entity* face : world.all("cara_enfadada"))
        last_face_ = std::max(last_face_, face->id());
    glass_ = glass_showing(world);
    stock_ = g.total_comida;
}

bool DayWatch::look(const World& world) {
    const GameState& g = state_of(world);
    for (std::size_t t = 0; t < kTables; ++t) {
        const bool note = world.exists(kNotes[t]);
        // Only the step on which a note appears counts; a note left lying on the table adds
        // nothing more.
        if (note && !note_[t]) {
            ++today_.served;
            answered_[t] = true;
        }
        note_[t] = note;
    }
    for (const Entity* face : world.all("cara_enfadada")) {
        // Ids tell new faces from those already counted, which relies on all() giving them in
        // rising order.
        if (face->id() <= last_face_) continue;
        last_face_ = face->id();
        ++today_.served_wrong;
        // A face carries no table number, so it is matched by place: a customer at x 100 owns the
        // face at x 142, give or take less than 1.
        for (std::size_t t = 0; t < kTables; ++t)
            if (const Entity* c = world.first(kCustomers[t]);
                c != nullptr && std::abs(c->x + kFaceDx - face->x) < 1)
                answered_[t] = true;
    }
    const bool ended = world.exists("level_completed") || world.exists("level_failed");
    // Runs after the notes and faces, so a customer served and gone within the same step is
    // already marked as answered. Once the day has ended, freed tables no longer count as
    // customers lost.
    for (std::size_t t = 0; t < kTables; ++t) {
        const bool taken = g.mesa[t] != 0;
        if (taken && !taken_[t]) answered_[t] = false;
        // A table freed by a customer nobody served: their patience ran out.
        if (!taken && taken_[t] && !answered_[t] && !ended) ++today_.left_unserved;
        taken_[t] = taken;
    }
    const bool glass = glass_showing(world);
    if (glass && !glass_) ++today_.drinks;
    glass_ = glass;
    // Stock only rises mid-day when bought portions arrive.
    const bool shopping = world.exists("cartel_comprar");
    // Portions used up lower the baseline even with the panel closed. A rise from 1 to 3 while it
    // is open adds 2.
    for (int n = 1; n <= kDishes; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (shopping && g.total_comida[i] > stock_[i])
            today_.portions += g.total_comida[i] - stock_[i];
        stock_[i] = g.total_comida[i];
    }
    today_.score = g.score;
    today_.steps = static_cast<int>(world.room_step());
    if (!ended) return false;
    today_.won = world.exists("level_completed");
    return true;
}

}  // namespace quenbalo::game
