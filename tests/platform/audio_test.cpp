#include <gtest/gtest.h>

#include "platform/audio.hpp"

namespace quenbalo::test {
namespace {

// A device whose own idea of what plays is wrong on purpose: a real mixer's
// answer depends on its clock, and the game must not act on it.
struct LyingDevice final : AudioDevice {
    void play(const SoundInfo&, bool) override { ++plays; }
    void stop(const SoundInfo&) override { ++stops; }
    bool is_playing(const SoundInfo&) const override { return says; }
    bool says = false;
    int plays = 0, stops = 0;
};

TEST(AudioTest, WhetherASoundPlaysIsCountedInStepsWhateverTheDeviceSays) {
    for (const bool device_says : {false, true}) {
        SoundTable sounds;
        sounds.add({"coin", "coin.ogg", 500, SoundGroup::Effect, false});  // 30 steps
        sounds.add({"tune", "tune.ogg", 100, SoundGroup::Music, true});
        LyingDevice device;
        device.says = device_says;
        Trace trace;
        Audio audio(sounds, device, trace);

        EXPECT_FALSE(audio.is_playing("coin"));
        audio.play("coin");
        audio.loop("tune");
        EXPECT_EQ(device.plays, 2) << "the device still sounds them";
        for (int step = 0; step < 29; ++step) {
            audio.step();
            EXPECT_TRUE(audio.is_playing("coin")) << step;
        }
        audio.step();
        EXPECT_FALSE(audio.is_playing("coin")) << "30 steps for half a second";
        for (int step = 0; step < 600; ++step)
            audio.step();
        EXPECT_TRUE(audio.is_playing("tune")) << "a loop plays until stopped";
        audio.stop("tune");
        EXPECT_FALSE(audio.is_playing("tune"));
        EXPECT_EQ(device.stops, 1);
        EXPECT_FALSE(audio.is_playing("no_such_sound"));
    }
}

}  // namespace
}  // namespace quenbalo::test
