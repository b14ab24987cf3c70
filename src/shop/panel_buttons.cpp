/*
 * Settles or drops a pending purchase and previews its cost. Both buttons end by setting the
 * panel's alarm 0, but only OK first copies compra into total_comida and takes importe_comprado
 * from the score. The label shows that same difference without storing it.
 */
#include "shop/panel_buttons.hpp"

#include <string>

#include "shop/restock_table.hpp"

namespace quenbalo::game {
namespace {

void close_panel(const World& world) {
    if (Entity* panel = world.first(kRestockPanel)) panel->set_alarm(0, 1);
}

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
    for (int n = 1; n <= kDishes; ++n) {
        const int stock = s.compra[n];
        // Dishes with nothing pending keep their station, markers and stock. This also keeps 0
        // away from station_frame, which would return 3, past the last frame.
        if (stock <= 0) continue;
        Entity* station = w.first(station_kind(n));
        if (station != nullptr && dish_on_menu(n, s.nivel)) station->visible = true;
        for (Entity* marker : w.all(empty_marker_kind(n)))
            w.destroy(marker->handle());
        // Replaces the stock instead of adding to it: a compra of 3 leaves 3, whatever was there
        // before.
        s.total_comida[n] = stock;
        if (station != nullptr) station->frame = station_frame(stock);
    }
    s.score -= s.importe_comprado;
    close_panel(w);
}

void CloseButton::create() {
    set_sprite(kCloseButton);
    depth = kPanelPartDepth;
}

void CloseButton::tap(double /*x*/, double /*y*/) {
    close_panel(world());
}

void RemainingPointsLabel::create() {
    set_sprite(kRemainingLabel);
    depth = kPanelPartDepth;
}

void RemainingPointsLabel::draw_end(Canvas& canvas) {
    const GameState& s = gs();
    // Worked out afresh at each draw, so a new purchase shows at once: a score of 500 with 120
    // pending reads 380.
    s.fuente2.draw(canvas, x, y, std::to_string(s.score - s.importe_comprado), kWhite, 1);
}

}  // namespace quenbalo::game
