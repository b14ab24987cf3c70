#pragma once

#include <string>

#include "shell/floating_points.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `puntos_subiendo`, `puntos_subiendo2`: a signed number that rises for 30 steps,
// fading over the last ten. It never touches the score.
class FloatingText final : public GameEntity, public FloatingPoints {
  public:
    static constexpr int kLifeSteps = 30;
    static constexpr int kOpaqueSteps = 19;

    void set_ppp(int value) override { ppp = value; }
    void create() override;
    void step() override;
    void alarm(int n) override;
    void draw(Canvas&) override {}
    void draw_end(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    double lift() const;  // drawn this much higher, clear of earlier texts
    int ppp = 0;
    double alfa = 1;
    int counter = 0;
};

// How a floating number reads: gains carry a plus sign.
std::string floating_text(int value);

}  // namespace quenbalo::game
