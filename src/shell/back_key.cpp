#include "shell/back_key.hpp"

#include "shell/rooms.hpp"

namespace quenbalo::game {

void back_to_menu(World& world) {
    world.goto_room(room_menu);
}

void BackKey::step() {
    if (!world().back_pressed()) return;
    // A panel over the room takes the key for itself: it closes, the room stays.
    if (world().back_captured()) return;
    if (world().room_name() == kMenuRoomName) {
        world().end_game();
    } else {
        back_to_menu(world());
    }
}

}  // namespace quenbalo::game
