#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/ad_service.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"
#include "platform/offline_ad_service.hpp"
#include "platform/world.hpp"
#include "replay/replay.hpp"
#include "replay/replay_player.hpp"
#include "replay/scratch_folder.hpp"

namespace quenbalo::replay {

// A recorded day played again in a world of its own: its save file in a
// scratch folder, the offline ad service, no prompt shown. What it hears,
// traces and logs goes where the caller says.
class ReplayRun {
  public:
    struct Setup {
        AudioDevice* audio = nullptr;   // none: silent
        std::ostream* trace = nullptr;  // none: untraced
        bool extras = true;             // the features beyond the rules, which count the outcome
        std::function<void(std::string_view)> log_echo;
        DebugLog::Echo log_echo_which = DebugLog::Echo::Notices;
    };
    // The game itself: its kinds and its state record, from whoever registers them all.
    struct Game {
        std::function<void(KindRegistry&)> register_kinds;
        std::function<std::unique_ptr<StateRecord>()> make_state;
    };
    static Result<std::unique_ptr<ReplayRun>> start(Replay replay, const Assets& assets,
                                                    const Game& game, Setup setup);
    ~ReplayRun();

    // One step drawn on `canvas`, the day's inputs due in it handed in first.
    void step(Canvas& canvas);
    bool over() const { return over_; }
    World& world() { return world_; }
    const ReplayPlayer& player() const { return player_; }
    const Replay& replay() const { return replay_; }
    // What the day came to as replayed (the features beyond the rules count it).
    std::optional<Outcome> outcome() const;
    // Stops every sound it may have left playing on the device.
    void hush();

  private:
    ReplayRun(Replay replay, const Assets& assets, const Game& game, Setup setup,
              ScratchFolder scratch);

    Replay replay_;
    ScratchFolder scratch_;
    HeadlessAudio silent_;
    Trace trace_;
    DebugLog log_;
    Audio audio_;
    SaveStore save_;
    Random random_;
    OfflineAdService ad_service_;
    Ads ads_;
    SilentRatingPrompt prompt_;
    Rating rating_;
    DeviceSwitches device_;
    KindRegistry kinds_;
    World world_;
    ReplayPlayer player_;
    AudioDevice& device_audio_;
    const SoundTable& sounds_;
    bool over_ = false;
};

}  // namespace quenbalo::replay
