#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/session.hpp"
#include "platform/canvas.hpp"

namespace quenbalo::test {

// The options of a headless session of seed 1 on a save folder.
inline Options headless_options(const std::filesystem::path& save_dir) {
    Options options;
    options.headless = true;
    options.seed = 1;
    options.save_dir = save_dir;
    return options;
}

// Runs a session's menu until its best-runs panel is up: the menu's buttons have
// popped in by step 330, when its leaderboard button is tapped, and the panel has
// come in by 380.
inline ::testing::AssertionResult open_best_runs_panel(Session& s, Canvas& canvas) {
    World& menu = s.world();
    const auto run_to = [&](std::int64_t step) {
        while (menu.now() < step) {
            s.feed_script();
            s.step(canvas);
        }
    };
    run_to(330);
    const auto button = menu.tap_point("btn_leaderboard");
    if (!button) return ::testing::AssertionFailure() << "the menu shows no leaderboard button";
    s.queue_tap(button->x, button->y);
    run_to(380);
    return ::testing::AssertionSuccess();
}

}  // namespace quenbalo::test
