#pragma once

#include <cstdint>

#include "platform/tween/tween_set.hpp"

namespace quenbalo::tween {

// One entry point for handlers that take an optional delay: a delay of 0 or less is an
// immediate start, which writes the start value at once so it shows in this step's draw.
inline void request(TweenSet& set, Channel channel, Pair from, Pair to, double duration,
                    Curve curve, int delay, std::int64_t now, const Props& props) {
    set.start_delayed(channel, from, to, duration, curve, delay, now, props);
}

}  // namespace quenbalo::tween
