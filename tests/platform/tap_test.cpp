/*
 * Pins down which entities receive a tap and in what order. A tap is queued on the world and
 * handed out when the fixture next runs; the handlers then note their calls in a list or counter.
 * The tests cover how the receivers are chosen, what an earlier handler can still change for later
 * ones, and the scaled shape that a point is tested against.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.hpp"

namespace quenbalo::test {
namespace {

TEST(TapTest, ReachesEveryEntityUnderThePointInCreationOrder) {
    WorldFixture f;
    std::vector<std::string> got;
    auto named = [&](const char* name, double x) -> Probe& {
        Probe& p = f.make(x, 50);
        p.on_tap = [&got, name](Probe&, double, double) { got.emplace_back(name); };
        return p;
    };
    named("back", 50);
    named("hidden", 50).visible = false;
    const Handle inactive = named("inactive", 50).handle();
    // A zero scale leaves no width to hit, and the next probe has no sprite to take a shape from.
    // Being invisible, as above, does not keep a tap away.
    named("flat", 50).xscale = 0;
    named("no-sprite", 50).sprite = kNoSprite;
    named("elsewhere", 200);
    // Probes reach 10 to each side of their origin, so this one covers 45 to 65 and "front" covers
    // 35 to 55. Both hold x = 50, and mirroring leaves the shape hittable.
    named("mirrored", 55).xscale = -1;
    named("front", 45);
    f.world->deactivate_all();
    for (Entity* e : f.world->all("probe"))
        if (e->handle() != inactive) f.world->reactivate(e->handle());

    f.world->queue_tap(50, 50);
    f.run();
    EXPECT_EQ(got, (std::vector<std::string>{"back", "hidden", "mirrored", "front"}));
}

TEST(TapTest, TakesTheSetThatExistsWhenDispatched) {
    WorldFixture f;
    int late_taps = 0, victim_taps = 0;
    Probe& spawner = f.make(50, 50);
    Probe& victim = f.make(50, 50);
    victim.on_tap = [&](Probe&, double, double) { ++victim_taps; };
    spawner.on_tap = [&](Probe&, double, double) {
        // Both changes fall inside the dispatch: the victim is gone before its turn, and the late
        // probe lies under the point but is created after the set was taken.
        f.world->destroy(victim.handle());
        Probe& late = f.make(50, 50);
        late.on_tap = [&](Probe&, double, double) { ++late_taps; };
    };
    f.world->queue_tap(50, 50);
    f.run();
    EXPECT_EQ(victim_taps, 0);
    EXPECT_EQ(late_taps, 0);
}

// The set under the point is fixed before its first member runs; after that
// only destruction or deactivation (the pause) takes the tap from a member.
TEST(TapTest, WhatAnEarlierHandlerDoesToLaterMembers) {
    WorldFixture f;
    std::vector<std::string> got;
    const auto named = [&](const char* name, double x) -> Probe& {
        Probe& p = f.make(x, 50);
        p.on_tap = [&got, name](Probe&, double, double) { got.emplace_back(name); };
        return p;
    };
    Probe& first = named("first", 50);
    Probe& moved = named("moved away", 50);
    Probe& flat = named("scaled to 0", 50);
    Probe& bare = named("sprite cleared", 50);
    Probe& hidden = named("hidden", 50);
    named("deactivated", 50);
    Probe& gone = named("destroyed", 50);
    Probe& arriving = named("moved in", 300);
    first.on_tap = [&](Probe&, double, double) {
        got.emplace_back("first");
        moved.x = 500;
        flat.xscale = 0;
        bare.sprite = kNoSprite;
        hidden.visible = false;
        f.world->deactivate_all();  // the way the pause does it
        // Everything but "deactivated" comes back, so that probe alone stays paused. "destroyed"
        // is reactivated too, so only its destruction can explain the missing tap.
        for (Probe* p : {&first, &moved, &flat, &bare, &hidden, &gone, &arriving})
            f.world->reactivate(p->handle());
        f.world->destroy(gone.handle());
        arriving.x = 50;
    };
    f.world->queue_tap(50, 50);
    f.run();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "moved away", "scaled to 0", "sprite cleared",
                                             "hidden"}));
}

TEST(TapTest, ShapeFollowsScaleAboutTheOrigin) {
    WorldFixture f;
    Probe& p = f.make(100, 100);
    p.xscale = 2;
    p.yscale = 0.5;
    const auto box = p.bbox();
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->left, 80);
    EXPECT_DOUBLE_EQ(box->right, 120);
    EXPECT_DOUBLE_EQ(box->top, 95);
    EXPECT_DOUBLE_EQ(box->bottom, 105);
    // This point is close to a corner of the box, where an ellipse would not reach; the next one
    // is 1 past the bottom edge.
    EXPECT_TRUE(p.contains(119, 104));
    EXPECT_FALSE(p.contains(100, 106));
}

}  // namespace
}  // namespace quenbalo::test
