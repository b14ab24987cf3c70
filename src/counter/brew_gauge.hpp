#pragma once

#include <cstdint>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `brew_gauge`: the drink machine's progress in the slot of its front, filled by
// the machine's own ticks; full and the waiting drink glowing and bouncing the
// moment it shows. A tap on the empty pick-up makes the gauge pulse: not yet.
class BrewGauge final : public GameEntity {
  public:
    static constexpr int kLevels = 24;  // the gauge picture's frames past empty
    static constexpr int kPulseSteps = 24;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    // The gauge's frame for a machine that has ticked `ticks` times.
    static int level(int ticks, bool drink_waiting);

  private:
    KindId pickup_, machine_;
    std::int64_t taps_ = 0;
    int pulse_ = 0;
    int ready_for_ = 0;  // steps the drink has been waiting
    int age_ = 0;
};

}  // namespace quenbalo::game
