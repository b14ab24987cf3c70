#include "shop/buy_button.hpp"

#include "shell/floating_points.hpp"
#include "shop/restock_table.hpp"

namespace quenbalo::game {

void BuyButton::create() {
    set_sprite(buy_button_kind(dish_));
    depth = kPanelPartDepth;
    const Handle badge = world().create(kQuantityBadge, x + 40, y + 35);
    gs().cantidad[dish_] = badge;
    if (Entity* b = world().get(badge)) {
        b->image_speed = 0;
        b->frame = gs().compra[dish_];
    }
}

void BuyButton::tap(double /*x*/, double /*y*/) {
    GameState& s = gs();
    if (!on_menu(dish_, s.nivel)) return;
    if (s.compra[dish_] >= kFullStock) return;
    const int price = menu_item(dish_).price;
    if (Entity* panel = world().first(kRestockPanel)) panel->set_alarm(1, 1);
    ++s.compra[dish_];
    s.importe_comprado += price;
    tween_scale(1.15, 1, 1, tween::Curve::Linear);
    show_floating_points(world(), "puntos_subiendo", x + 10, y - 25, -price);
    if (Entity* b = world().get(s.cantidad[dish_])) b->frame = s.compra[dish_];
}

}  // namespace quenbalo::game
