#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `telefono`: a tap opens the restock panel and rings on the next step (alarm 0).
// The day-opening banners do not block it; the panels of the shop and the day's end do.
class Telefono final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
