#pragma once

#include <string>

#include "platform/kind_registry.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// A picture with no behaviour: the backdrops and the furniture.
struct DecorLook {
    const char* kind;
    const char* sprite;  // nullptr: draws nothing
    int depth;
    bool visible;
    double image_speed;
};

class Decor final : public GameEntity {
  public:
    explicit Decor(const DecorLook& look) : look_(look) {}
    void create() override;

  private:
    DecorLook look_;
};

void register_decor(KindRegistry& kinds);

}  // namespace quenbalo::game
