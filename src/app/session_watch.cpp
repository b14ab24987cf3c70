#include <algorithm>
#include <cmath>
#include <string>

#include "app/game.hpp"
#include "app/session.hpp"
#include "platform/json_file.hpp"
#include "platform/sdl/page_files.hpp"
#include "replay/replay_shelf.hpp"
#include "replay/replay_text.hpp"
#include "shell/day_tunes.hpp"
#include "shell/game_state.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo {
namespace {

// The watcher's two buttons, in the counter's front left of the day's label:
// the speed (1, 2, 4 steps a frame) and the skip to the day's end.
constexpr double kSpeedX = 28, kSkipX = 78, kControlsY = 448;
constexpr double kControlRadius = 21;
constexpr double kControlAlpha = 0.8;
constexpr Colour kControlFill = 0x3a2a1e;
constexpr double kSkipScale = 0.19;
// A ring where each tap landed, growing and fading for a while after.
constexpr std::int64_t kRingSteps = 30;
constexpr Colour kRingColour = kWhite;
constexpr int kFirstRoom = 0;
// A skip runs unseen, at most this many steps a frame (a day is about 7,400).
constexpr int kSkipStepsAFrame = 2000;

bool on(double x, double y, double cx) {
    return std::hypot(x - cx, y - kControlsY) <= kControlRadius + 4;
}

}  // namespace

void Session::watch_from_panel() {
    // A panel that has just come up is told which days have a replay to watch.
    const Entity* panel = world_.first(best_runs_panel_);
    if (panel == nullptr) return;
    if (panel->id() != offered_panel_) {
        offered_panel_ = panel->id();
        std::array<bool, game::kRecordDays> days{};
        for (const auto& kept : replay::ReplayShelf(save_.folder()).kept())
            if (kept.day >= 1 && kept.day <= game::kRecordDays)
                days[static_cast<std::size_t>(kept.day - 1)] = true;
        game::offer_watch(world_, days);
        if (sdl::page_offers_files()) game::offer_replay_files(world_);
    }
    const auto day = game::take_watch_request(world_);
    if (!day) return;
    const std::string what = "the best replay of day " + std::to_string(*day);
    const auto file = replay::ReplayShelf(save_.folder()).best_of(*day);
    if (!file) return say_cannot(what + " cannot be watched: it is no longer kept");
    watch_over_menu(read_text_file(*file), what);
}

bool Session::watch_over_menu(const Result<std::string>& text, const std::string& what) {
    auto read = text ? replay::read_replay(*text) : Result<replay::Replay>::failure(text.error());
    if (!read) {
        say_cannot(what + " cannot be watched: " + read.error());
        return false;
    }
    auto run = replay::ReplayRun::start(
        std::move(*read), assets_, game::whole_game(),
        {&backend_.audio, nullptr, true, backend_.log_echo, backend_.log_echo_which});
    if (!run) {
        say_cannot(what + " cannot be watched: " + run.error());
        return false;
    }
    watch_ = std::move(*run);
    // Its lead in the first room runs unseen: the day comes straight in over the menu,
    // and the first room's pictures, which the page let go for good, are not asked for.
    NullCanvas unseen;
    for (std::int64_t i = 0; i < 2 * replay::ReplayPlayer::kLeadSteps && !watch_->over() &&
                             watch_->world().room_number() == kFirstRoom;
         ++i)
        watch_->step(unseen);
    watch_from_menu_ = true;
    watch_speed_ = 1;
    watch_skip_ = false;
    watch_left_ = false;
    sdl::page_tell_watching(true);
    return true;
}

void Session::say_cannot(const std::string& line) {
    log_.extra_line(line);
    sdl::page_say(line);
}

void Session::end_panel_watch() {
    watch_->hush();
    watch_.reset();
    watch_from_menu_ = false;
    watch_left_ = false;
    sdl::page_tell_watching(false);
    // The menu's tune, as it was before the day's sounds took over; straight to
    // the device, since the game itself never stopped it.
    const auto& g = world_.state<game::GameState>();
    if (const SoundInfo* tune = assets_.sounds.find(game::kMenuTune);
        tune != nullptr && g.musica == 1)
        backend_.audio.play(*tune, true);
}

void Session::watch_tap(double x, double y) {
    if (on(x, y, kSpeedX)) watch_speed_ = watch_speed_ >= 4 ? 1 : watch_speed_ * 2;
    if (on(x, y, kSkipX)) watch_skip_ = true;
}

void Session::step_watch(Canvas& canvas) {
    NullCanvas unseen;
    const replay::ReplayPlayer& player = watch_->player();
    // Skipping runs unseen up to the day's end panel; the rest is watched.
    // A frame runs so many at most, so that a long day skips over a few frames, never a
    // long stall of the page.
    if (watch_skip_) {
        for (int i = 0; i < kSkipStepsAFrame; ++i) {
            if (watch_->over() ||
                (player.in_day() && player.day_steps() >= watch_->replay().outcome.steps)) {
                watch_skip_ = false;
                break;
            }
            watch_->step(unseen);
        }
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
            // A dark edge under the bright ring keeps it seen on any colour.
            const double r = 10 + 22 * age, alpha = 1 - age * age;
            canvas.ring(it->x, it->y, r, 7, kControlFill, alpha * kControlAlpha);
            canvas.ring(it->x, it->y, r, 3.5, kRingColour, alpha);
        }
    }
    for (const double cx : {kSpeedX, kSkipX}) {
        canvas.disc(cx, kControlsY, kControlRadius, kControlFill, kControlAlpha);
        canvas.ring(cx, kControlsY, kControlRadius, 2, kWhite, kControlAlpha);
    }
    const auto& g = watch_->world().state<game::GameState>();
    if (g.fuente2.valid()) {
        const std::string speed = std::to_string(watch_speed_);
        g.fuente2.draw(canvas, kSpeedX - g.fuente2.width(speed) / 2, kControlsY - 12, speed, kWhite,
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
