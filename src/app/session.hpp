#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "app/options.hpp"
#include "platform/ad_service.hpp"
#include "platform/assets.hpp"
#include "platform/world.hpp"

namespace quenbalo {

// What a backend supplies to a run.
struct Backend {
    AudioDevice& audio;
    RatingPrompt& rating;
    DeviceSwitches& device;
    std::function<void(std::string_view)> log_echo;  // may be empty
};

// One run of the game: the world, its services and the scripted input, the same
// for the window and for headless runs.
class Session {
  public:
    static Result<std::unique_ptr<Session>> create(const Options& options, const Assets& assets,
                                                   Backend backend, std::ostream* trace_out,
                                                   std::vector<InputEvent> script);
    ~Session();

    // Queues the scripted input due in the coming step. An error names a
    // `tap KIND` whose kind has no entity now.
    std::optional<std::string> feed_script();
    // A tap for the coming step; an ad service's overlay on screen takes it first.
    void queue_tap(double x, double y);
    // The Back key for the coming step, with the same precedence.
    void queue_back();
    // Runs one step drawn on `canvas`, then writes any dump asked for at it.
    void step(Canvas& canvas);
    // The game ended, or the step budget of --steps is spent.
    bool finished() const;

    World& world() { return world_; }
    Trace& trace() { return trace_; }

  private:
    Session(const Options& options, const Assets& assets, Backend backend, std::ostream* trace_out,
            std::vector<InputEvent> script);

    Options options_;
    Backend backend_;
    Trace trace_;
    Trace dumps_;  // the trace itself, or standard output when there is no trace
    DebugLog log_;
    Audio audio_;
    SaveStore save_;
    Random random_;
    std::unique_ptr<AdService> ad_service_;
    Ads ads_;
    Rating rating_;
    KindRegistry kinds_;
    World world_;
    std::vector<InputEvent> script_;
    std::size_t next_event_ = 0;
    // QUENBALO_WARP=STEP:ROOM, a developer's shortcut for screenshots: go straight
    // to a room at a step, as if the game had gone there itself.
    std::optional<std::pair<std::int64_t, int>> warp_;
};

// The per-user folder the game keeps its save file in.
std::filesystem::path default_save_dir();

}  // namespace quenbalo
