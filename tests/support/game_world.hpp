#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/game.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/world.hpp"
#include "shell/game_state.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {

// The game's own kinds, rooms and pictures in a world a test drives step by step,
// starting in any room it likes: once built, that room's step 0 has run (the
// boot room's drawn on `boot_canvas` where one is given).
class GameWorld {
  public:
    explicit GameWorld(int first_room = 0, Canvas* boot_canvas = nullptr)
        : assets_(load_assets(default_asset_dir())) {
        if (!assets_) {
            ADD_FAILURE() << assets_.error();
            return;
        }
        game::register_kinds(kinds);
        headless.trace.attach(&trace_text);
        headless.ad_service.set_post([this](AsyncEvent e) { world->post_async(std::move(e)); });
        world =
            std::make_unique<World>(assets_->sprites, assets_->rooms, kinds, headless.services());
        world->set_state(game::make_state());
        if (first_room != 0) world->goto_room(first_room);
        world->step(boot_canvas ? *boot_canvas : canvas);  // the boot room's step 0
        headless.step();
        if (first_room != 0) run();  // and the chosen room's step 0
    }

    game::GameState& state() { return world->state<game::GameState>(); }
    void run(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world->step(canvas);
            headless.step();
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
    TempDir dir;

  private:
    SoundTable empty_sounds_;
    Result<Assets> assets_;

  public:
    HeadlessServices headless{assets_ ? assets_->sounds : empty_sounds_, dir.path(), 7};
    NullCanvas canvas;
    std::unique_ptr<World> world;
};

}  // namespace quenbalo::test
