#pragma once

#include "menu/pop_in.hpp"

namespace quenbalo::game {

// `btn_play`: silences whatever the last screen left playing, starts the menu tune,
// asks for a store rating on the sixth launch, and takes the player to the diner.
// Its alarm 2 is the menu's click.
class BtnPlay final : public PopIn {
  public:
    static constexpr int kTuneFrom = 120;
    static constexpr int kRatingLaunch = 6;
    void create() override;
    void alarm(int n) override;
    void tap(double x, double y) override;

  private:
    void ask_for_rating();
};

}  // namespace quenbalo::game
