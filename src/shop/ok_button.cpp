#include "shop/ok_button.hpp"

#include "shell/game_events.hpp"
#include "shop/restock_table.hpp"

namespace quenbalo::game {
namespace {

// Frame 0, 1, 2 shows 3, 2, 1 portions.
int station_frame(int stock) {
    return kFullStock - stock;
}

}  // namespace

void OkButton::create() {
    set_sprite(kOkButton);
    depth = kPanelPartDepth;
}

void OkButton::tap(double /*x*/, double /*y*/) {
    // Two fingers on OK in one step would otherwise pay twice for the same portions.
    if (applied_) return;
    applied_ = true;
    World& w = world();
    GameState& s = gs();
    PortionsBought bought;
    bought.cost = s.importe_comprado;
    for (int n = 1; n <= kDishes; ++n) {
        const int stock = s.compra[n];
        if (stock <= 0) continue;
        if (const int more = stock - s.total_comida[n]; more > 0) {
            bought.portions[n] = more;
            bought.total += more;
        }
        Entity* station = w.first(station_kind(n));
        if (station != nullptr && on_menu(n, s.nivel)) station->visible = true;
        for (Entity* marker : w.all(empty_marker_kind(n)))
            w.destroy(marker->handle());
        s.total_comida[n] = stock;
        if (station != nullptr) station->frame = station_frame(stock);
    }
    s.score -= s.importe_comprado;
    if (bought.total > 0) announce(w, bought);
    close_restock_panel(w);
}

}  // namespace quenbalo::game
