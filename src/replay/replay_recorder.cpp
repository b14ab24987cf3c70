#include "replay/replay_recorder.hpp"

#include <fstream>
#include <iterator>

#include "platform/save_store.hpp"
#include "replay/day_outcome.hpp"
#include "replay/day_start.hpp"
#include "replay/replay_text.hpp"
#include "shell/rooms.hpp"

namespace quenbalo::replay {
namespace {

// The save file as it stands, read straight from the folder: a second look
// through the save store could set a file aside or log at a moment of its own.
IniText saved_values(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        text.resize(SaveStore::kMostFileBytes);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    return IniText::parse(text);
}

}  // namespace

void ReplayRecorder::before_step(const World& world) {
    if (day_ || !world.room_starting() || world.room_number() != game::room_game) return;
    const auto& g = world.state<game::GameState>();
    Replay r;
    r.game = game_version();
    r.day = g.nivel;
    r.start = capture_start(g, saved_values(save_file_));
    r.random = world.random().state();
    day_ = std::move(r);
}

void ReplayRecorder::take(const World& world, const World::InputTaken& input) {
    if (!day_ || world.room_number() != game::room_game) return;
    Input in;
    in.room_step = world.room_step();
    switch (input.kind) {
        case World::InputTaken::Kind::Tap:
            in.kind = Input::Kind::Tap;
            in.x = input.at.x;
            in.y = input.at.y;
            break;
        case World::InputTaken::Kind::Back:
            in.kind = Input::Kind::Back;
            break;
        case World::InputTaken::Kind::Message: {
            const AsyncEvent& m = *input.message;
            const auto it = m.data.find("event_type");
            if (m.source != AsyncEvent::Source::System || !m.data.is_object() ||
                it == m.data.end() || *it != "onResume")
                return;  // the game's own services answer again when it is replayed
            in.kind = Input::Kind::Resume;
            break;
        }
    }
    day_->inputs.push_back(in);
}

std::optional<Replay> ReplayRecorder::after_step(const World& world) {
    if (!day_) return std::nullopt;
    if (!world.room_starting() && world.room_number() == game::room_game && !world.ended())
        return std::nullopt;
    return finish(world);
}

std::optional<Replay> ReplayRecorder::cut_short(const World& world) {
    if (!day_) return std::nullopt;
    return finish(world);
}

std::optional<Replay> ReplayRecorder::finish(const World& world) {
    Replay r = std::move(*day_);
    day_.reset();
    r.room_steps = world.room_step();
    const auto outcome = day_outcome(world);
    // A day no replay could hold, or one that never ran a step, is not kept.
    if (!outcome || r.room_steps < 1 || r.room_steps > kMostDaySteps) return std::nullopt;
    r.outcome = *outcome;
    return r;
}

}  // namespace quenbalo::replay
