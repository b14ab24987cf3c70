#include "counter/tray.hpp"

#include <array>
#include <string>

#include "counter/waitress.hpp"
#include "platform/kind_cast.hpp"

namespace quenbalo::game {
namespace {

std::string icon_kind(int slot) {
    return "servido" + std::to_string(slot);
}

// Where the icons sit around her, by how she is drawn: slot 0 always farthest out.
struct IconRow {
    std::array<double, kTraySlots> dx;
    double dy;
};
constexpr IconRow kStandingRow{{-100, -83, -66}, -44};
constexpr IconRow kFacingLeftRow{{-100, -83, -66}, -45};
constexpr IconRow kFacingRightRow{{100, 80, 60}, -45};

// Standing is tested first, since facing only matters on a walk. With a negative xscale and her x
// at 400, the icons sit at 500, 480 and 460.
const IconRow& row_for(const Camarera& her) {
    if (her.standing()) return kStandingRow;
    return her.xscale < 0 ? kFacingRightRow : kFacingLeftRow;
}

}  // namespace

bool tray_has_room(const GameState& gs) {
    for (const int code : gs.servido)
        if (code == kEmptySlot) return true;
    return false;
}

bool load_tray(World& world, int code, int item) {
    GameState& gs = world.state<GameState>();
    for (int slot = 0; slot < kTraySlots; ++slot) {
        if (gs.servido[slot] != kEmptySlot) continue;
        gs.servido[slot] = code;
        // The code is already stored by now, so a missing icon costs the picture but not the load.
        if (Entity* icon = world.first(icon_kind(slot))) {
            icon->image_speed = 0;
            icon->frame = item;
            icon->visible = true;
        }
        return true;
    }
    return false;
}

void empty_tray(World& world) {
    GameState& gs = world.state<GameState>();
    for (int slot = 0; slot < kTraySlots; ++slot) {
        gs.servido[slot] = kEmptySlot;
        if (Entity* icon = world.first(icon_kind(slot))) icon->visible = false;
    }
}

void TrayIcon::create() {
    set_sprite("iconos_comida");
    image_speed = 0;
    depth = -1;
    visible = false;
    her_ = world().kind_id("camarera");
    for (int slot = 0; slot < kTraySlots; ++slot)
        icons_[slot] = world().kind_id(icon_kind(slot));
}

void TrayIcon::step() {
    if (slot_ != 0) return;
    const auto* her = kind_cast<Camarera>(world().first(her_));
    if (her == nullptr) return;
    const IconRow& row = row_for(*her);
    for (int slot = 0; slot < kTraySlots; ++slot) {
        if (Entity* icon = world().first(icons_[slot])) {
            icon->x = her->x + row.dx[slot];
            icon->y = her->y + row.dy;
        }
    }
}

}  // namespace quenbalo::game
