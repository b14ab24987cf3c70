#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `comprar_comida1` .. `comprar_comida12`: adds one pending portion of its dish per
// tap, up to a full stock, and shows the pending stock on its quantity badge.
class BuyButton final : public GameEntity {
  public:
    explicit BuyButton(int dish) : dish_(dish) {}
    void create() override;
    void tap(double x, double y) override;
    void dump_fields(nlohmann::json& out) const override { out["dish"] = dish_; }

  private:
    int dish_;
};

}  // namespace quenbalo::game
