#include "replay/replay_player.hpp"

#include "platform/async_event.hpp"
#include "replay/day_start.hpp"
#include "shell/rooms.hpp"

namespace quenbalo::replay {

void ReplayPlayer::feed(World& world) {
    if (phase_ == Phase::Lead) {
        if (world.now() == kLeadSteps - 1) world.goto_room(game::room_game);
        if (!world.room_starting() || world.room_number() != game::room_game) return;
        // Between the first room's end and the day's first step: the day's
        // room starts from exactly what it started from when it was played.
        apply_start(replay_.start, world.state<game::GameState>());
        world.random().restore(replay_.random);
        phase_ = Phase::Day;
    }
    if (phase_ != Phase::Day) return;
    const std::int64_t coming = world.room_starting() ? 0 : world.room_step();
    const auto& inputs = replay_.inputs;
    for (; next_ < inputs.size() && inputs[next_].room_step <= coming; ++next_) {
        const Input& in = inputs[next_];
        switch (in.kind) {
            case Input::Kind::Tap:
                world.queue_tap(in.x, in.y);
                break;
            case Input::Kind::Back:
                world.queue_back();
                break;
            case Input::Kind::Resume:
                world.post_async(resume_message());
                break;
        }
    }
}

bool ReplayPlayer::over(const World& world) {
    if (phase_ == Phase::Over) return true;
    if (world.ended()) phase_ = Phase::Over;
    if (phase_ != Phase::Day) return phase_ == Phase::Over;
    ran_ = world.room_step();
    if (world.room_starting() || world.room_number() != game::room_game || world.ended() ||
        ran_ >= replay_.room_steps)
        phase_ = Phase::Over;
    return phase_ == Phase::Over;
}

}  // namespace quenbalo::replay
