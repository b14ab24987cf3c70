#include "shell/back_key.hpp"

#include "shell/rooms.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::game {

void back_to_menu(World& world) {
    world.goto_room(room_menu);
}

void BackKey::step() {
    if (!world().back_pressed()) return;
    if (world().room_name() == kMenuRoomName) {
        // A panel over the menu takes the key for itself: it closes, the menu stays.
        if (menu_panel_open(world())) return;
        world().end_game();
    } else {
        back_to_menu(world());
    }
}

}  // namespace quenbalo::game
