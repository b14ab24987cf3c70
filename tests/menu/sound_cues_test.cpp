/*
 * Checks the cue entity, which other parts of the game ask for a sound by number and which plays
 * it after a countdown. Each test requests cues between steps, runs the world and counts the
 * logged sounds. Besides plain lines it covers the day's tune, the silence cue, the coffee-free
 * machine loop and the coin landing, which also throws particles and bounces the score label. A
 * default request made between steps is heard on the second step run.
 */
#include <gtest/gtest.h>

#include "day/day_world.hpp"
#include "menu/sound_cues.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::test {
namespace {

using game::request_cue;

// The restaurant after its opening, with its cue entity.
struct Cues : DayWorld {
    explicit Cues(int day = 1) : DayWorld(day, Seats::Inert) { run(200); }
    // Counts from the creation of the world, opening included, so a test compares with an earlier
    // count where the sound may have played already.
    std::size_t plays(const char* name) const { return sounds("play", name).size(); }
};

TEST(SoundCueTest, PlainCuesPlayTheirLineOnlyWithSoundOn) {
    const std::vector<std::pair<int, const char*>> cases{
        {0, "abrir_tienda"}, {1, "hey"},       {2, "hello"},     {6, "thankyou"},
        {8, "sorry"},        {9, "bye_chica"}, {10, "bye_chico"}};
    for (const int musica : {1, 0}) {
        Cues c;
        c.state().musica = musica;
        for (const auto& [cue, name] : cases) {
            const std::size_t before = c.plays(name);
            request_cue(*c.world, cue);
            c.run(2);  // requested between steps: counts from the step about to run
            EXPECT_EQ(c.plays(name) - before, musica == 1 ? 1u : 0u) << name;
        }
    }
}

TEST(SoundCueTest, ARepeatedRequestRestartsTheCountdown) {
    Cues c;
    request_cue(*c.world, game::cue_sorry, 30);
    c.run(10);
    // Had the first countdown been kept, the sound would have come during the next 30 steps. The
    // new request replaces it, so a delay of 30 asked between steps fires on step 31 and there is
    // just one play.
    request_cue(*c.world, game::cue_sorry, 30);
    c.run(30);
    EXPECT_EQ(c.plays("sorry"), 0u);
    c.run();
    EXPECT_EQ(c.plays("sorry"), 1u);
    c.run(60);
    EXPECT_EQ(c.plays("sorry"), 1u);
}

TEST(SoundCueTest, DayTuneByDay) {
    // Four tunes take turns: (day - 1) % 4 picks one, so day 7 gives 6 % 4 = 2, the third tune,
    // bg3. The values just outside the days 1 to 20 give null.
    const std::vector<std::pair<int, const char*>> cases{
        {1, "bg"},   {5, "bg"},  {17, "bg"},  {2, "bg2"},   {18, "bg2"},  {3, "bg3"},
        {19, "bg3"}, {4, "bg4"}, {20, "bg4"}, {0, nullptr}, {21, nullptr}};
    for (const auto& [day, tune] : cases) {
        const char* got = game::day_tune(day);
        if (tune == nullptr) {
            EXPECT_EQ(got, nullptr) << day;
        } else {
            ASSERT_NE(got, nullptr) << day;
            EXPECT_STREQ(got, tune) << day;
        }
    }
    // The cue entity starts the tune on the step after it is created.
    DayWorld d(7);
    d.run();
    const auto loops = d.sounds("loop", "bg3");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0]["room_step"], 1);
}

TEST(SoundCueTest, SilenceStopsTheTunesAndTheMachineEvenWithSoundOff) {
    Cues c(2);
    c.state().musica = 0;
    request_cue(*c.world, game::cue_silence);
    c.run(2);
    // The counts cover the opening too. Each tune has one earlier stop plus the one from this cue,
    // while the machine has just this one.
    for (const char* name : {"bg", "bg2", "bg3", "bg4", "maquina"})
        EXPECT_EQ(c.sounds("stop", name).size(), name == std::string("maquina") ? 1u : 2u) << name;
}

TEST(SoundCueTest, TheMachinePlaysAgainOnlyOnceItHasEnded) {
    Cues c;
    // Brewing asks every 2 steps for 200 steps.
    for (int i = 0; i < 100; ++i) {
        request_cue(*c.world, game::cue_maquina);
        c.run(2);
    }
    // Rounds up to whole steps at 60 a second: 48999 / 1000 gives 48. Requests come every 2 steps,
    // so a replay may start up to 2 steps after the sound has ended, a gap of 48 to 50.
    const int length_steps = (800 * 60 + 999) / 1000;  // maquina lasts 800 ms
    const auto plays = c.sounds("play", "maquina");
    ASSERT_GE(plays.size(), 2u);
    for (std::size_t i = 1; i < plays.size(); ++i) {
        const int gap = plays[i]["step"].get<int>() - plays[i - 1]["step"].get<int>();
        EXPECT_GE(gap, length_steps);
        EXPECT_LE(gap, length_steps + 2);
    }
}

TEST(CoinLandingTest, SeveralCoinsInOneStepLandOnce) {
    Cues c;
    // The requests share one countdown, so three coins give one sound.
    for (int i = 0; i < 3; ++i)
        request_cue(*c.world, game::cue_coin_landing);
    c.run(2);
    EXPECT_EQ(c.plays("cling_money"), 1u);
    EXPECT_GT(c.world->particles().count(), 0u);
}

TEST(CoinLandingTest, NothingWhileTheCoinStillRings) {
    Cues c;
    request_cue(*c.world, game::cue_coin_landing);
    c.run(2);  // the landing: step L
    ASSERT_EQ(c.plays("cling_money"), 1u);
    c.run(8);
    request_cue(*c.world, game::cue_coin_landing);
    c.run();
    // Taken one step before the second request is due. Old particles can only die out from here,
    // so a higher count afterwards would mean a new burst.
    const std::size_t sparks = c.world->particles().count();
    c.run();  // step L + 10: the coin still rings
    EXPECT_EQ(c.plays("cling_money"), 1u);
    EXPECT_LE(c.world->particles().count(), sparks) << "no new bursts";
    // The first bounce goes on undisturbed and is back at 1 exactly 79 steps after it.
    c.run(67);
    EXPECT_NE(c.first("label_score")->xscale, 1);
    c.run(2);
    EXPECT_DOUBLE_EQ(c.first("label_score")->xscale, 1);
    EXPECT_DOUBLE_EQ(c.first("label_score")->yscale, 1);
}

TEST(CoinLandingTest, WithSoundOffEveryLandingBurstsAndBounces) {
    Cues c;
    c.state().musica = 0;
    for (int landing = 0; landing < 3; ++landing) {
        // Waits for the last burst to vanish, so that particles seen after the request must come
        // from this landing. With sound off no coin is ringing, and nothing holds the next landing
        // back.
        c.run_until([&] { return c.world->particles().count() == 0; }, 600);
        request_cue(*c.world, game::cue_coin_landing);
        c.run(3);  // the landing, then the bounce's first step
        EXPECT_GT(c.world->particles().count(), 0u) << landing;
        EXPECT_GT(c.first("label_score")->xscale, 1) << landing;
    }
    EXPECT_EQ(c.plays("cling_money"), 0u);
}

}  // namespace
}  // namespace quenbalo::test
