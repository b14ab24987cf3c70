#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_audio.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

using namespace std::chrono_literals;

// A quiet tone as a 16-bit mono WAV at 44.1 kHz.
void write_wav(const std::filesystem::path& file, double seconds) {
    const auto samples = static_cast<std::uint32_t>(44100 * seconds);
    const std::uint32_t bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i % 100) * 40));
}

// The window shuts SDL down as a game ends; a test does it with this, or
// what SDL keeps per thread (its last error) reads as leaked.
struct SdlShutdown {
    ~SdlShutdown() { SDL_Quit(); }
};

// The mixer on SDL's dummy device, which plays in real time to nowhere.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        write_wav(dir.path() / "blip.wav", 0.05);
        write_wav(dir.path() / "bell.wav", 3.0);
        write_wav(dir.path() / "tune.wav", 3.0);
        sounds.add({"blip", "blip.wav", 50, SoundGroup::Effect, false});
        sounds.add({"bell", "bell.wav", 3000, SoundGroup::Effect, false});
        sounds.add({"tune", "tune.wav", 3000, SoundGroup::Music, true});
        sounds.add({"tune2", "tune.wav", 3000, SoundGroup::Music, true});
        opened = SdlAudio::open();
        if (!opened.audio) GTEST_SKIP() << "no audio device: " << opened.silent_reason;
        // Each decoded when it is first played, as the window has them.
        for (const auto& [name, sound] : sounds.all())
            opened.audio->know(sound, dir.path());
    }
    // The mixer keeps its post-mix hook across openings: it must not outlive the counter.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }
    const SoundInfo& info(const char* name) const { return *sounds.find(name); }
    // Waits, up to a generous bound, for a sound to end on its own.
    bool ends(const char* name) {
        for (int i = 0; i < 1000 && opened.audio->is_playing(info(name)); ++i)
            std::this_thread::sleep_for(10ms);
        return !opened.audio->is_playing(info(name));
    }
    // Waits, up to a generous bound, until the device has mixed this much sound.
    bool mixes(double seconds) {
        const long bytes = mixed_bytes.load() + static_cast<long>(seconds * bytes_per_second());
        for (int i = 0; i < 1000 && mixed_bytes.load() < bytes; ++i)
            std::this_thread::sleep_for(10ms);
        return mixed_bytes.load() >= bytes;
    }
    static long bytes_per_second() {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        return static_cast<long>(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    }
    void count_mixed() {
        Mix_SetPostMix([](void* counter, Uint8*,
                          int len) { *static_cast<std::atomic<long>*>(counter) += len; },
                       &mixed_bytes);
    }

    SdlShutdown shutdown;  // last to go
    test::TempDir dir;
    SoundTable sounds;
    std::atomic<long> mixed_bytes{0};  // outlives the device, which adds to it
    SdlAudio::Opened opened;
};

TEST_F(SdlAudioTest, ASoundPlaysUntilItsEndALoopUntilStopped) {
    SdlAudio& audio = *opened.audio;
    audio.play(info("blip"), false);
    EXPECT_TRUE(audio.is_playing(info("blip")));
    EXPECT_TRUE(ends("blip"));

    count_mixed();
    audio.play(info("blip"), true);
    ASSERT_TRUE(mixes(0.2));  // four times its length
    EXPECT_TRUE(audio.is_playing(info("blip")));
    audio.stop(info("blip"));
    EXPECT_FALSE(audio.is_playing(info("blip")));
}

TEST_F(SdlAudioTest, PlayedAgainItSoundsTwiceAndStopSilencesEveryCopy) {
    SdlAudio& audio = *opened.audio;
    audio.play(info("bell"), false);
    audio.play(info("bell"), false);
    audio.play(info("blip"), true);
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.stop(info("bell"));
    EXPECT_FALSE(audio.is_playing(info("bell")));
    EXPECT_TRUE(audio.is_playing(info("blip")));  // other sounds play on
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ChannelsOfEndedSoundsAreNotMistakenForThem) {
    SdlAudio& audio = *opened.audio;
    audio.play(info("blip"), false);
    ASSERT_TRUE(ends("blip"));
    audio.play(info("bell"), false);  // takes the channel the blip had
    EXPECT_FALSE(audio.is_playing(info("blip")));
    audio.stop(info("blip"));
    EXPECT_TRUE(audio.is_playing(info("bell")));
}

