#include <gtest/gtest.h>

#include "support/world_fixture.hpp"

namespace quenbalo::test {
namespace {

TEST(WorldTest, CreatorSetsFieldsRightAfterTheCreateHandler) {
    WorldFixture f;
    int seen_in_create = -1, seen_in_step = -1;
    f.setup = [&](Probe& p) {
        p.on_create = [&](Probe& self) { seen_in_create = self.value; };
        p.on_step = [&](Probe& self) { seen_in_step = self.value; };
    };
    Probe& p = f.make(0, 0);
    // The create handler has already run when make() returns, so it saw 0, and the 7 reaches only
    // the step handler.
    p.value = 7;
    EXPECT_EQ(seen_in_create, 0);
    f.run();
    EXPECT_EQ(seen_in_step, 7);
}

TEST(WorldTest, ExistsAndFirstFollowCreationAndDestruction) {
    WorldFixture f;
    EXPECT_FALSE(f.world->exists("probe"));
    Probe& a = f.make(1, 0);
    f.make(2, 0);
    f.make(3, 0, "other");
    EXPECT_TRUE(f.world->exists("other"));
    EXPECT_EQ(f.world->first("probe"), &a);
    f.world->destroy(a.handle());
    EXPECT_DOUBLE_EQ(f.world->first("probe")->x, 2);  // gone at once for every question
    // Only the probe at x = 2 counts: the first was destroyed and the third is of kind "other".
    EXPECT_EQ(f.world->all("probe").size(), 1u);
}

TEST(WorldTest, AKindsNumberTakenBeforeAnyExistsFindsWhatTheNameFinds) {
    WorldFixture f;
    const KindId probe = f.world->kind_id("probe");
    const KindId never = f.world->kind_id("never_made");
    EXPECT_EQ(f.world->kind_id("probe"), probe);
    EXPECT_NE(probe, never);
    EXPECT_FALSE(f.world->exists(probe));
    EXPECT_EQ(f.world->first(probe), nullptr);
    f.make(9, 0, "other");
    Probe& a = f.make(1, 0);
    Probe& b = f.make(2, 0);
    EXPECT_EQ(a.kind_id(), probe);
    EXPECT_TRUE(f.world->exists(probe));
    EXPECT_EQ(f.world->first(probe), &a);
    EXPECT_EQ(f.world->all(probe), (std::vector<Entity*>{&a, &b}));
    f.world->destroy(a.handle());
    EXPECT_EQ(f.world->first(probe), &b);
    f.world->destroy(b.handle());
    EXPECT_FALSE(f.world->exists(probe));
    EXPECT_EQ(f.world->first(probe), nullptr);
    EXPECT_FALSE(f.world->exists(never));
    EXPECT_FALSE(f.world->exists(KindId{}));
    EXPECT_TRUE(f.world->exists("other"));
}

TEST(WorldTest, InactiveEntitiesFreezeAndResumeWhereTheyStopped) {
    WorldFixture f;
    Probe& p = f.make(0, 0);
    int steps = 0;
    std::int64_t fired_at = -1;
    p.on_step = [&](Probe&) { ++steps; };
    p.on_alarm = [&](Probe&, int) { fired_at = f.world->now(); };
    // Undisturbed, this would fire in step 10; the 20 frozen steps move it to step 30.
    p.set_alarm(0, 10);
    p.hspeed = 1;
    p.image_speed = 1;
    p.tween_fade(1, 0, 10, tween::Curve::Linear);  // requested in step 0: first moves in step 1
    f.run(4);                                      // steps 0..3
    f.world->deactivate_all();
    f.run(20);  // steps 4..23 frozen
    EXPECT_EQ(steps, 4);
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.frame, 0);  // 4 frames, wrapped
    // Three moves, in steps 1 to 3, take 0.1 each, and the seven in steps 24 to 30 bring it to 0.
    // Speed is already at work in step 0, which is why x gains 4 and then 7.
    EXPECT_DOUBLE_EQ(p.alpha, 0.7);
    f.world->reactivate_all();
    f.run(6);  // steps 24..29
    EXPECT_EQ(fired_at, -1);
    f.run();  // step 30: the alarm's seventh remaining step
    EXPECT_EQ(fired_at, 30);
    EXPECT_DOUBLE_EQ(p.alpha, 0);
    EXPECT_DOUBLE_EQ(p.x, 11);
}

TEST(WorldTest, RoomChangeTakesEffectAfterTheStepAndDropsEverything) {
    WorldFixture f;
    f.rooms.add({1, "room_b", {{"other", 5, 6}}});
    Probe& p = f.make(0, 0);
    p.tween_move(0, 0, 100, 0, 50, tween::Curve::Linear);
    bool stepped_after_request = false;
    p.on_step = [&](Probe&) {
        f.world->goto_room(1);
        // The old room still answers questions within this step, although the change has been
        // requested.
        stepped_after_request = f.world->exists("probe");
    };
    f.run();
    EXPECT_TRUE(stepped_after_request);
    EXPECT_FALSE(f.world->exists("probe"));
    EXPECT_FALSE(f.world->exists("other"));  // the new room starts on the next step
    f.run();
    EXPECT_EQ(f.world->room_name(), "room_b");
    ASSERT_TRUE(f.world->exists("other"));
    EXPECT_DOUBLE_EQ(f.world->first("other")->x, 5);
    EXPECT_EQ(f.world->room_step(), 1);
    // The text searched for stops before a closing brace, so more fields may follow the name.
    EXPECT_NE(f.trace_text.str().find(R"({"event":"room","step":1,"room_step":0,"name":"room_b")"),
              std::string::npos);
}

TEST(WorldTest, MotionAppliesGravityThenSpeed) {
    WorldFixture f;
    Probe& coin = f.make(100, 200);
    coin.vspeed = -15;
    coin.hspeed = 6;
    coin.gravity = 0.6;
    f.run();
    EXPECT_DOUBLE_EQ(coin.vspeed, -14.4);
    // Gravity goes in first, so -14.4 moves y to 185.6; moving before adding it would give 185.
    EXPECT_DOUBLE_EQ(coin.y, 200 - 14.4);
    EXPECT_DOUBLE_EQ(coin.x, 106);
}

TEST(WorldTest, PathIsFollowedRelativeToItsStartAndLoops) {
    WorldFixture f;
    auto path = std::make_shared<Path>(Path{{{10, 10}, {10, 40}}});  // 30 long, straight down
    Probe& note = f.make(200, -100);
    note.path_start(path, 4, true);
    f.run(5);
    EXPECT_DOUBLE_EQ(note.x, 200);
    // Five steps of 4 make 20 along the path, whose first point (10, 10) is laid on the note's own
    // position, so x stays at 200.
    EXPECT_DOUBLE_EQ(note.y, -80);
    f.run(3);  // 32 units: back to the start and 2 along
    EXPECT_DOUBLE_EQ(note.y, -98);
}

// Started in step S, moment m runs in step S + 1 + m, wherever in step S it was
// started; seven steps long, it starts over right after its last moment.
TEST(WorldTest, LoopingTimelineRunsItsMomentsAgainFromTheNextStep) {
    for (const bool from_a_handler : {false, true}) {
        SCOPED_TRACE(from_a_handler ? "from a step handler" : "before the step");
        WorldFixture f;
        std::vector<std::int64_t> ran;  // (step, frame set) as step * 10 + frame
        auto blink = std::make_shared<Timeline>();
        for (int i = 0; i < 4; ++i)
            blink->moments.push_back({i * 2, [i, &ran, &f](Entity& e) {
                                          e.frame = i % 2;
                                          ran.push_back(f.world->now() * 10 + i % 2);
                                      }});
        Probe& p = f.make(0, 0);
        // Keeps the animation from changing the frame that the moments set.
        p.image_speed = 0;
        const std::int64_t start = from_a_handler ? 3 : 0;
        if (from_a_handler) {
            p.on_step = [&](Probe& self) {
                if (f.world->now() == start) self.timeline_start(blink, true);
            };
        } else {
            p.timeline_start(blink, true);
        }
        // These steps cover one full round and the first moment of the next. The moment after that
        // would be due in step s + 9, one step past the end of the run.
        f.run(static_cast<int>(start) + 10);
        const std::int64_t s = start + 1;
        EXPECT_EQ(ran, (std::vector<std::int64_t>{s * 10, (s + 2) * 10 + 1, (s + 4) * 10,
                                                  (s + 6) * 10 + 1, (s + 7) * 10}));
    }
}

// Logs the calls in order; a sprite is told apart by its x, so the probe placed at x = 2 shows up
// as "s2".
struct RecordingCanvas final : Canvas {
    std::vector<std::string> order;
    void sprite(const SpriteDraw& d) override { order.push_back("s" + std::to_string((int)d.x)); }
    void ring(double, double, double, double, Colour, double) override { order.push_back("ring"); }
    void disc(double, double, double, Colour, double) override { order.push_back("disc"); }
};

TEST(WorldTest, DrawsByDepthThenEndPassThenParticlesThenCovers) {
    WorldFixture f;
    RecordingCanvas canvas;
    f.make(1, 0).depth = 0;
    f.make(2, 0).depth = 10;  // further back: drawn first
    Probe& late = f.make(3, 0);
    late.depth = 0;
    late.on_draw_end = [&](Probe&) { canvas.order.push_back("end"); };
    f.make(4, 0).visible = false;
    Probe& cover = f.make(5, 0);  // drawn over everything, whatever its depth
    cover.depth = 100;
    cover.drawn_on_top = true;
    cover.on_draw_end = [&](Probe&) { canvas.order.push_back("cover end"); };
    // This burst leads to two ring calls, which have to fall between the end pass and the cover.
    f.world->particles().burst(ParticleKind::Ring, 0, 0, ParticleSize::Large, kWhite);
    f.world->step(canvas);
    EXPECT_EQ(canvas.order, (std::vector<std::string>{"s2", "s1", "s3", "end", "ring", "ring", "s5",
                                                      "cover end"}));
}

TEST(WorldTest, DumpListsEntityFieldsAndOwnFields) {
    WorldFixture f;
    Probe& p = f.make(10, 20);
    p.value = 3;
    p.set_alarm(2, 5);
    // No step has run yet, so alarm 2 still reads 5.
    const auto dump = f.world->dump();
    const auto& e = dump["entities"][0];
    for (const char* key : {"kind", "id", "x", "y", "visible", "active", "alpha", "xscale",
                            "yscale", "angle", "depth", "sprite", "frame", "alarms", "bbox"})
        EXPECT_TRUE(e.contains(key)) << key;
    EXPECT_EQ(e["kind"], "probe");
    EXPECT_EQ(e["sprite"], "box");
    EXPECT_EQ(e["alarms"][2], 5);
    // Left, top, right, bottom: the probe at (10, 20) reaches 10 each way.
    EXPECT_EQ(e["bbox"], nlohmann::ordered_json::parse("[0.0, 10.0, 20.0, 30.0]"));
    EXPECT_EQ(e["value"], 3);
}

}  // namespace
}  // namespace quenbalo::test
