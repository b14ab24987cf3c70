#include "shell/back_key.hpp"

#include "shell/rooms.hpp"

namespace quenbalo::game {

void BackKey::step() {
    if (!world().back_pressed()) return;
    if (world().room_name() == kMenuRoomName) {
        world().end_game();
    } else {
        world().goto_room(room_menu);
    }
}

}  // namespace quenbalo::game
