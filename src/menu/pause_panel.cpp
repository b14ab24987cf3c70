#include "menu/pause_panel.hpp"

#include "menu/pause_cues.hpp"

namespace quenbalo::game {

void PausePanel::create() {
    set_sprite("cartel_pausa");
    depth = -100;
}

void PausePanel::tap(double /*x*/, double /*y*/) {
    World& w = world();
    w.reactivate_all();
    gs().isPaused = false;
    request_cue(w, kCueStartTune);
    w.destroy(handle());
}

}  // namespace quenbalo::game
