#pragma once

#include <array>

#include "platform/world.hpp"
#include "shell/game_events.hpp"
#include "trophies/play_record.hpp"

namespace quenbalo::game {

// Counts what happens in one day from what the rules announce: serves right and
// wrong, customers who ran out of patience, drinks brewed, portions bought and
// the day's end; and from named state, the best score, and the patience each
// customer had left when served. It changes nothing it reads.
class DayWatch {
  public:
    void begin(const World& world);
    // Once a step, after the step's alarms and taps; true once the day has ended.
    bool look(const World& world);
    const DayFigures& figures() const { return today_; }

  private:
    DayFigures today_;
    EventReader events_;
    bool ended_ = false;
    std::array<int, kTables> patience_{};      // each seat's, as last looked at
    std::array<KindId, kTables> customers_{};  // the seats' customer kinds
};

}  // namespace quenbalo::game
