#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cerrar_cartel_comprar`: closes the panel; nothing is applied or paid.
class CloseButton final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
};

}  // namespace quenbalo::game
