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

}  // namespace
}  // namespace quenbalo::test
