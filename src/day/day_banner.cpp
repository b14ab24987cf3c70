/*
 * Opens the day with a banner and its number, then removes both and puts up `lets_go` in their
 * place.
 */
#include "day/day_banner.hpp"

#include <algorithm>

#include "day/depths.hpp"

namespace quenbalo::game {

void DayBanner::create() {
    set_sprite("cartel_day");
    depth = kBannerDepth;
    x = 427;
    set_alarm(0, kShowSteps);
    world().create("numeros_day_gdes", x, y + 125);
}

void DayBanner::alarm(int n) {
    if (n != 0) return;
    world().create("lets_go", 427, 240);
    for (Entity* number : world().all("numeros_day_gdes"))
        world().destroy(number->handle());
    world().destroy(handle());
}

void DayNumber::create() {
    set_sprite("numeros_day_gdes");
    depth = kBannerDepth - 1;
    image_speed = 0;
    // Frames count from 0, so day 1 shows frame 0; a day outside the run shows the nearest valid
    // number.
    frame = std::clamp(gs().nivel, 1, kDays) - 1;
}

}  // namespace quenbalo::game
