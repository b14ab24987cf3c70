#pragma once

#include "menu/pop_in.hpp"

namespace quenbalo::game {

// `btn_achievements`, `btn_leaderboard`: for now they only click.
class ClickOnlyButton final : public PopIn {
  public:
    void create() override;
    void tap(double x, double y) override;
};

// `btn_exit`: clicks and closes the game.
class BtnExit final : public PopIn {
  public:
    void create() override;
    void tap(double x, double y) override;
};

}  // namespace quenbalo::game
