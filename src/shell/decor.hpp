#pragma once

#include <string>

#include "platform/kind_registry.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// A picture with no behaviour: backdrops and furniture, and the stand-in for any
// kind whose behaviour is not built yet, so every room shows its full composition.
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
