/*
 * Steps a simulated restaurant day through its banner, clock and ending, then probes how the
 * backdrop answers taps. Each test builds a DayWorld, which has already run the room's step 0, so
 * a first d.run(n) ends after step n. Because the step counts within a test add up, an extra run
 * shifts the steps at which the later checks look. sparkles() advances the day too, by two steps
 * or more.
 */
#include <gtest/gtest.h>

#include "day/backdrop.hpp"
#include "day/day_world.hpp"

namespace quenbalo::test {
namespace {

// Room step of the step about to run.
std::int64_t at(const DayWorld& d) {
    return d.world->room_step();
}

TEST(DayOpeningTest, BannerThenLetsGoThenTheClock) {
    DayWorld d(20);
    ASSERT_NE(d.first("cartel_day"), nullptr);
    EXPECT_DOUBLE_EQ(d.first("cartel_day")->x, 427);
    const Entity* number = d.first("numeros_day_gdes");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->frame, 19);
    EXPECT_DOUBLE_EQ(number->y, d.first("cartel_day")->y + 125);
    for (const char* label : {"label_score", "label_day", "label_goal"})
        EXPECT_DOUBLE_EQ(d.first(label)->y, 528) << label;

    d.run_until([&] { return d.first("lets_go") != nullptr; });
    EXPECT_EQ(at(d), 91);  // created in room step 90
    EXPECT_EQ(d.first("cartel_day"), nullptr);
    EXPECT_EQ(d.first("numeros_day_gdes"), nullptr);
    // The countdown to the first customer starts in step 90, so 90 to 300 steps of it put the
    // first arrival between steps 180 and 390.
    const int first_attempt = d.first("init_level")->alarm_value(0);
    EXPECT_GE(first_attempt, 90);
    EXPECT_LE(first_attempt, 300);

    d.run();  // step 91: the jingle
    const auto jingle = d.sounds("play", "abrir_tienda");
    ASSERT_EQ(jingle.size(), 1u);
    EXPECT_EQ(jingle[0]["room_step"], 91);

    d.run(88);  // through step 179: still hidden
    EXPECT_DOUBLE_EQ(d.first("label_score")->y, 528);
    d.run();  // step 180: lets_go goes, the labels start rising
    EXPECT_EQ(d.first("lets_go"), nullptr);
    EXPECT_LT(d.first("label_score")->y, 528);
    // With 1 left, the alarm goes off in step 181, where the hand begins to turn.
    EXPECT_EQ(d.first("aguja_reloj")->alarm_value(0), 1);
    d.run(19);  // through step 199
    for (const char* label : {"label_score", "label_day", "label_goal"})
        EXPECT_DOUBLE_EQ(d.first(label)->y, 458) << label;
}

TEST(DayOpeningTest, TheClockTurnsOnceAndTheDayEndsOnTime) {
    DayWorld d;
    d.run(182);  // steps 0..181: the turn starts in step 181
    const Entity* hand = d.first("aguja_reloj");
    // A full turn of 360 degrees at 0.05 a step takes 7200 steps. Begun in step 181, it ends in
    // step 182 + 7198 + 1 = 7381, and one step earlier the day must still be open.
    EXPECT_NEAR(hand->angle, -0.05, 1e-9);  // one step of the turn has passed
    d.run(7200 - 2);
    EXPECT_EQ(d.first("level_failed"), nullptr);
    d.run();  // step 181 + 7200
    EXPECT_NE(d.first("level_failed"), nullptr);
    EXPECT_DOUBLE_EQ(hand->angle, -360);
}

TEST(DayOpeningTest, ThePanelFollowsTheGoalFlagAtTheEnd) {
    for (const bool reached : {false, true}) {
        DayWorld d;
        d.state().goal_reached = reached;
        d.state().nuevos_puntos = 2000;  // still counting: does not change the choice
        d.first("aguja_reloj")->set_alarm(1, 1);
        d.run(2);
        EXPECT_EQ(d.world->exists("level_completed"), reached);
        EXPECT_EQ(d.world->exists("level_failed"), !reached);
        d.run(400);
        if (!reached) {
            EXPECT_FALSE(d.world->exists("goal_reached")) << "a badge after the failure";
        }
    }
}

TEST(BackdropTest, FrameByDay) {
    // The days sit at the edges of the ranges: 6 to 8 give frame 1, 13 to 15 give frame 2, and the
    // days around them fall back to 0.
    const std::vector<std::pair<int, int>> cases{{1, 0},  {5, 0},  {6, 1},  {8, 1}, {9, 0},
                                                 {13, 2}, {15, 2}, {16, 0}, {20, 0}};
    for (const auto& [day, frame] : cases) {
        EXPECT_EQ(game::backdrop_frame(day), frame) << day;
    }
    DayWorld d(13);
    EXPECT_EQ(d.first("fondo_juego")->frame, 2);
    d.run(10);
    EXPECT_EQ(d.first("fondo_juego")->frame, 2);  // it does not animate
}

// Taps at (x, y) in the step about to run; true if it sparkled and clicked.
bool sparkles(DayWorld& d, double x, double y) {
    // Old particles have to die out first, or their expiry could hide new ones in the count.
    d.run_until([&] { return d.world->particles().count() == 0; }, 600);
    const std::size_t clicks = d.sounds("play", "click").size();
    const std::size_t sparks = d.world->particles().count();
    d.world->queue_tap(x, y);
    d.run();
    const bool sparkled = d.world->particles().count() > sparks;
    // The click sounds one step after the sparkle, so it needs a second step.
    d.run();
    const bool clicked = d.sounds("play", "click").size() > clicks;
    EXPECT_EQ(sparkled, clicked);
    return sparkled && clicked;
}

TEST(BackdropTest, TapsSparkleAndClickOnlyWhenTheDayTakesThem) {
    DayWorld d;
    EXPECT_FALSE(sparkles(d, 400, 300)) << "during the day banner";
    d.run_until([&] { return d.world->exists("lets_go"); });
    EXPECT_FALSE(sparkles(d, 400, 300)) << "during lets_go";
    d.run_until([&] { return !d.world->exists("lets_go"); });

    EXPECT_TRUE(sparkles(d, 400, 300));
    EXPECT_TRUE(sparkles(d, 206, 392)) << "over a station as well";
    EXPECT_TRUE(sparkles(d, 400, 64));
    EXPECT_FALSE(sparkles(d, 400, 63.9)) << "the top strip";
    int colour = -1;
    const auto dump = d.world->dump();
    for (const auto& e : dump["entities"])
        if (e["kind"] == "fondo_juego") colour = e.value("color", -1);
    EXPECT_NE(std::find(d.state().colores.begin(), d.state().colores.end(), colour),
              d.state().colores.end());

    for (const char* blocker : {"cartel_comprar", "level_failed", "level_completed"}) {
        // One blocker at a time, destroyed again so that the next is tested alone. The
        // cartel_comprar here is an inert entity, so its mere presence has to stop the taps.
        const Handle h = d.world->create(blocker, 1054, 240);
        EXPECT_FALSE(sparkles(d, 400, 300)) << blocker;
        d.world->destroy(h);
    }
}

TEST(BackdropTest, SilentWithSoundOffButStillSparkles) {
    DayWorld d;
    d.run(181);
    d.state().musica = 0;
    d.world->queue_tap(400, 300);
    // Two steps, since a click would only come in the second; after one, the silence would prove
    // nothing.
    d.run(2);
    EXPECT_GT(d.world->particles().count(), 0u);
    EXPECT_TRUE(d.sounds("play", "click").empty());
}

}  // namespace
}  // namespace quenbalo::test
