#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cantidad_comida`: a buy button's badge; its frame is the pending stock, set by
// the button.
class QuantityBadge final : public GameEntity {
  public:
    void create() override;
};

}  // namespace quenbalo::game
