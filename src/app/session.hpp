#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "app/options.hpp"
#include "autoplay/auto_player.hpp"
#include "autoplay/lookout.hpp"
#include "platform/ad_service.hpp"
#include "platform/assets.hpp"
#include "platform/rating_overlay.hpp"
#include "platform/world.hpp"
#include "replay/replay_recorder.hpp"
#include "replay/replay_run.hpp"
#include "replay/replay_writer.hpp"

namespace quenbalo {

// What a backend supplies to a run.
struct Backend {
    AudioDevice& audio;
    RatingPrompt& rating;
    DeviceSwitches& device;
    std::function<void(std::string_view)> log_echo;  // may be empty
    DebugLog::Echo log_echo_which = DebugLog::Echo::Notices;
};

// One run of the game: the world, its services and the scripted input, the same
// for the window and for headless runs.
class Session {
  public:
    static Result<std::unique_ptr<Session>> create(const Options& options, const Assets& assets,
                                                   Backend backend, std::ostream* trace_out,
                                                   std::vector<InputEvent> script);
    ~Session();

    // Queues the scripted input due in the coming step.
    std::optional<std::string> feed_script();
    // A tap for the coming step; an ad service's overlay on screen takes it first.
    void queue_tap(double x, double y);
    // The Back key for the coming step, with the same precedence.
    void queue_back();
    // Runs one step drawn on `canvas`, with any dump asked for at it taken once
    // the step has been drawn.
    void step(Canvas& canvas);
    // After a step: a `tap KIND` of the script found no entity of its kind in
    // the step it was due. The run stops with it.
    const std::optional<std::string>& input_error() const { return input_error_; }
    // Once, when progress is found not to be kept: the line to tell the player.
    std::optional<std::string> take_save_warning();
    // The game ended, or the step budget of --steps is spent.
    bool finished() const;

    // The world on screen: a replayed day's while one is watched.
    World& world() { return watch_ ? watch_->world() : world_; }
    const AutoPlayer* autoplay() const { return autoplay_ ? &*autoplay_ : nullptr; }
    Trace& trace() { return trace_; }

  private:
    Session(const Options& options, const Assets& assets, Backend backend, std::ostream* trace_out,
            std::vector<InputEvent> script);

    void dump_if_asked();
    void record_after_step();
    void step_watch(Canvas& canvas);
    void watch_tap(double x, double y);
    void watch_from_panel();
    // The panel's save and open buttons, and a file picked in the page.
    void replay_files_from_panel();
    void watch_picked_file();
    // Watches `text` over the menu, which comes back once it is over; false,
    // with one line said, when it cannot be watched.
    bool watch_over_menu(const Result<std::string>& text, const std::string& what);
    void say_cannot(const std::string& line);
    void end_panel_watch();
    void draw_watch_controls(Canvas& canvas) const;

    Options options_;
    Backend backend_;
    Trace trace_;
    Trace dumps_;  // the trace itself, or standard output when there is no trace
    DebugLog log_;
    Audio audio_;
    std::string save_dir_note_;  // why the save file is not in the per-user folder
    SaveStore save_;
    Random random_;
    std::unique_ptr<AdService> ad_service_;
    Ads ads_;
    // The rating prompt in the game's style, where a player is there to answer it;
    // otherwise the backend's own prompt.
    RatingOverlay rating_overlay_;
    bool overlay_rating_;
    Rating rating_;
    // The online board, with an address; it sends nothing until the player shares.
    std::unique_ptr<BoardLink> board_;
    KindRegistry kinds_;
    World world_;
    std::vector<InputEvent> script_;
    std::size_t next_event_ = 0;
    std::optional<std::string> input_error_;
    bool save_warned_ = false;
    std::optional<AutoPlayer> autoplay_;  // with --autoplay
    Lookout lookout_;                     // what the autoplay player sees
    // QUENBALO_WARP=STEP:ROOM, a developer's shortcut for screenshots: go straight
    // to a room at a step, as if the game had gone there itself.
    std::optional<std::pair<std::int64_t, int>> warp_;

    // Every day played is recorded and kept in the save folder's replays/.
    std::optional<replay::ReplayRecorder> recorder_;
    std::unique_ptr<replay::ReplayWriter> writer_;
    // A recorded day being watched (--replay), at 1, 2 or 4 steps a frame.
    std::unique_ptr<replay::ReplayRun> watch_;
    int watch_speed_ = 1;
    bool watch_skip_ = false;
    bool watch_left_ = false;
    bool watch_from_menu_ = false;    // from the best-runs panel: the menu comes back after
    KindId best_runs_panel_;          // looked for every step
    std::int64_t offered_panel_ = 0;  // the best-runs panel told of the replays kept
    const Assets& assets_;
};

// QUENBALO_WARP's STEP:ROOM, the room one of `rooms`.
Result<std::pair<std::int64_t, int>> parse_warp(std::string_view text, const RoomTable& rooms);

// The per-user folder the game keeps its save file in. When the platform has
// none, the current folder, with the reason in `fallback_note` for the log.
std::filesystem::path default_save_dir(std::string* fallback_note);
std::filesystem::path default_save_dir();

}  // namespace quenbalo
