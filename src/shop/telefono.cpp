/*
 * Opens the restock panel from the phone, unless the room or another panel rules it out.
 */
#include "shop/telefono.hpp"

#include "shell/rooms.hpp"
#include "shop/restock_table.hpp"

namespace quenbalo::game {

void Telefono::create() {
    set_sprite("telefono");
    depth = -10;
}

void Telefono::tap(double /*x*/, double /*y*/) {
    if (world().room_name() == kNewRecipeRoomName) return;
    // A second restock panel would reset the pending stock and cost in its create().
    if (world().exists(kRestockPanel) || world().exists("level_failed") ||
        world().exists("level_completed"))
        return;
    set_alarm(0, 1);
    world().create(kRestockPanel, 427, 240);
}

void Telefono::alarm(int n) {
    if (n == 0) play("riiiiing");
}

}  // namespace quenbalo::game
