#pragma once

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/entity.hpp"

namespace quenbalo::game {

// The slow swell of a title or a panel: the height swings by a tenth, the width by a
// sixteenth a quarter breath ahead, while the speed ramps up to its cruising rate.
// The phases wrap at 360 (radians, not a turn) back to 1: the look the game has always had.
struct Breathing {
    static constexpr double kTopSpeed = 0.04;
    static constexpr double kWrap = 360;

    double dir_alto = 0;
    double dir_ancho = 0;
    double vel = 0;

    void step(Entity& e, double ramp) {
        // Held at the top speed exactly: summing the ramp in floating point would overshoot it.
        if (vel < kTopSpeed) vel = std::min(vel + ramp, kTopSpeed);
        e.yscale = 1 + std::sin(dir_alto) / 10;
        dir_alto = advance(dir_alto);
        e.xscale = 1 + std::cos(dir_ancho) / 16;
        dir_ancho = advance(dir_ancho);
    }

    void dump(nlohmann::json& out) const {
        out["dir_alto"] = dir_alto;
        out["dir_ancho"] = dir_ancho;
        out["vel"] = vel;
    }

  private:
    double advance(double phase) const {
        phase += vel;
        return phase > kWrap ? 1 : phase;
    }
};

}  // namespace quenbalo::game
