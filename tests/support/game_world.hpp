#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/assets.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"
#include "platform/local_ad_service.hpp"
#include "platform/world.hpp"
#include "shell/game.hpp"
#include "shell/game_state.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {

// The game's own kinds, rooms and pictures in a world a test drives step by step,
// starting in any room it likes: once built, that room's step 0 has run.
class GameWorld {
  public:
    explicit GameWorld(int first_room = 0) : assets_(load_assets(default_asset_dir())) {
        if (!assets_) {
            ADD_FAILURE() << assets_.error();
            return;
        }
        game::register_kinds(kinds);
        trace.attach(&trace_text);
        world =
            std::make_unique<World>(assets_->sprites, assets_->rooms, kinds,
                                    Services{trace, log, audio, save, random, ads, rating, device});
        world->set_state(game::make_state());
        if (first_room != 0) world->goto_room(first_room);
        run();                       // the boot room's step 0
        if (first_room != 0) run();  // and the chosen room's step 0
    }

    game::GameState& state() { return world->state<game::GameState>(); }
    void run(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world->step(canvas);
            audio_device.step();
        }
    }
    // Runs until `done` holds, at most `limit` steps; the number of steps run.
    template <class F>
    int run_until(F done, int limit = 100000) {
        int n = 0;
        while (!done() && n < limit) {
            run();
            ++n;
        }
        return n;
    }
    std::string trace_lines() const { return trace_text.str(); }

    KindRegistry kinds;
    std::ostringstream trace_text;
    Trace trace;
    DebugLog log{trace};
    HeadlessAudio audio_device;
    TempDir dir;

  private:
    SoundTable empty_sounds_;
    Result<Assets> assets_;

  public:
    Audio audio{assets_ ? assets_->sounds : empty_sounds_, audio_device, trace};
    SaveStore save{dir.path(), trace, log};
    Random random{7};
    LocalAdService ad_service{[this](AsyncEvent e) { world->post_async(std::move(e)); }};
    Ads ads{ad_service, trace};
    SilentRatingPrompt prompt;
    Rating rating{prompt, trace};
    DeviceSwitches device;
    NullCanvas canvas;
    std::unique_ptr<World> world;
};

}  // namespace quenbalo::test
