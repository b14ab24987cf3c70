#pragma once

#include <array>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// The waitress's three-slot tray: `servido` holds the codes, `servido0`..`servido2`
// show them. Slots are never freed one at a time, so it always fills from slot 0.
bool tray_has_room(const GameState& gs);
// Puts `code` into the first empty slot and shows `item`'s icon there; false if full.
bool load_tray(World& world, int code, int item);
void empty_tray(World& world);

// `servido0`..`servido2`: the icon of one slot; slot 0's places all three beside her.
class TrayIcon final : public GameEntity {
  public:
    explicit TrayIcon(int slot) : slot_(slot) {}
    void create() override;
    void step() override;

  private:
    int slot_;
    KindId her_;
    std::array<KindId, kTraySlots> icons_{};
};

}  // namespace quenbalo::game
