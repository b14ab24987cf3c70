#pragma once

#include <string_view>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// The menu's pieces pop in one after another, each with a coin sound.
struct PopInDelay {
    std::string_view kind;
    int steps;
};
inline constexpr PopInDelay kPopInDelays[] = {
    {"titulo", 30},          {"btn_exit", 45}, {"btn_achievements", 60},
    {"btn_leaderboard", 75}, {"btn_play", 90},
};

// Hidden at scale 0 (so it takes no taps) until its delay runs out, then springs to
// full size; alarm 0 rings the coin as it appears.
class PopIn : public GameEntity {
  public:
    static constexpr int kSpringSteps = 30;
    void create() override;
    void alarm(int n) override;

  protected:
    int delay() const;
};

// The menu's click lives on the Play button (its alarm 2); every menu button asks it.
void request_menu_click(World& world);

}  // namespace quenbalo::game
