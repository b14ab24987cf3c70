#include <gtest/gtest.h>

#include "platform/sdl/lifecycle.hpp"

namespace quenbalo::sdl {
namespace {

TEST(LifecycleTest, EachTripAwayPausesOnceAndResumesOnce) {
    using C = Lifecycle::Change;
    Lifecycle life;
    EXPECT_EQ(life.to_foreground(), C::None);  // a new window is shown: no resume
    EXPECT_EQ(life.to_background(), C::Paused);
    EXPECT_EQ(life.to_background(), C::None);  // minimised, then hidden
    EXPECT_TRUE(life.paused());
    EXPECT_EQ(life.to_foreground(), C::Resumed);
    EXPECT_EQ(life.to_foreground(), C::None);  // restored, then shown
    EXPECT_FALSE(life.paused());
}

}  // namespace
}  // namespace quenbalo::sdl
