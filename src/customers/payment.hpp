#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// dinero0 .. 4: the note a correct serve leaves; a tap shows its worth and throws
// the seat's chain of six coins.
class MoneyNote final : public GameEntity {
  public:
    explicit MoneyNote(int seat) : seat_(seat) {}
    void create() override;
    void tap(double px, double py) override;

  private:
    int seat_;
};

// monedas0 .. 4: one coin of a chain; it pays its share when it reaches the bottom.
class Coin final : public GameEntity {
  public:
    explicit Coin(int seat) : seat_(seat) {}
    void create() override;
    void alarm(int n) override;
    void step() override;

  private:
    int seat_;
};

inline constexpr int kNoteWorth = 150, kNoteWorthWithDrink = 210;
inline constexpr int kCoinShare = 25, kCoinDrinkExtra = 10;
inline constexpr int kCoinsPerNote = 6;

}  // namespace quenbalo::game
