#include "replay/replay_run.hpp"

#include <fstream>

#include "replay/day_outcome.hpp"
#include "replay/day_start.hpp"
#include "shell/save_keys.hpp"

namespace quenbalo::replay {

Result<std::unique_ptr<ReplayRun>> ReplayRun::start(Replay replay, const Assets& assets,
                                                    const Game& game, Setup setup) {
    using R = Result<std::unique_ptr<ReplayRun>>;
    auto scratch = ScratchFolder::make();
    if (!scratch) return R::failure("no temporary folder to replay the day in");
    {
        std::ofstream save(scratch->path() / game::kSaveFileName, std::ios::binary);
        save << start_save_text(replay.start);
        if (!save.flush()) return R::failure("the temporary folder to replay the day in is full");
    }
    return std::unique_ptr<ReplayRun>(
        new ReplayRun(std::move(replay), assets, game, std::move(setup), std::move(*scratch)));
}

ReplayRun::ReplayRun(Replay replay, const Assets& assets, const Game& game, Setup setup,
                     ScratchFolder scratch)
    : replay_(std::move(replay)),
      scratch_(std::move(scratch)),
      log_(trace_),
      audio_(assets.sounds, setup.audio != nullptr ? *setup.audio : silent_, trace_),
      save_(scratch_.path(), trace_, log_),
      random_(replay_.random.seed),
      ads_(ad_service_, trace_),
      rating_(prompt_, trace_),
      world_(assets.sprites, assets.rooms, kinds_,
             Services{trace_, log_, audio_, save_, random_, ads_, rating_, device_, setup.extras},
             replay_.random.seed ^ 0x9e3779b97f4a7c15ULL),
      player_(replay_),
      device_audio_(setup.audio != nullptr ? *setup.audio : silent_),
      sounds_(assets.sounds) {
    trace_.attach(setup.trace);
    if (setup.log_echo) log_.set_echo(setup.log_echo, setup.log_echo_which);
    ad_service_.set_post([this](AsyncEvent e) { world_.post_async(std::move(e)); });
    save_.claim();
    game.register_kinds(kinds_);
    world_.set_state(game.make_state());
}

ReplayRun::~ReplayRun() {
    trace_.flush();
}

void ReplayRun::step(Canvas& canvas) {
    if (over_) return;
    player_.feed(world_);
    world_.step(canvas);
    audio_.step();
    device_audio_.step();
    ad_service_.step();
    over_ = player_.over(world_);
}

void ReplayRun::hush() {
    for (const auto& [name, sound] : sounds_.all())
        device_audio_.stop(sound);
}

std::optional<Outcome> ReplayRun::outcome() const {
    return day_outcome(world_);
}

}  // namespace quenbalo::replay
