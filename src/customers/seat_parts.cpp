/*
 * The pieces shown around a seated customer. The bubble passes its taps on to the customer, the
 * bar and icons start hidden until an order shows them, and the angry face runs by itself and is
 * gone after 60 steps.
 */
#include "customers/seat_parts.hpp"

#include "customers/customer.hpp"
#include "customers/seat_table.hpp"

namespace quenbalo::game {

void OrderBubble::create() {
    set_sprite("bocadillo");
    depth = 0;
    visible = false;
}

void OrderBubble::tap(double /*px*/, double /*py*/) {
    if (!visible) return;
    const Seat& s = seat(seat_);
    auto* customer = dynamic_cast<Customer*>(world().first(s.customer));
    // The customer's own conditions decide, so bubble and customer open and close to taps
    // together.
    if (customer == nullptr || !customer->accepts_taps()) return;
    customer->send_waitress(s.bubble_offset);
}

void PatienceBar::create() {
    set_sprite("barra");
    depth = 0;
    image_speed = 0;
    visible = false;
}

void PatienceBar::step() {
    const SpriteInfo* info = sprite_info();
    if (info == nullptr || image_speed <= 0) return;
    const double last = info->frame_count() - 1;
    // Stops before the frame would wrap: with 60 frames, 59.98 + 0.025 passes 60, so it is pinned
    // to 59.
    if (frame + image_speed >= last + 1) {
        frame = last;
        image_speed = 0;
    }
}

void OrderIcon::create() {
    set_sprite("iconos_comida");
    depth = -1;
    image_speed = 0;
    visible = false;
}

void AngryFace::create() {
    set_sprite("cara_enfadada");
    depth = -11;  // seat 4's rises past the pause button: over it, not under
    tween_fade(0.5, 1, 60, tween::Curve::Linear);
    tween_scale(0.5, 1.5, 60, tween::Curve::Linear);
    set_alarm(0, 60);
    vspeed = -1;
}

void AngryFace::alarm(int n) {
    if (n == 0) world().destroy(handle());
}

}  // namespace quenbalo::game
