/*
 * Slides the failed-day panel in, waits for a tap, then slides it out and goes to the game room.
 * create() stops arrivals at once and sets alarm 0 to silence the tunes; tap() sets alarms 1 and 2
 * for leaving and for the click.
 */
#include "day/day_failed_panel.hpp"

#include "day/day_end.hpp"
#include "day/depths.hpp"
#include "shell/day_tunes.hpp"
#include "shell/rooms.hpp"
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {
constexpr int kSlideSteps = 40;
constexpr int kTunesStopAfter = 15;
constexpr double kExitX = -192;
}  // namespace

void DayFailedPanel::create() {
    set_sprite("level_failed");
    depth = kDayEndPanelDepth;
    play("level_failed");
    stop_arrivals(world());
    tween_move(kPanelEnterX, kPanelY, kPanelRestX, kPanelY, kSlideSteps, tween::Curve::QuartOut);
    set_alarm(0, kTunesStopAfter);
    close_restock_panel(world());
}

void DayFailedPanel::alarm(int n) {
    switch (n) {
        case 0:
            stop_day_tunes(world());
            break;
        case 1:
            hide_labels(world());
            ir_a_room(world(), room_game);
            break;
        case 2:
            play("click");
            break;
        default:
            break;
    }
}

void DayFailedPanel::tap(double, double) {
    // Once the slide out has moved x, further taps are ignored and can't restart it.
    if (x != kPanelRestX) return;  // only while it rests in the centre
    tween_move(kPanelRestX, kPanelY, kExitX, kPanelY, kSlideSteps, tween::Curve::QuartIn);
    // As long as the slide, so the room change waits until it ends.
    set_alarm(1, kSlideSteps);
    set_alarm(2, 1);
}

}  // namespace quenbalo::game
