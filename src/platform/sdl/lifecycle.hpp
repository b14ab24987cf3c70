#pragma once

namespace quenbalo::sdl {

// Whether the app is in the foreground. The window and the system both report
// it, often twice over (minimised, then hidden); only real changes count.
class Lifecycle {
  public:
    enum class Change { None, Paused, Resumed };

    Change to_background() {
        if (paused_) return Change::None;
        paused_ = true;
        return Change::Paused;
    }
    Change to_foreground() {
        if (!paused_) return Change::None;
        paused_ = false;
        return Change::Resumed;
    }
    bool paused() const { return paused_; }

  private:
    bool paused_ = false;  // a new window starts in the foreground
};

}  // namespace quenbalo::sdl
