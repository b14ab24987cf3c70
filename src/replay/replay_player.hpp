#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/world.hpp"
#include "replay/replay.hpp"

namespace quenbalo::replay {

// Plays a recorded day into a world that has just started: lets its first
// room start the run's services, goes to the day's room, sets the state the
// day began from and hands the world each input at the room step it came in.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(const Replay& replay) : replay_(replay) {}

    // Before each step of the world.
    void feed(World& world);
    // After each step: true once the day's room is left or has run its steps.
    bool over(const World& world);
    bool in_day() const { return phase_ == Phase::Day; }
    std::int64_t day_steps() const { return ran_; }  // of the day's room so far
    const Replay& replay() const { return replay_; }

    // Steps of the first room before the day: its services settle (the ad
    // service's start is answered) as they had by the time the day was played.
    static constexpr std::int64_t kLeadSteps = 30;

  private:
    enum class Phase { Lead, Day, Over };
    const Replay& replay_;
    Phase phase_ = Phase::Lead;
    std::size_t next_ = 0;
    std::int64_t ran_ = 0;
};

}  // namespace quenbalo::replay
