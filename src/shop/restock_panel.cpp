#include "shop/restock_panel.hpp"

#include "shop/restock_table.hpp"

namespace quenbalo::game {

void RestockPanel::create() {
    set_sprite(kRestockPanel);
    depth = kPanelDepth;
    // Pending stock starts as a copy of the real stock and the cost at 0, so purchases left over
    // from a panel closed without paying are dropped here.
    GameState& s = gs();
    s.importe_comprado = 0;
    for (int n = 1; n <= kDishes; ++n)
        s.compra[n] = s.total_comida[n];
    tween_scale(0, 1, 20, tween::Curve::ElasticOut);
    // The buttons come at step 10 of the 20-step pop, while the panel is still springing.
    set_alarm(2, kFillSteps);
}

void RestockPanel::alarm(int n) {
    switch (n) {
        case 0:
            close();
            break;
        case 1:
            purchase_feedback();
            break;
        case 2:
            fill();
            break;
        default:
            break;
    }
}

void RestockPanel::fill() {
    world().create(kCloseButton, 837, 31);
    world().create(kOkButton, 816, 421);
    world().create(kRemainingLabel, 155, 422);
    for (int n = 1; n <= kDishes; ++n) {
        const BuyDish& d = buy_dish(n);
        if (on_menu(n, gs().nivel)) world().create(buy_button_kind(n), d.x, d.y);
    }
}

void RestockPanel::purchase_feedback() {
    play("cling_money");
    const auto& colours = gs().colores;
    const int pick = world().random().range(0, static_cast<int>(colours.size()) - 1);
    const Point at = world().pointer();
    world().particles().burst(ParticleKind::Ring, at.x, at.y, ParticleSize::Large,
                              colours[static_cast<std::size_t>(pick)]);
}

void RestockPanel::close() {
    World& w = world();
    for (const char* kind : {kRemainingLabel, kCloseButton, kOkButton})
        for (Entity* e : w.all(kind))
            w.destroy(e->handle());
    for (int n = 1; n <= kDishes; ++n)
        for (Entity* e : w.all(buy_button_kind(n)))
            w.destroy(e->handle());
    // Badges are reached by handle, not by kind. Each handle is cleared once used, so the shared
    // state keeps none to a destroyed badge.
    for (Handle& badge : gs().cantidad) {
        if (badge.is_none()) continue;
        w.destroy(badge);
        badge = {};
    }
    w.destroy(handle());
}

}  // namespace quenbalo::game
