#include "menu/pause_panel.hpp"

#include "shell/sound_cues.hpp"

namespace quenbalo::game {

void PausePanel::create() {
    set_sprite("cartel_pausa");
    depth = -100;
}

void PausePanel::tap(double /*x*/, double /*y*/) {
    World& w = world();
    w.reactivate_all();
    gs().isPaused = false;
    request_cue(w, cue_day_tune);
    w.destroy(handle());
}

}  // namespace quenbalo::game
