#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `sound`: plays cue N when its alarm N fires; the one place that knows which day
// plays which tune.
class SoundCues final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;

  private:
    void start_day_tune();
    void coin_landing();
};

// The tune of `day`, or nullptr for a day outside the run.
const char* day_tune(int day);

}  // namespace quenbalo::game
