#pragma once

#include <cstdint>
#include <functional>

#include "platform/sdl/fixed_step_clock.hpp"

namespace quenbalo::sdl {

// What a dialog that blocks the loop does to the game. While it is open the game
// is held as in the background: no steps (the loop is blocked anyway) and its
// sound paused. The time it was open is not owed afterwards, so no burst of
// catch-up steps follows it.
class LoopHold {
  public:
    struct Hooks {
        std::function<std::int64_t()> now;  // nanoseconds on the clock's time line
        std::function<void()> pause_sound, resume_sound;
        std::function<bool()> in_background;  // the system's pause; its return resumes sound
    };
    LoopHold(FixedStepClock& clock, Hooks hooks) : clock_(clock), hooks_(std::move(hooks)) {}

    void begin() {
        if (depth_++ == 0 && hooks_.pause_sound) hooks_.pause_sound();
    }
    void end() {
        if (depth_ == 0 || --depth_ > 0) return;
        if (hooks_.resume_sound && !(hooks_.in_background && hooks_.in_background()))
            hooks_.resume_sound();
        clock_.reset(hooks_.now());
        ++ended_;
    }
    // Holds ended so far: a loop running several owed steps stops when it changes.
    int ended() const { return ended_; }

  private:
    FixedStepClock& clock_;
    Hooks hooks_;
    int depth_ = 0;
    int ended_ = 0;
};

}  // namespace quenbalo::sdl
