#pragma once

#include <optional>

#include "menu/pop_in.hpp"
#include "menu/under_panel.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

// `btn_achievements`, `btn_leaderboard`: they click, and with the features beyond
// the rules on they open the trophy or best-runs panel.
class PanelButton final : public PopIn {
  public:
    explicit PanelButton(std::string_view panel) : panel_(panel) {}
    void create() override;
    void tap(double x, double y) override;

  private:
    std::string_view panel_;
};

// `btn_exit`: clicks and closes the game.
class BtnExit final : public PopIn {
  public:
    void create() override;
    void tap(double x, double y) override;
    void draw(Canvas& canvas) override;

  private:
    std::optional<MenuPanels> panels_;
};

}  // namespace quenbalo::game
