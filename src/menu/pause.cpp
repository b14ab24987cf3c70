/*
 * Pauses and resumes the day: PauseButton freezes the world around a panel, and a tap on that
 * panel undoes it. The two share gs().isPaused, which also keeps a second panel from being made.
 */
#include "menu/pause.hpp"

namespace quenbalo::game {
namespace {

constexpr int kCueStartTune = 3;
constexpr int kCueStopMusic = 11;

// Of the five money notes, only seat 2's holds the button back.
constexpr const char* kPauseBlockers[] = {
    "cartel_comprar", "dinero2", "level_completed", "level_failed", "cartel_day", "lets_go",
};

void request_cue(const World& world, int cue) {
    if (Entity* sound = world.first("sound")) sound->set_alarm(cue, 1);
}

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
    // This takes in the panel just created, so it and the sound entity are woken again, the one to
    // receive the tap and the other to run the cue.
    w.deactivate_all();
    w.reactivate("sound");
    w.reactivate(panel);
    request_cue(w, kCueStopMusic);
}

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
