#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `restock_clock`: beyond the rules, while the phone's restock panel covers the
// diner, the day's clock and "The day goes on!" at the panel's foot, so the
// player knows patience still runs down behind it.
class RestockClock final : public GameEntity {
  public:
    void create() override;
    void draw(Canvas& canvas) override;

  private:
    KindId panel_, hand_;
};

}  // namespace quenbalo::game
