#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `fade_in`: slides down over the room in 30 steps; its alarm 0 changes room.
class ScreenCover final : public GameEntity {
  public:
    static constexpr int kSlideSteps = 30;
    static constexpr int kChangeSteps = 80;
    void create() override;
    void alarm(int n) override;
};

// `fade_out`: a room that reveals itself starts under this and slides it away.
class ScreenUncover final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
};

// The covered room change: a new cover slides in and every cover's countdown
// restarts, so the change comes 80 steps after the latest call, to its room.
void ir_a_room(World& world, int room);

}  // namespace quenbalo::game