// Tunes stream from their files, one at a time, beside the effects.
TEST_F(SdlAudioTest, ATuneStreamsUntilStoppedAndOnlyItsOwnStopEndsIt) {
    SdlAudio& audio = *opened.audio;
    audio.play(info("tune"), true);
    audio.play(info("bell"), false);
    EXPECT_TRUE(audio.is_playing(info("tune")));
    EXPECT_EQ(Mix_Playing(-1), 1) << "a tune takes no mixer channel";

    audio.play(info("tune"), true);  // played again, it starts over: still one tune
    EXPECT_TRUE(audio.is_playing(info("tune")));
    audio.play(info("tune2"), true);
    EXPECT_FALSE(audio.is_playing(info("tune")));
    EXPECT_TRUE(audio.is_playing(info("tune2")));

    audio.stop(info("tune"));  // not the one playing: nothing to stop
    EXPECT_TRUE(audio.is_playing(info("tune2")));
    audio.pause();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PAUSED)
        << "a streamed tune holds with the device";
    EXPECT_TRUE(audio.is_playing(info("tune2"))) << "a paused tune still counts as playing";
    audio.resume();
    audio.stop(info("tune2"));
    EXPECT_FALSE(audio.is_playing(info("tune2")));
    EXPECT_TRUE(audio.is_playing(info("bell")));
}

// The app can be sent away in the very first moments, before SDL's clock has
// ticked once: the device must stop then too.
TEST_F(SdlAudioTest, InTheBackgroundTheDeviceStopsAndSoundsHoldAsPlaying) {
    SdlAudio& audio = *opened.audio;
    ASSERT_NE(audio.device(), 0U);
    audio.play(info("blip"), false);
    audio.pause();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PAUSED);
    EXPECT_TRUE(audio.is_playing(info("blip")));
    audio.resume();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PLAYING);
    EXPECT_TRUE(ends("blip"));
}

TEST(SdlAudioFilesTest, ADamagedOrMissingSoundNamesItsFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const SdlShutdown shutdown;
    test::TempDir dir;
    // What a cut-short copy leaves: an Ogg page header and then nothing useful.
    std::ofstream(dir.path() / "broken.ogg") << "OggS" << std::string(60, '\0');
    SoundTable sounds;
    sounds.add({"broken", "broken.ogg", 100, SoundGroup::Voice, false});
    SoundTable missing;
    missing.add({"gone", "gone.ogg", 100, SoundGroup::Voice, false});

    const auto absent = check_sound_file(*missing.find("gone"), dir.path());
    ASSERT_TRUE(absent);
    EXPECT_NE(absent->find((dir.path() / "gone.ogg").string()), std::string::npos) << *absent;
    EXPECT_EQ(check_sound_file(*sounds.find("broken"), dir.path()), std::nullopt);  // damaged

    SdlAudio::Opened opened = SdlAudio::open();
    if (!opened.audio) GTEST_SKIP() << "no audio device: " << opened.silent_reason;
    const auto damaged = opened.audio->load(*sounds.find("broken"), dir.path());
    ASSERT_TRUE(damaged);
    EXPECT_NE(damaged->find((dir.path() / "broken.ogg").string()), std::string::npos) << *damaged;
    EXPECT_EQ(damaged->find('\n'), std::string::npos);

    // Decoded when first played: it stays silent and is said once.
    SdlAudio& audio = *opened.audio;
    audio.know(*sounds.find("broken"), dir.path());
    audio.play(*sounds.find("broken"), false);
    EXPECT_FALSE(audio.is_playing(*sounds.find("broken")));
    EXPECT_EQ(audio.take_error(), damaged);
    audio.play(*sounds.find("broken"), false);
    EXPECT_EQ(audio.take_error(), std::nullopt);
    // Never played: the check at the end names it all the same.
    audio.know(*sounds.find("broken"), dir.path());
    EXPECT_EQ(audio.check_unplayed(), damaged);
}

}  // namespace
}  // namespace quenbalo::sdl
