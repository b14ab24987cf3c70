#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// bocadillo0 .. 4: the order bubble; a tap on it serves its customer.
class OrderBubble final : public GameEntity {
  public:
    explicit OrderBubble(int seat) : seat_(seat) {}
    void create() override;
    void tap(double px, double py) override;

  private:
    int seat_;
};

// barra0 .. 4: the patience bar, played once: it holds its last frame rather than
// wrapping round to a full bar in the customer's final step.
class PatienceBar final : public GameEntity {
  public:
    void create() override;
    void step() override;
};

// p01 .. p43: one item picture of an order; the frame is the item index.
class OrderIcon final : public GameEntity {
  public:
    void create() override;
};

// cara_enfadada: rises, grows and firms up over a wrongly served customer, then goes.
class AngryFace final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
