/*
 * A tap only asks for the panel to close; this handler changes no stock or score.
 */
#include "shop/close_button.hpp"

#include "shop/restock_table.hpp"

namespace quenbalo::game {

void CloseButton::create() {
    set_sprite(kCloseButton);
    depth = kPanelPartDepth;
}

void CloseButton::tap(double /*x*/, double /*y*/) {
    close_restock_panel(world());
}

}  // namespace quenbalo::game
