#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.hpp"

namespace quenbalo::test {
namespace {

// While a capture is up only its holder takes taps; the one pushed last holds
// them; popped, or gone with its holder, the capture under it holds them again.
TEST(TapCaptureTest, TheTopCapturesHolderAloneTakesTaps) {
    WorldFixture f;
    std::vector<std::string> got;
    const auto named = [&](const char* name) -> Probe& {
        Probe& p = f.make(50, 50);
        p.on_tap = [&got, name](Probe&, double, double) { got.emplace_back(name); };
        return p;
    };
    named("button");
    Probe& panel = named("panel");
    Probe& confirm = named("confirm");
    const auto tap = [&] {
        got.clear();
        f.world->queue_tap(50, 50);
        f.run();
        return got;
    };
    using Got = std::vector<std::string>;
    EXPECT_EQ(tap(), (Got{"button", "panel", "confirm"}));
    f.world->push_capture(panel.handle(), true);
    EXPECT_EQ(tap(), Got{"panel"});
    f.world->push_capture(confirm.handle(), false);
    EXPECT_EQ(tap(), Got{"confirm"});
    EXPECT_FALSE(f.world->back_captured()) << "the top one leaves the Back key alone";
    f.world->destroy(confirm.handle());
    EXPECT_EQ(tap(), Got{"panel"});
    EXPECT_TRUE(f.world->back_captured());
    f.world->pop_capture(panel.handle());
    EXPECT_FALSE(f.world->captured());
    EXPECT_EQ(tap(), (Got{"button", "panel"}));
}

// A holder still needs the tap under its shape: a capture takes taps from the
// others, it does not widen the holder.
TEST(TapCaptureTest, ATapBesideTheHolderGoesNowhere) {
    WorldFixture f;
    int under = 0, holder_taps = 0;
    f.make(150, 50).on_tap = [&](Probe&, double, double) { ++under; };
    Probe& holder = f.make(50, 50);
    holder.on_tap = [&](Probe&, double, double) { ++holder_taps; };
    f.world->push_capture(holder.handle(), false);
    f.world->queue_tap(150, 50);
    f.run();
    EXPECT_EQ(under, 0);
    EXPECT_EQ(holder_taps, 0);
}

// An overlay over the room takes the input as it is given, while it shows,
// whatever the room's own captures; the one pushed last first.
TEST(TapCaptureTest, AnOverlayTakesInputAheadOfTheRoomWhileItShows) {
    struct Overlay final : TapCapture {
        bool showing = false;
        int taps = 0, backs = 0;
        bool take_tap(double, double) override { return showing && ++taps > 0; }
        bool take_back() override { return showing && ++backs > 0; }
    };
    WorldFixture f;
    int panel_taps = 0;
    Probe& panel = f.make(50, 50);
    panel.on_tap = [&](Probe&, double, double) { ++panel_taps; };
    Overlay under, over;
    f.world->push_capture(under);
    f.world->push_capture(over);
    f.world->push_capture(panel.handle(), true);
    const auto tap = [&] {
        f.world->queue_tap(50, 50);
        f.run();
    };
    tap();
    EXPECT_EQ(panel_taps, 1) << "nothing shows: the room has it";
    under.showing = over.showing = true;
    tap();
    f.world->queue_back();
    EXPECT_EQ(over.taps, 1);
    EXPECT_EQ(over.backs, 1);
    EXPECT_EQ(under.taps, 0);
    EXPECT_EQ(panel_taps, 1);
    f.world->pop_capture(over);
    tap();
    EXPECT_EQ(under.taps, 1);
    EXPECT_TRUE(f.world->captured()) << "the room's own capture stays";
}

}  // namespace
}  // namespace quenbalo::test
