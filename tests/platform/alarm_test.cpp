/*
 * Checks the exact step in which an entity's alarm fires: one set to N during step S must fire in
 * step S + N, whichever part of the step set it. Probes made through the fixture carry handler
 * functions that set alarms and record the current step or alarm number in a local vector, which
 * is compared with the expected list after the run. Handlers must be in place before the step that
 * calls them. The other tests cover overriding, rearming, rounding, extreme counts and stale
 * handles.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/world_fixture.hpp"

namespace quenbalo::test {
namespace {

// RoomStart uses the step before this one to change rooms, so at least one step has to come first.
constexpr int kSetAt = 5;
constexpr int kDelay = 3;

// Where, during step kSetAt, another entity sets the target's alarm 0 to kDelay.
enum class Setter { AlarmBefore, AlarmAfter, Tap, Async, Step, DrawEnd, CreateInStep, RoomStart };

std::string setter_name(const ::testing::TestParamInfo<Setter>& info) {
    // Indexed by the enum's value, so the order must match Setter and a new setter needs its name
    // here too.
    constexpr const char* kNames[] = {"AlarmBefore", "AlarmAfter", "Tap",          "Async",
                                      "Step",        "DrawEnd",    "CreateInStep", "RoomStart"};
    return kNames[static_cast<int>(info.param)];
}

class AlarmPhaseTest : public ::testing::TestWithParam<Setter> {};

// Every setter expects step 5 + 3 = 8. A plain countdown once a step would give 7 when the
// target's count still follows in step 5, and 8 when it has passed.
TEST_P(AlarmPhaseTest, AlarmSetDuringStepSFiresInStepSPlusN) {
    WorldFixture f;
    const Setter setter = GetParam();
    std::vector<std::int64_t> fired;
    Handle target;
    // Captures target by reference because the handle is assigned further down, before the first
    // step runs.
    auto arm = [&](Probe&) { f.world->set_alarm(target, 0, kDelay); };

    if (setter == Setter::RoomStart) {
        // A room's initial entity arms itself in its create handler during the room's step 0.
        f.rooms.add({1, "room_b", {{"probe", 0, 0}}});
        f.setup = [&](Probe& p) {
            p.on_create = [&](Probe& self) {
                // The step check keeps a probe created in another step from arming itself.
                if (f.world->now() == kSetAt) self.set_alarm(0, kDelay);
            };
            p.on_alarm = [&](Probe&, int n) {
                if (n == 0) fired.push_back(f.world->now());
            };
        };
        Probe& mover = f.make(0, 0);
        // Set before step 0, so it fires in step 4, and room_b then has its first step in step 5.
        mover.set_alarm(0, kSetAt - 1);
        mover.on_alarm = [&](Probe&, int) { f.world->goto_room(1); };
        f.run(kSetAt + kDelay + 2);
        EXPECT_EQ(fired, std::vector<std::int64_t>{kSetAt + kDelay});
        return;
    }

    Probe* setter_probe = nullptr;
    // Creation order decides whose alarms come first within a step. Here the target's turn in step
    // 5 is over when the setter arms it; in the other branch it is still to come.
    if (setter == Setter::AlarmAfter) {
        Probe& t = f.make(0, 0);
        target = t.handle();
        setter_probe = &f.make(100, 100);
    } else {
        setter_probe = &f.make(100, 100);
        target = f.make(0, 0).handle();
    }
    f.world->get<Probe>(target)->on_alarm = [&](Probe&, int n) {
        if (n == 0) fired.push_back(f.world->now());
    };
    Probe& s = *setter_probe;
    switch (setter) {
        case Setter::AlarmBefore:
        case Setter::AlarmAfter:
            s.set_alarm(1, kSetAt);
            s.on_alarm = [&](Probe& p, int) { arm(p); };
            break;
        case Setter::Tap:
            s.on_tap = [&](Probe& p, double, double) { arm(p); };
            break;
        case Setter::Async:
            s.on_async = [&](Probe& p, const AsyncEvent&) { arm(p); };
            break;
        case Setter::Step:
            s.on_step = [&](Probe& p) {
                if (f.world->now() == kSetAt) arm(p);
            };
            break;
        case Setter::DrawEnd:
            s.on_draw_end = [&](Probe& p) {
                if (f.world->now() == kSetAt) arm(p);
            };
            break;
        case Setter::CreateInStep:
            // The newly created entity arms its own alarm in its create handler.
            s.on_step = [&](Probe&) {
                if (f.world->now() != kSetAt) return;
                // Only the entity created below should get these handlers, so setup is put in
                // place just before create and removed right after.
                f.setup = [&](Probe& p) {
                    p.on_create = [&](Probe& self) { self.set_alarm(0, kDelay); };
                    p.on_alarm = [&](Probe&, int n) {
                        if (n == 0) fired.push_back(f.world->now());
                    };
                };
                f.world->create("other", 0, 0);
                f.setup = nullptr;
            };
            break;
        case Setter::RoomStart:
            break;
    }
    // Steps 0 to 9 run singly so that input can be queued just before step 5. Step 9 lies past the
    // expected firing and would show a second one.
    for (int i = 0; i < kSetAt + kDelay + 2; ++i) {
        if (f.world->now() == kSetAt && setter == Setter::Tap) f.world->queue_tap(100, 100);
        if (f.world->now() == kSetAt && setter == Setter::Async) f.world->post_async({});
        f.run();
    }
    EXPECT_EQ(fired, std::vector<std::int64_t>{kSetAt + kDelay});
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, AlarmPhaseTest,
                         ::testing::Values(Setter::AlarmBefore, Setter::AlarmAfter, Setter::Tap,
                                           Setter::Async, Setter::Step, Setter::DrawEnd,
                                           Setter::CreateInStep, Setter::RoomStart),
                         setter_name);

// All three alarms are due in step 3, and the first probe's handler runs before the others fire.
// The delayed one moves to 3 + 4 = 7; the cancelled one, set to -1, is absent from the list.
TEST(AlarmTest, DueAlarmCanBeOverriddenOrCancelledBeforeItFires) {
    WorldFixture f;
    Probe& first = f.make(0, 0);
    Probe& delayed = f.make(0, 0);
    Probe& cancelled = f.make(0, 0);
    std::vector<std::pair<std::int64_t, int>> fired;
    for (Probe* p : {&delayed, &cancelled}) {
        p->set_alarm(0, 3);  // due in step 3
        // p is captured by value because the loop variable is gone when the handler runs.
        p->on_alarm = [&fired, &f, p, &delayed](Probe&, int) {
            fired.emplace_back(f.world->now(), p == &delayed ? 1 : 2);
        };
    }
    first.set_alarm(0, 3);  // fires first in step 3 and changes the other two
    first.on_alarm = [&](Probe&, int) {
        delayed.set_alarm(0, 4);
        cancelled.set_alarm(0, -1);
    };
    f.run(10);
    EXPECT_EQ(fired, (std::vector<std::pair<std::int64_t, int>>{{7, 1}}));
}

// Were the count cleared after the handler, the new count would be wiped and only step 2 recorded.
TEST(AlarmTest, ClearedBeforeHandlerSoItCanRearmItself) {
    WorldFixture f;
    Probe& p = f.make(0, 0);
    std::vector<std::int64_t> fired;
    p.set_alarm(0, 2);
    p.on_alarm = [&](Probe& self, int) {
        EXPECT_EQ(self.alarm_value(0), -1);
        fired.push_back(f.world->now());
        if (fired.size() < 3) self.set_alarm(0, 2);
    };
    f.run(10);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{2, 4, 6}));
}

TEST(AlarmTest, FractionalCountsAsNextWholeStepAndZeroCancels) {
    WorldFixture f;
    Probe& p = f.make(0, 0);
    std::vector<std::pair<int, std::int64_t>> fired;
    p.on_alarm = [&](Probe&, int n) { fired.emplace_back(n, f.world->now()); };
    p.set_alarm(0, 14.907);
    p.set_alarm(1, 0);
    f.run(20);
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::int64_t>>{{0, 15}}));
}

// 3e9 does not fit an int and is held at the largest one. NaN and negative counts become -1, the
// value of an alarm that is not set.
TEST(AlarmTest, OutOfRangeCountsAndNumbersAreSafe) {
    WorldFixture f;
    Probe& p = f.make(0, 0);
    const struct {
        double steps;
        int held;
    } counts[] = {{3e9, std::numeric_limits<int>::max()},
                  {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
                  {std::numeric_limits<double>::quiet_NaN(), -1},
                  {-3e9, -1}};
    for (const auto& c : counts) {
        p.set_alarm(3, c.steps);
        EXPECT_EQ(p.alarm_value(3), c.held) << c.steps;
    }
    for (const int n : {-1, 12, 1000}) {
        p.set_alarm(n, 5);
        EXPECT_EQ(p.alarm_value(n), -1) << n;
    }
    // The last count above left -1; a step must not count it down further.
    f.run();
    EXPECT_EQ(p.alarm_value(3), -1);
}

TEST(AlarmTest, AlarmsOfOneEntityDueInOneStepFireLowestNumberFirst) {
    WorldFixture f;
    Probe& p = f.make(0, 0);
    std::vector<int> fired;
    p.on_alarm = [&](Probe&, int n) { fired.push_back(n); };
    for (const int n : {7, 2, 5, 0})
        p.set_alarm(n, 3);
    f.run(5);
    EXPECT_EQ(fired, (std::vector<int>{0, 2, 5, 7}));
}

// A handle to a destroyed entity finds nothing, even after a new entity may have taken its slot,
// so the two handles must differ.
TEST(AlarmTest, StaleHandleIsSafe) {
    WorldFixture f;
    const Handle h = f.make(0, 0).handle();
    f.world->destroy(h);
    f.run();
    f.world->set_alarm(h, 0, 1);
    EXPECT_EQ(f.world->get(h), nullptr);
    EXPECT_EQ(f.world->id_of(h), 0);
    const Handle reused = f.make(0, 0).handle();  // may take the same slot
    EXPECT_NE(reused, h);
    EXPECT_EQ(f.world->get(h), nullptr);
}

}  // namespace
}  // namespace quenbalo::test
