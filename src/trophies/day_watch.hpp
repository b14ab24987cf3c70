#pragma once

#include <array>
#include <cstdint>

#include "platform/world.hpp"
#include "shell/game_state.hpp"
#include "trophies/play_record.hpp"

namespace quenbalo::game {

// Counts what happens in one day from what can be seen of the game each step:
// money notes appearing, angry faces, tables freed, the drink glass showing,
// stock rising while the phone panel is open. It changes nothing it looks at.
class DayWatch {
  public:
    void begin(const World& world);
    // Once a step, after the step's alarms and taps; true once the day has ended.
    bool look(const World& world);
    const DayFigures& figures() const { return today_; }

  private:
    // The kinds looked at every step, numbered once a day.
    struct Kinds {
        std::array<KindId, kTables> notes, customers;
        KindId faces, glass, completed, failed, shopping;
    };
    Kinds kinds_;
    DayFigures today_;
    std::array<bool, kTables> note_{};
    std::array<bool, kTables> taken_{};
    std::array<bool, kTables> answered_{};  // served, right or wrong, since sitting down
    std::int64_t last_face_ = 0;
    bool glass_ = false;
    std::array<int, kDishes + 1> stock_{};
};

}  // namespace quenbalo::game
