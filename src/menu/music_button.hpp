#pragma once

#include <optional>

#include "menu/under_panel.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `btn_musica`: switches all sound on and off for the whole game and stores the
// choice; it trembles while sound is on.
class MusicButton final : public GameEntity {
  public:
    void create() override;
    void step() override;
    void tap(double px, double py) override;
    void draw(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    void show(bool on);

    int act = 0;
    int sig = 1;
    int sonando = 0;
    std::optional<MenuPanels> panels_;
};

}  // namespace quenbalo::game
