#include "menu/pause_panel.hpp"

#include "shell/extra_keys.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {
// The hint switch, under the panel's card, while the first day's hints are on offer.
constexpr double kSwitchX = 427, kSwitchY = 428;
constexpr Box kSwitch{kSwitchX - 95, kSwitchY - 27, kSwitchX + 95, kSwitchY + 27};
constexpr std::string_view kHints = kFirstDayHintsKind;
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
    w.reactivate_all();
    gs().isPaused = false;
    request_cue(w, cue_day_tune);
    // The whole screen goes on with the day; the switch, too, once it has turned.
    if (hint_switch_ && x >= kSwitch.left && x < kSwitch.right && y >= kSwitch.top &&
        y < kSwitch.bottom)
        switch_hints();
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
