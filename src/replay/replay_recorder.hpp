#pragma once

#include <filesystem>
#include <optional>

#include "platform/world.hpp"
#include "replay/replay.hpp"

namespace quenbalo::replay {

// Records each day as it is played, from its room's first step to the room
// being left: where it started from, every input the room took, what it came to.
class ReplayRecorder {
  public:
    explicit ReplayRecorder(std::filesystem::path save_file) : save_file_(std::move(save_file)) {}

    // Before each step: a day that starts in it is recorded from here.
    void before_step(const World& world);
    // Each input as the world takes it.
    void take(const World& world, const World::InputTaken& input);
    // After each step: the day, once its room has been left.
    std::optional<Replay> after_step(const World& world);
    // The day being played, ended where it stands (the game is closed mid-day).
    std::optional<Replay> cut_short(const World& world);

  private:
    std::optional<Replay> finish(const World& world);

    std::filesystem::path save_file_;
    std::optional<Replay> day_;
};

}  // namespace quenbalo::replay
