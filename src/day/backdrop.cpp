/*
 * Draws the diner in the look of the current day and answers taps below the top strip with a
 * coloured ring at once and a click one step later. Banners and panels silence it while they are
 * up.
 */
#include "day/backdrop.hpp"

#include <array>

#include "day/depths.hpp"

namespace quenbalo::game {
namespace {

struct DayLook {
    int first_day, last_day, frame;
};
// Both ends count: day 8 gets frame 1 and day 9 falls back to 0.
constexpr std::array<DayLook, 2> kLooks{{{6, 8, 1}, {13, 15, 2}}};

// While any of these is up the day takes no taps.
constexpr std::array<const char*, 5> kTapBlockers{"cartel_comprar", "level_completed",
                                                  "level_failed", "cartel_day", "lets_go"};
constexpr double kTopStrip = 64;  // the clock and buttons up there make no sparkle

}  // namespace

int backdrop_frame(int day) {
    for (const DayLook& look : kLooks)
        if (day >= look.first_day && day <= look.last_day) return look.frame;
    return 0;
}

void Backdrop::create() {
    set_sprite("fondo_juego");
    depth = kBackdropDepth;
    image_speed = 0;
    frame = backdrop_frame(gs().nivel);
}

void Backdrop::tap(double px, double py) {
    if (py < kTopStrip) return;
    for (const char* kind : kTapBlockers)
        if (world().exists(kind)) return;
    // Several taps within one step share this alarm and so make one click.
    set_alarm(0, 1);
    // Needs `colores` to hold at least eight entries.
    color = gs().colores[static_cast<std::size_t>(world().random().range(0, 7))];
    world().particles().burst(ParticleKind::Ring, px, py, ParticleSize::Large, color);
}

void Backdrop::alarm(int n) {
    if (n == 0) play("click");
}

void Backdrop::dump_fields(nlohmann::json& out) const {
    out["color"] = color;
}

}  // namespace quenbalo::game
