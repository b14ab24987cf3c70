#pragma once

#include <string_view>

#include "platform/world.hpp"

namespace quenbalo::game {

// The rising number any subsystem may show (puntos_subiendo, puntos_subiendo2);
// the kind that draws it lives with the score.
class FloatingPoints {
  public:
    virtual ~FloatingPoints() = default;
    virtual void set_ppp(int value) = 0;
};

// Creates a floating points text of `kind` at (x, y) and hands it its number,
// as a creator does right after creating it.
inline Handle show_floating_points(World& world, std::string_view kind, double x, double y,
                                   int value) {
    const Handle h = world.create(kind, x, y);
    if (auto* text = world.get<FloatingPoints>(h)) text->set_ppp(value);
    return h;
}

}  // namespace quenbalo::game
