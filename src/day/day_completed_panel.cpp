#include "day/day_completed_panel.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "day/day_end.hpp"
#include "day/depths.hpp"
#include "shell/day_tunes.hpp"
#include "shell/menu_table.hpp"
#include "shell/rooms.hpp"
#include "shell/save_keys.hpp"
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {
constexpr int kSlideSteps = 45;
constexpr double kFarEnterX = 1234;  // it starts further out than the failed panel
constexpr double kExitX = -380;
}  // namespace

int room_after_completed_day(int new_day, bool game_over) {
    if (game_over) return room_final;
    // A new day that brings a new dish introduces it before it is played.
    if (item_unlocked_on(new_day) >= 0) return room_new_recipe;
    return room_game;
}

void DayCompletedPanel::create() {
    set_sprite("level_completed");
    depth = kDayEndPanelDepth;
    stop_arrivals(world());
    x = kFarEnterX;
    tween_move(kFarEnterX, kPanelY, kPanelRestX, kPanelY, kSlideSteps, tween::Curve::QuartIn);
    set_alarm(1, 1);
    close_restock_panel(world());

    GameState& g = gs();
    g.nivel += 1;
    // A hand-edited save may hold any sum: stop at an int's ends rather than wrap.
    using Limits = std::numeric_limits<int>;
    g.hscore = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{g.hscore} + g.score, Limits::min(), Limits::max()));
    game_over = false;
    if (g.nivel == kDays + 1) {
        game_over = true;
        g.nivel = 1;
        g.hscore = 0;
    }
    save_progress();
}

void DayCompletedPanel::save_progress() {
    SaveSession file = world().save().open(gs().kuki);
    file.write(kSaveSection, kKeyDay, gs().nivel);
    file.write(kSaveSection, kKeyRunScore, gs().hscore);
    file.close();
}

void DayCompletedPanel::alarm(int n) {
    if (n == 1) {
        play("aplausos");
        stop_day_tunes(world());
    } else if (n == 0) {
        hide_labels(world());
        ir_a_room(world(), room_after_completed_day(gs().nivel, game_over));
    }
}

void DayCompletedPanel::tap(double, double) {
    if (x != kPanelRestX) return;  // only while it rests in the centre
    tween_move(kPanelRestX, kPanelY, kExitX, kPanelY, kSlideSteps, tween::Curve::QuartOut);
    set_alarm(0, kSlideSteps);
}

void DayCompletedPanel::dump_fields(nlohmann::json& out) const {
    out["game_over"] = game_over;
}

}  // namespace quenbalo::game
