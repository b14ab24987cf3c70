#include "menu/pause_button.hpp"

#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {

// Of the five money notes, only seat 2's holds the button back.
constexpr const char* kPauseBlockers[] = {
    "cartel_comprar", "dinero2", "level_completed", "level_failed", "cartel_day", "lets_go",
};

}  // namespace

void PauseButton::create() {
    set_sprite("btn_pausa");
    depth = -10;
}

void PauseButton::tap(double /*x*/, double /*y*/) {
    World& w = world();
    for (const char* blocker : kPauseBlockers)
        if (w.exists(blocker)) return;
    if (gs().isPaused) return;
    const Handle panel = w.create("cartel_pausa", 427, 240);
    gs().isPaused = true;
    w.deactivate_all();
    w.reactivate("sound");
    w.reactivate(panel);
    request_cue(w, cue_silence);
}

}  // namespace quenbalo::game
