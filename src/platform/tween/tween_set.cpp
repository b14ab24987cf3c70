/*
 * Moves an entity's properties from start to end values, one step at a time, with one running slot
 * per channel and a queue of delayed requests. Each advance moves the running slots first and then
 * counts the queue down, so a delayed tween falling due overwrites what its channel wrote earlier
 * in that step. Values go out through the Props pointers given to each call.
 */
#include "platform/tween/tween_set.hpp"

#include <algorithm>
#include <cstddef>

namespace quenbalo::tween {

namespace {

// Channel values double as positions in slots_, and advance casts positions back, so they must
// stay 0 to 3 without gaps.
std::size_t index_of(Channel channel) {
    return static_cast<std::size_t>(channel);
}

void set_field(double* field, double value) {
    if (field != nullptr) *field = value;
}

void write(Channel channel, const Pair& value, const Props& props) {
    switch (channel) {
        case Channel::Move:
            set_field(props.x, value.first);
            set_field(props.y, value.second);
            break;
        case Channel::Fade:
            set_field(props.alpha, value.first);
            break;
        case Channel::Scale:
            set_field(props.xscale, value.first);
            set_field(props.yscale, value.second);
            break;
        case Channel::Rotate:
            set_field(props.angle, value.first);
            break;
    }
}

}  // namespace

void TweenSet::start(Channel channel, Pair from, Pair to, double duration, Curve curve,
                     std::int64_t now, const Props& props) {
    slots_[index_of(channel)] = Slot{true, from, to, duration, curve, 0.0, now};
    write(channel, from, props);
}

void TweenSet::start_delayed(Channel channel, Pair from, Pair to, double duration, Curve curve,
                             int delay, std::int64_t now, const Props& props) {
    if (delay <= 0) {
        start(channel, from, to, duration, curve, now, props);
        return;
    }
    pending_.push_back(Pending{channel, from, to, duration, curve, delay, now});
}

void TweenSet::advance(std::int64_t now, const Props& props) {
    const auto step = [&props](Channel channel, Slot& slot) {
        // Time goes up before the test, so a duration of 3 eases at times 1 and 2 and lands on
        // `to` at 3; a duration of 0 lands on the first advance without calling ease.
        slot.time += 1.0;
        // Written as "not below" so a NaN duration lands too instead of running forever.
        if (!(slot.time < slot.duration)) {
            write(channel, slot.to, props);
            slot.running = false;
            return;
        }
        const Pair value{ease(slot.curve, slot.time, slot.from.first,
                              slot.to.first - slot.from.first, slot.duration),
                         ease(slot.curve, slot.time, slot.from.second,
                              slot.to.second - slot.from.second, slot.duration)};
        write(channel, value, props);
    };

    // Requests made in this very step wait for the next one: a room's first entities are
    // created before the step's advance runs.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.running && slot.requested != now) step(static_cast<Channel>(i), slot);
    }

    // Request order is kept throughout, so when several fall due together the last one wins.
    bool any_started = false;
    for (Pending& entry : pending_) {
        if (entry.requested == now) continue;
        if (--entry.remaining > 0) continue;
        Slot& slot = slots_[index_of(entry.channel)];
        // With a delay of 3 requested in step 10, remaining reaches 0 in step 13. The slots loop
        // has already passed, so time 1 is taken here, and a duration of 5 lands in step 17.
        slot = Slot{true, entry.from, entry.to, entry.duration, entry.curve, 0.0, entry.requested};
        write(entry.channel, entry.from, props);
        step(entry.channel, slot);
        any_started = true;
    }
    if (any_started) {
        // Queued delays start above 0, so only entries started in this pass match.
        std::erase_if(pending_, [](const Pending& entry) { return entry.remaining <= 0; });
    }
}

bool TweenSet::running(Channel channel) const {
    return slots_[index_of(channel)].running;
}

// Properties keep the last values written; nothing is restored or landed.
void TweenSet::clear() {
    slots_ = {};
    pending_.clear();
}

}  // namespace quenbalo::tween
