#pragma once

#include "platform/colour.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `fondo_juego`: the diner behind everything; it hears every tap of the day and
// answers with a sparkle and a click.
class Backdrop final : public GameEntity {
  public:
    void create() override;
    void tap(double px, double py) override;
    void alarm(int n) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    Colour color = 0;
};

// The backdrop's frame on `day`.
int backdrop_frame(int day);

}  // namespace quenbalo::game
