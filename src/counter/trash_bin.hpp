#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `basura`: the one way to undo a wrong load; her arrival throws the whole tray away.
class TrashBin final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
