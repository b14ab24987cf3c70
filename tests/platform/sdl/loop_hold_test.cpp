// A dialog that blocks the loop: the game is held meanwhile and owes no steps after.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/loop_hold.hpp"

namespace quenbalo::sdl {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kStep = kSecond / 60;

struct Loop {
    FixedStepClock clock{60, 4};
    std::int64_t now = 0;
    bool background = false;
    std::vector<const char*> sound;
    LoopHold hold{clock,
                  {[this] { return now; }, [this] { sound.push_back("pause"); },
                   [this] { sound.push_back("resume"); }, [this] { return background; }}};

    // Runs `n` frames one step apart; the fewest and most steps a frame took.
    std::pair<int, int> frames(int n) {
        int fewest = 1000, most = 0;
        for (int i = 0; i < n; ++i, now += kStep) {
            const int due = clock.due(now);
            fewest = std::min(fewest, due);
            most = std::max(most, due);
        }
        return {fewest, most};
    }
};

TEST(LoopHoldTest, TheTimeADialogWasOpenIsNotCaughtUp) {
    Loop plain, held;
    for (Loop* l : {&plain, &held}) {
        l->clock.reset(0);
        l->frames(60);
    }
    // The same ten-second dialog; only `held` goes through the hold.
    held.hold.begin();
    plain.now += 10 * kSecond;
    held.now += 10 * kSecond;
    held.hold.end();
    EXPECT_EQ(plain.clock.due(plain.now), 4) << "without the hold the loop races to catch up";
    EXPECT_EQ(held.frames(120), std::pair(1, 1)) << "one step a frame from the moment it closes";
    EXPECT_EQ(held.hold.ended(), 1);
}

TEST(LoopHoldTest, SoundPausesForTheDialogAndResumesOnlyInTheForeground) {
    Loop l;
    l.hold.begin();
    l.hold.begin();  // a dialog over a dialog
    l.hold.end();
    EXPECT_EQ(l.sound, (std::vector<const char*>{"pause"}));
    l.hold.end();
    EXPECT_EQ(l.sound, (std::vector<const char*>{"pause", "resume"}));

    // Sent to the background while the dialog was open: the return resumes the sound.
    l.hold.begin();
    l.background = true;
    l.hold.end();
    EXPECT_EQ(l.sound, (std::vector<const char*>{"pause", "resume", "pause"}));
    l.hold.end();  // an unmatched end changes nothing
    EXPECT_EQ(l.hold.ended(), 2);
}

}  // namespace
}  // namespace quenbalo::sdl
