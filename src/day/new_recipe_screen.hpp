#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `init_room_new_recipe`: a second after the screen opens, shows the new dish, or
// on a day without one goes straight on to the diner.
class InitRoomNewRecipe final : public GameEntity {
  public:
    static constexpr int kWait = 60;
    void create() override;
    void alarm(int n) override;
};

// `cartel_new_recipe`: springs open, jingles, lays the dish's card on itself and waits
// for a tap. Its elastic swing dips below full size, and it takes taps only at full size
// or above, so a tap lands only once the panel has settled into its place.
class CartelNewRecipe final : public GameEntity {
  public:
    static constexpr int kOpenSteps = 60;
    static constexpr int kCardAt = 17;
    static constexpr int kCloseSteps = 40;
    static constexpr int kLeaveAfter = 45;
    void create() override;
    void alarm(int n) override;
    void tap(double x, double y) override;
};

// `recipe4` .. `recipe12`: the card of one new dish; it springs in like its panel.
class RecipeCardEntity final : public GameEntity {
  public:
    void create() override;
};

}  // namespace quenbalo::game
