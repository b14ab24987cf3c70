#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `maquina_bebidas`: one tap brews one drink, 170 ticks two steps apart, shaking and
// humming; then the pick-up shows it. Taps wait while a drink is waiting.
class DrinkMachine final : public GameEntity {
  public:
    static constexpr int kTicks = 170;
    static constexpr int kTickSteps = 2;
    static constexpr double kSpotDx = 75, kSpotDy = 50;
    // Her arrival stands her up only inside this window around her spot.
    static constexpr double kStandAfter = 116, kStandBefore = 130;

    void create() override;
    void tap(double x, double y) override;
    void alarm(int n) override;
    void dump_fields(nlohmann::json& out) const override;
    // How far the drink being brewed has come, in ticks (0: none brewing).
    int ticks() const { return contador; }
    // Brewing, or sent for and brewing once she would be there.
    bool brewing() const { return alarm_value(1) > 0; }

  private:
    void arrive();
    void tick();

    double origx = 0, origy = 0;
    int contador = 0;
};

}  // namespace quenbalo::game
