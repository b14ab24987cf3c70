#include <algorithm>
#include <cmath>
#include <string>

#include "app/session.hpp"
#include "shell/game_state.hpp"

namespace quenbalo {
namespace {

// The watcher's two buttons, bottom middle over the counter's front: the
// speed (1, 2, 4 steps a frame) and the skip to the day's end.
constexpr double kSpeedX = 397, kSkipX = 457, kControlsY = 456;
constexpr double kControlRadius = 22;
constexpr double kControlAlpha = 0.8;
constexpr Colour kControlFill = 0x3a2a1e;
constexpr double kSkipScale = 0.19;
// A ring where each tap landed, growing and fading for a while after.
constexpr std::int64_t kRingSteps = 24;
constexpr Colour kRingColour = 0x33ddff;

bool on(double x, double y, double cx) {
    return std::hypot(x - cx, y - kControlsY) <= kControlRadius + 4;
}

}  // namespace

void Session::watch_tap(double x, double y) {
    if (on(x, y, kSpeedX)) watch_speed_ = watch_speed_ >= 4 ? 1 : watch_speed_ * 2;
    if (on(x, y, kSkipX)) watch_skip_ = true;
}

void Session::step_watch(Canvas& canvas) {
    NullCanvas unseen;
    const replay::ReplayPlayer& player = watch_->player();
    // Skipping runs unseen up to the day's end panel; the rest is watched.
    if (watch_skip_) {
        while (!watch_->over() &&
               (!player.in_day() || player.day_steps() < watch_->replay().outcome.steps))
            watch_->step(unseen);
        watch_skip_ = false;
    }
    for (int i = 1; i < watch_speed_ && !watch_->over(); ++i)
        watch_->step(unseen);
    watch_->step(canvas);
    if (options_.headless) return;
    draw_watch_controls(canvas);
}

void Session::draw_watch_controls(Canvas& canvas) const {
    const replay::ReplayPlayer& player = watch_->player();
    if (player.in_day()) {
        const auto& inputs = watch_->replay().inputs;
        const std::int64_t now = player.day_steps();
        auto it = std::lower_bound(
            inputs.begin(), inputs.end(), now - kRingSteps,
            [](const replay::Input& in, std::int64_t step) { return in.room_step < step; });
        for (; it != inputs.end() && it->room_step < now; ++it) {
            if (it->kind != replay::Input::Kind::Tap) continue;
            const double age = static_cast<double>(now - 1 - it->room_step) / kRingSteps;
            canvas.ring(it->x, it->y, 10 + 22 * age, 4, kRingColour, 1 - age);
        }
    }
    for (const double cx : {kSpeedX, kSkipX}) {
        canvas.disc(cx, kControlsY, kControlRadius, kControlFill, kControlAlpha);
        canvas.ring(cx, kControlsY, kControlRadius, 2, kWhite, kControlAlpha);
    }
    const auto& g = watch_->world().state<game::GameState>();
    if (g.fuente2.valid()) {
        const std::string speed = std::to_string(watch_speed_);
        g.fuente2.draw(canvas, kSpeedX - g.fuente2.width(speed) / 2, kControlsY - 16, speed, kWhite,
                       1);
    }
    SpriteDraw skip;
    skip.sprite = watch_->world().sprites().find("btn_play");
    if (skip.sprite == kNoSprite) return;
    skip.x = kSkipX;
    skip.y = kControlsY;
    skip.xscale = skip.yscale = kSkipScale;
    canvas.sprite(skip);
}

}  // namespace quenbalo
