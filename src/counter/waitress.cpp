#include "counter/waitress.hpp"

namespace quenbalo::game {

void Camarera::create() {
    set_sprite(kStanding);
    image_speed = kStandRate;
}

void Camarera::walk(std::string_view sprite, double facing, double dest_x, double dest_y,
                    double steps) {
    set_sprite(sprite);
    xscale = facing;
    image_speed = kWalkRate;
    destx = dest_x;
    desty = dest_y;
    // Linear in time from wherever she is now; a newer walk replaces this one at once.
    tween_move(x, y, destx, desty, steps, tween::Curve::Linear);
}

void Camarera::stand() {
    set_sprite(kStanding);
    image_speed = kStandRate;
    xscale = 1;
}

bool Camarera::standing() const {
    const SpriteInfo* info = sprite_info();
    return info != nullptr && info->name == kStanding;
}

void Camarera::dump_fields(nlohmann::json& out) const {
    out["destx"] = destx;
    out["desty"] = desty;
}

}  // namespace quenbalo::game
