#include "menu/menu_buttons.hpp"

namespace quenbalo::game {

void ClickOnlyButton::create() {
    set_sprite(kind());
    PopIn::create();
}

void ClickOnlyButton::tap(double, double) {
    request_menu_click(world());
}

void BtnExit::create() {
    set_sprite("btn_exit");
    PopIn::create();
}

void BtnExit::tap(double, double) {
    request_menu_click(world());
    world().end_game();
}

}  // namespace quenbalo::game
