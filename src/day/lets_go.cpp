/*
 * Runs the opening of the day: create() starts the jingle, the labels, the fade and the first
 * customer's timer together, and alarm 0 ends it after kShowSteps by starting the clock hand.
 */
#include "day/lets_go.hpp"

#include "day/day_labels.hpp"
#include "day/depths.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {
constexpr int kLabelRiseSteps = 20;
constexpr int kFirstArrivalMin = 90;
constexpr int kFirstArrivalMax = 300;
}  // namespace

void LetsGo::create() {
    set_sprite("lets_go");
    depth = kBannerDepth;
    request_cue(world(), cue_abrir_tienda);
    set_alarm(0, kShowSteps);
    slide_labels(world(), kLabelHiddenY, kLabelShownY, kLabelRiseSteps, kShowSteps);
    tween_fade(1, 0, kShowSteps, tween::Curve::ExpoIn);
    // The minimum equals kShowSteps, so the first customer is not due before the banner ends.
    const int first = world().random().range(kFirstArrivalMin, kFirstArrivalMax);
    if (Entity* day = world().first("init_level")) day->set_alarm(0, first);
}

void LetsGo::alarm(int n) {
    if (n != 0) return;
    if (Entity* hand = world().first("aguja_reloj")) hand->set_alarm(0, 1);
    world().destroy(handle());
}

}  // namespace quenbalo::game
