#include "menu/pause_panel.hpp"

#include "shell/back_key.hpp"
#include "shell/extra_keys.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {
// The hint switch, under the panel's card, while the first day's hints are on offer.
constexpr double kSwitchX = 427, kSwitchY = 428;
constexpr Box kSwitch{kSwitchX - 95, kSwitchY - 27, kSwitchX + 95, kSwitchY + 27};
constexpr std::string_view kHints = kFirstDayHintsKind;
// The way out of a day for a player without a Back key, at the screen's lower left.
constexpr double kMenuX = 100, kMenuY = 428;
constexpr Box kMenu{kMenuX - 80, kMenuY - 29, kMenuX + 80, kMenuY + 29};

bool inside(const Box& b, double x, double y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}
}  // namespace

void PausePanel::create() {
    set_sprite("cartel_pausa");
    depth = -100;
    // The day stands still under it; the Back key still leaves for the menu.
    world().push_capture(handle(), false);
    if (!world().extras() || gs().nivel != 1) return;
    SaveSession file = world().save().open(gs().kuki);
    hint_switch_ = file.read(kExtraSection, kExtraDayCompleted, 0) == 0;
    hints_off_ = file.read(kExtraSection, kExtraHintsOff, 0) != 0;
}

void PausePanel::draw(Canvas& canvas) {
    draw_self(canvas);
    if (world().extras()) {
        SpriteDraw menu;
        menu.sprite = world().sprites().find("pause_menu_button");
        menu.x = kMenuX;
        menu.y = kMenuY;
        canvas.sprite(menu);
    }
    if (!hint_switch_) return;
    SpriteDraw d;
    d.sprite = world().sprites().find("hint_switch");
    d.frame = hints_off_ ? 1 : 0;
    d.x = kSwitchX;
    d.y = kSwitchY;
    canvas.sprite(d);
}

void PausePanel::tap(double x, double y) {
    World& w = world();
    // The Menu button takes its tap before the panel: what the Back key would do
    // in a running day, and the day stays where it stopped until the room goes.
    if (w.extras() && inside(kMenu, x, y)) {
        back_to_menu(w);
        return;
    }
    w.reactivate_all();
    gs().isPaused = false;
    request_cue(w, cue_day_tune);
    // The whole screen goes on with the day; the switch, too, once it has turned.
    if (hint_switch_ && inside(kSwitch, x, y)) switch_hints();
    w.pop_capture(handle());
    w.destroy(handle());
}

void PausePanel::switch_hints() {
    World& w = world();
    hints_off_ = !hints_off_;
    SaveSession file = w.save().open(gs().kuki);
    file.write(kExtraSection, kExtraHintsOff, hints_off_ ? 1 : 0);
    file.close();
    if (hints_off_) {
        for (Entity* hints : w.all(kHints))
            w.destroy(hints->handle());
    } else if (!w.exists(kHints)) {
        w.create_extra(kHints, 0, 0);
    }
}

}  // namespace quenbalo::game
