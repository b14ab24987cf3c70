#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/tween/easing.hpp"

namespace quenbalo::tween {

// The property groups a tween can drive; one slot per channel per entity.
enum class Channel { Move = 0, Fade = 1, Scale = 2, Rotate = 3 };
inline constexpr int kChannelCount = 4;

// Start or end value of a channel: Move (x, y), Scale (xscale, yscale),
// Fade (alpha, unused), Rotate (angle in degrees, unused).
struct Pair {
    double first = 0.0;
    double second = 0.0;
};

// The properties tweens write; the owner points these at its own fields.
struct Props {
    double* x;
    double* y;
    double* alpha;
    double* xscale;
    double* yscale;
    double* angle;
};

// The tweens of one entity. `now` is the world's global step number; a request
// made during step S first advances in step S + 1, so a duration of N lands
// exactly N steps after the request.
class TweenSet {
  public:
    // Immediate request: writes `from` at once and restarts the channel's slot at time 0.
    void start(Channel channel, Pair from, Pair to, double duration, Curve curve, std::int64_t now,
               const Props& props);

    // Delayed request: leaves the property alone for `delay` steps, then starts
    // exactly as an immediate request and advances once in that same step.
    // Never cancelled by later requests; several due together start in request order.
    // A delay of 0 or less is an immediate request, start value written at once.
    void start_delayed(Channel channel, Pair from, Pair to, double duration, Curve curve, int delay,
                       std::int64_t now, const Props& props = {});

    // Phase 1 of a step: running tweens advance one step (landing exactly on their
    // end value when time reaches the duration), then pending delays count down.
    void advance(std::int64_t now, const Props& props);

    bool running(Channel channel) const;
    // Nothing running and nothing pending.
    bool idle() const {
        if (!pending_.empty()) return false;
        for (const Slot& slot : slots_)
            if (slot.running) return false;
        return true;
    }
    void clear();

  private:
    struct Slot {
        bool running = false;
        Pair from, to;
        double duration = 0.0;
        Curve curve = Curve::Linear;
        double time = 0.0;
        std::int64_t requested = 0;
    };
    struct Pending {
        Channel channel;
        Pair from, to;
        double duration;
        Curve curve;
        int remaining;
        std::int64_t requested;
    };
    std::array<Slot, kChannelCount> slots_{};
    std::vector<Pending> pending_;
};

}  // namespace quenbalo::tween
