#pragma once

#include <memory>

#include "platform/path.hpp"
#include "shell/breathing.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cartel_game_completed`: after a beat of silence it springs in, the long applause
// starts, and then it breathes twice as eagerly as the menu's title.
class CartelGameCompleted final : public GameEntity {
  public:
    static constexpr int kPopDelay = 90;
    static constexpr int kPopSteps = 30;
    static constexpr int kApplauseAt = 105;
    static constexpr int kBreathFrom = 150;
    static constexpr double kRamp = 0.0002;
    void create() override;
    void alarm(int n) override;
    void step() override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    Breathing breath_;
    bool bucle_ = false;
};

// `final_chica_saltando`: the waitress jumping for joy; a tap on her ends the party
// and goes back to the menu behind the cover.
class FinalChicaSaltando final : public GameEntity {
  public:
    static constexpr double kJumpSpeed = 0.25;  // frames a step
    void create() override;
    void alarm(int n) override;
    void tap(double x, double y) override;
};

// `billete_claro`: a banknote that waits above the top edge, then flutters down
// through the room and starts again from the top, over and over.
class BilleteClaro final : public GameEntity {
  public:
    static constexpr double kStartY = -100;
    static constexpr int kLatestStart = 420;
    static constexpr double kSlowest = 2, kFastest = 5;  // units a step
    void create() override;
    void alarm(int n) override;
    void step() override;
    // The flutter, relative to the start point: a sway from side to side as it falls
    // past the bottom edge.
    static std::shared_ptr<const Path> flutter();

  private:
    double last_x_ = 0;  // to lean into each sway
};

// `btn_menu2`: straight back to the menu.
class BtnMenu2 final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
};

}  // namespace quenbalo::game
