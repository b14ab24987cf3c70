#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <variant>

#include "platform/world.hpp"
#include "shell/game_state.hpp"
#include "shell/items.hpp"

namespace quenbalo::game {

// What the rules announce as it happens. None of it is a trace event of the
// rules: the features beyond them and the self-playing player read along.
struct ServedRight {
    int seat;
    Items dishes;  // what she was served
    int money;     // what the note she leaves is worth
};
struct ServedWrong {
    int seat;
    Items missing;  // of her order, not on the tray
    Items extra;    // on the tray, not in her order
};
struct LeftUnserved {
    int seat;
    int patience;       // the steps she was ready to wait
    int patience_left;  // when she got up (0: it ran out)
};
struct DrinkReady {};
struct PortionsBought {
    std::array<int, kDishes + 1> portions{};  // per dish; index 0 unused
    int total = 0;
    int cost = 0;
};
struct GoalReached {
    int day;
    int score;
    int goal;
};
struct DayEnded {
    int day;  // the day that was played
    bool completed;
    int score;
    int goal;
};
using GameEvent = std::variant<ServedRight, ServedWrong, LeftUnserved, DrinkReady, PortionsBought,
                               GoalReached, DayEnded>;

inline void announce(World& world, const GameEvent& event) {
    world.announcements().post(event);
}

// Reads along from where it started: each event once, in the order announced.
class EventReader {
  public:
    void start(const World& world) { cursor_ = world.announcements().next(); }
    template <class F>
    void read(const World& world, F&& f) {
        world.announcements().read(cursor_, [&](const std::any& entry) {
            if (const auto* e = std::any_cast<GameEvent>(&entry)) f(*e);
        });
    }

  private:
    std::uint64_t cursor_ = 0;
};

// For std::visit over a GameEvent with one lambda per kind of event.
template <class... F>
struct Each : F... {
    using F::operator()...;
};
template <class... F>
Each(F...) -> Each<F...>;

}  // namespace quenbalo::game
