#pragma once

#include <optional>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// Where the tag stands: its top centre, in room units.
struct TagPlace {
    double x, y;
};

// `aviso_sin_guardar`: a quiet red tag along the foot of the screen while
// progress is not being kept, over everything the rooms draw. Made at boot with
// the features beyond the rules; it has no shape, so no tap and no player's eye
// meets it.
class NotSavingTag final : public GameEntity {
  public:
    void create() override;
    void draw(Canvas& canvas) override;

    // Where it goes in this moment of play, or nothing while a panel fills the
    // screen and has no room for it (it comes back when the panel goes).
    static std::optional<TagPlace> place(const World& world);
};

}  // namespace quenbalo::game
