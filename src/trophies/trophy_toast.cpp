/*
 * Queues trophy ribbons and runs them through a chain of alarms: 0 slides the ribbon in, 1 slides
 * it out, 2 destroys it. The chain starts only when `show_trophy_toast` sets alarm 0. Toasts share
 * no queue object; a new one reads `start_at_` from those still in the world.
 */
#include "trophies/trophy_toast.hpp"

#include <algorithm>

namespace quenbalo::game {
namespace {
constexpr double kShownY = 31;
constexpr double kHiddenY = -40;
constexpr const char* kRibbon = "trofeo_aviso";
}  // namespace

void show_trophy_toast(World& world, int trophy) {
    // The next step at the earliest, or 150 steps after the last toast in line. Two shown at step
    // 100 start at 101 and 251.
    std::int64_t start = world.now() + 1;
    for (const Entity* e : world.all("aviso_trofeo"))
        if (const auto* earlier = dynamic_cast<const TrophyToast*>(e))
            start = std::max(start, earlier->start_at_ + TrophyToast::kTurnSteps);
    const Handle h = world.create_extra("aviso_trofeo", 427, kHiddenY);
    if (auto* toast = world.get<TrophyToast>(h)) {
        toast->trophy_ = trophy;
        toast->start_at_ = start;
        toast->set_alarm(0, static_cast<double>(start - world.now()));
    }
}

void TrophyToast::create() {
    persistent = true;
    drawn_on_top = true;
    depth = -1000000;
}

void TrophyToast::alarm(int n) {
    switch (n) {
        case 0:  // its turn: in
            if (sound_on()) world().audio().play_extra("cling_money");
            tween_move(x, kHiddenY, x, kShownY, kSlideSteps, tween::Curve::BackOut);
            // Counted from the start of the slide in, so 20 + 110 = 130 steps; the slide out adds
            // the last 20 of the 150-step turn.
            set_alarm(1, kSlideSteps + kHoldSteps);
            break;
        case 1:  // out
            tween_move(x, kShownY, x, kHiddenY, kSlideSteps, tween::Curve::QuadIn);
            set_alarm(2, kSlideSteps);
            break;
        case 2:
            world().destroy(handle());
            break;
        default:
            break;
    }
}

void TrophyToast::draw(Canvas& canvas) {
    if (world().now() < start_at_) return;  // still waiting its turn
    const SpriteId ribbon = world().sprites().find(kRibbon);
    if (ribbon == kNoSprite) return;
    SpriteDraw d;
    d.sprite = ribbon;
    d.frame = trophy_;
    d.x = x;
    d.y = y;
    canvas.sprite(d);
}

}  // namespace quenbalo::game
