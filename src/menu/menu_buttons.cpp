#include "menu/menu_buttons.hpp"

#include "menu/under_panel.hpp"

namespace quenbalo::game {

void PanelButton::create() {
    // The class is registered under two names, and each is also its sprite's name.
    set_sprite(kind());
    PopIn::create();
}

void PanelButton::tap(double, double) {
    request_menu_click(world());
    if (world().extras()) world().create_extra(panel_, 0, 0);
}

void BtnExit::create() {
    set_sprite("btn_exit");
    PopIn::create();
    panels_.emplace(world());
}

void BtnExit::tap(double, double) {
    request_menu_click(world());
    world().end_game();
}

void BtnExit::draw(Canvas& canvas) {
    if (!panels_ || !panels_->open(world())) draw_self(canvas);
}

}  // namespace quenbalo::game
