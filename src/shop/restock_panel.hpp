#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cartel_comprar`: the restock panel. It pops in, gets its buttons 10 steps later
// (alarm 2), answers each purchase with a cling and a ring burst (alarm 1), and
// closes with everything it made on alarm 0 (OK, close, or a day-end panel).
// Purchases stay pending in compra1..12 and importe_comprado until OK.
class RestockPanel final : public GameEntity {
  public:
    static constexpr int kFillSteps = 10;
    void create() override;
    void alarm(int n) override;

  private:
    void fill();
    void purchase_feedback();
    void close();
};

}  // namespace quenbalo::game
