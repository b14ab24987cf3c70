#include "trophies/trophy_toast.hpp"

#include <algorithm>
#include <array>

#include "customers/customers.hpp"  // patience_left
#include "shell/rooms.hpp"

namespace quenbalo::game {
namespace {
// Between the clock and the pause button, over the bubbles of seats 2 to 4 only.
constexpr double kShownX = 620, kShownY = 31;
constexpr double kHiddenY = -40;
constexpr std::array<int, 3> kSeatsUnder{2, 3, 4};
constexpr const char* kRibbon = "trofeo_aviso";
}  // namespace

bool TrophyToast::calm(const World& world) {
    if (world.room_number() != room_game) return true;
    if (world.exists("level_completed") || world.exists("level_failed")) return true;
    return std::none_of(kSeatsUnder.begin(), kSeatsUnder.end(),
                        [&](int seat) { return patience_left(world, seat) >= 0; });
}

void show_trophy_toast(World& world, int trophy) {
    std::int64_t start = world.now() + 1;
    for (const Entity* e : world.all("aviso_trofeo"))
        if (const auto* earlier = dynamic_cast<const TrophyToast*>(e))
            start = std::max(start, earlier->start_at_ + TrophyToast::kTurnSteps);
    const Handle h = world.create_extra("aviso_trofeo", kShownX, kHiddenY);
    if (auto* toast = world.get<TrophyToast>(h)) {
        toast->trophy_ = trophy;
        toast->start_at_ = start;
    }
}

void TrophyToast::step() {
    if (started_ || world().now() < start_at_) return;
    // Its turn, once the toasts before it have had theirs and the band is clear.
    for (const Entity* e : world().all("aviso_trofeo")) {
        if (e == this) break;
        const auto* earlier = dynamic_cast<const TrophyToast*>(e);
        if (earlier != nullptr &&
            (!earlier->started_ || world().now() < earlier->start_at_ + kTurnSteps))
            return;
    }
    if (!calm(world())) return;
    started_ = true;
    start_at_ = world().now();
    alarm(0);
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
    if (!started_) return;  // still waiting its turn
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
