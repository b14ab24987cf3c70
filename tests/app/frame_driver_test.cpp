#include <gtest/gtest.h>

#include <optional>

#include "app/frame_driver.hpp"

namespace quenbalo::test {
namespace {

// A target that counts what the driver asks of it.
struct CountingTarget final : FrameTarget {
    bool open = true, away = false, shows_new = false;
    int owed = 0, held_after = -1;  // the dialog held the game after that many steps
    int steps = 0, presents = 0, sleeps = 0, waits = 0, hold_count = 0;
    std::optional<int> ends_at;  // step number that ends the run
    bool poll() override { return open; }
    bool paused() const override { return away; }
    void wait_in_background() override { ++waits; }
    int due() override { return owed; }
    void sleep_until_due() override { ++sleeps; }
    int holds() const override { return hold_count; }
    std::optional<int> step() override {
        if (ends_at && steps == *ends_at) return 0;
        if (++steps == held_after) ++hold_count;
        return std::nullopt;
    }
    bool changed() const override { return shows_new; }
    void present() override { ++presents; }
};

// Each policy takes its steps and shows its frames as its target needs.
TEST(FrameDriverTest, EachPolicyStepsAndShowsAsItsTargetNeeds) {
    struct Case {
        const char* name;
        FramePolicy policy;
        int owed;
        bool changed;
        int steps, presents, sleeps;
    };
    const Case cases[] = {
        {"headless: one step, nothing shown", FramePolicy::headless(), 3, true, 1, 0, 0},
        {"desktop: the steps due, the changed frame", FramePolicy::desktop(), 3, true, 3, 1, 0},
        {"desktop: an unchanged frame is not drawn again", FramePolicy::desktop(), 2, false, 2, 0,
         0},
        {"desktop: nothing due, it sleeps", FramePolicy::desktop(), 0, true, 0, 0, 1},
        {"page: nothing due, it returns to the page", FramePolicy::browser(), 0, true, 0, 0, 0},
        {"page: an unchanged frame is not drawn again", FramePolicy::browser(), 1, false, 1, 0, 0},
        {"bench: one step, every frame shown", FramePolicy::frame_bench(), 3, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingTarget t;
        t.owed = c.owed;
        t.shows_new = c.changed;
        const FrameResult r = FrameDriver(t, c.policy).frame();
        EXPECT_FALSE(r.exit);
        EXPECT_EQ(t.steps, c.steps);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(t.presents, c.presents);
        EXPECT_EQ(r.presented, c.presents == 1);
        EXPECT_EQ(t.sleeps, c.sleeps);
    }
}

// In the background no step is taken; owed steps stop once a dialog held the
// game; a closed window or the run's end stops the loop with its code.
TEST(FrameDriverTest, TheBackgroundHoldsAndEndsStopTheSteps) {
    CountingTarget away;
    away.away = true;
    away.owed = 2;
    EXPECT_FALSE(FrameDriver(away, FramePolicy::desktop()).frame().exit);
    EXPECT_EQ(away.steps, 0);
    EXPECT_EQ(away.waits, 1);

    CountingTarget held;
    held.owed = 4;
    held.held_after = 1;
    FrameDriver(held, FramePolicy::desktop()).frame();
    EXPECT_EQ(held.steps, 1) << "the time the dialog took is not owed";

    CountingTarget closed;
    closed.open = false;
    EXPECT_EQ(FrameDriver(closed, FramePolicy::desktop()).frame().exit, 0);

    CountingTarget ending;
    ending.ends_at = 5;
    EXPECT_EQ(FrameDriver(ending, FramePolicy::headless()).run(), 0);
    EXPECT_EQ(ending.steps, 5);
}

}  // namespace
}  // namespace quenbalo::test
