#pragma once

#include <cstdint>

namespace quenbalo::sdl {

// Steps at a fixed rate, whatever the display's rate. Times are nanoseconds on
// any steady clock. After a stall it catches up at most `max_per_frame` steps
// and forgets the rest, so the game slows down instead of racing.
class FixedStepClock {
  public:
    FixedStepClock(int steps_per_second, int max_per_frame)
        : rate_(steps_per_second), max_per_frame_(max_per_frame) {}

    // Starts counting again from `now`, with the first step due at once.
    void reset(std::int64_t now);
    // The steps to run now; counts them as taken.
    int due(std::int64_t now);
    // Nanoseconds from `now` until the next step is due (0 when it is due).
    std::int64_t until_next(std::int64_t now) const;

  private:
    std::int64_t due_time(std::int64_t step) const;

    int rate_;
    int max_per_frame_;
    std::int64_t origin_ = 0;  // when step 0 of this count was due
    std::int64_t taken_ = 0;   // steps taken since origin_
};

}  // namespace quenbalo::sdl
