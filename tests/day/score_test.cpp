#include <gtest/gtest.h>

#include "day/day_world.hpp"
#include "day/floating_text.hpp"
#include "shell/floating_points.hpp"

namespace quenbalo::test {
namespace {

TEST(ScoreTest, EarnedPointsCountInFiveAStep) {
    DayWorld d;
    d.state().nuevos_puntos = 150;
    // Points move from nuevos_puntos to score at 5 a step, so 150 needs 30 steps: after step 1 the
    // pair is 5 and 145, after step 30 it is 150 and 0. The extra five steps below show that an
    // empty pool adds nothing.
    for (int i = 1; i <= 30; ++i) {
        d.run();
        ASSERT_EQ(d.state().score, 5 * i);
        ASSERT_EQ(d.state().nuevos_puntos, 150 - 5 * i);
    }
    d.run(5);
    EXPECT_EQ(d.state().score, 150);
    EXPECT_EQ(d.state().nuevos_puntos, 0);
}

TEST(ScoreTest, ReachingTheGoalExactlyRaisesTheBadgeOnce) {
    DayWorld d(8);
    game::GameState& g = d.state();
    g.score = 1350 - 10;  // day 8's goal
    // Two single steps of 5 bracket the threshold: 1345 must not count, 1350 must. The comparison
    // therefore includes equality.
    g.nuevos_puntos = 5;
    d.run();
    EXPECT_FALSE(g.goal_reached);
    EXPECT_FALSE(d.world->exists("goal_reached"));
    g.nuevos_puntos = 5;
    d.run();
    EXPECT_EQ(g.score, 1350);
    EXPECT_TRUE(g.goal_reached);
    ASSERT_TRUE(d.world->exists("goal_reached"));
    EXPECT_DOUBLE_EQ(d.first("goal_reached")->x, 427);

    // A penalty and a purchase below the goal, then above it again: nothing new.
    g.score = 200;
    d.run(30);
    g.score = 5000;
    d.run(100);
    EXPECT_TRUE(g.goal_reached);
    EXPECT_EQ(d.world->all("goal_reached").size(), 1u);
    EXPECT_EQ(d.sounds("play", "goal_reached").size(), 1u);
    EXPECT_DOUBLE_EQ(d.first("goal_reached")->alpha, 0);  // faded, still there
}

// The score is far above the goal, so it is the presence of level_failed that holds the badge
// back.
TEST(ScoreTest, NoGoalOnceTheDayHasFailed) {
    DayWorld d;
    d.world->create("level_failed", 1054, 240);
    d.state().score = 5000;
    d.run(5);
    EXPECT_FALSE(d.state().goal_reached);
    EXPECT_FALSE(d.world->exists("goal_reached"));
}

TEST(ScoreTest, BadgeIsSilentWithSoundOff) {
    DayWorld d;
    d.state().musica = 0;
    d.state().score = 1000;
    d.run();
    EXPECT_TRUE(d.state().goal_reached);
    EXPECT_TRUE(d.sounds("play", "goal_reached").empty());
}

// The number a label writes, read back from the glyph frames it draws.
struct Written {
    std::string text;
    double x = 0, y = 0;
};
Written written_by(DayWorld& d, const char* kind) {
    SpriteCanvas canvas(d.state().fuente2.strip());
    d.first(kind)->draw_end(canvas);
    Written w;
    for (const SpriteDraw& g : canvas.drawn)
        w.text += static_cast<char>(32 + g.frame);
    if (!canvas.drawn.empty()) w.y = canvas.drawn[0].y;
    return w;
}

TEST(LabelTest, NumbersOfTheThreeLabels) {
    DayWorld d(7);
    d.state().score = 345;
    EXPECT_EQ(written_by(d, "label_score").text, "345");
    EXPECT_DOUBLE_EQ(written_by(d, "label_score").y, 528 - 2);
    EXPECT_EQ(written_by(d, "label_day").text, "7");
    // Goals do not simply rise with the day: day 7 asks for 1450, day 8 for 1350.
    EXPECT_EQ(written_by(d, "label_goal").text, "1450");
    EXPECT_EQ(d.state().lgoal, 1450);

    const Handle shop = d.world->create("cartel_comprar", 427, 240);
    EXPECT_EQ(written_by(d, "label_score").text, "") << "the restock panel shows its own figure";
    d.world->destroy(shop);
}

TEST(LabelTest, DayLabelShowsTheCompletedDayWhileItsPanelIsUp) {
    for (const auto& [day, shown] :
         std::vector<std::pair<int, std::string>>{{4, "4"}, {20, "20"}}) {
        DayWorld d(day);
        d.world->create("level_completed", 1054, 240);
        // The panel moves nivel on as soon as it is created, and day 20 wraps to 1. The label
        // cannot just show nivel - 1, which would give 0 there instead of 20.
        EXPECT_EQ(d.state().nivel, day == 20 ? 1 : day + 1);
        EXPECT_EQ(written_by(d, "label_day").text, shown);
    }
}

TEST(FloatingPointsTest, ReadsWithItsSign) {
    const std::vector<std::pair<int, std::string>> cases{
        {-15, "-15"}, {50, "+50"}, {0, "0"}, {210, "+210"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(game::floating_text(value), text);
}

TEST(FloatingPointsTest, RisesFadesAndGoesWithoutTouchingTheScore) {
    for (const char* kind : {"puntos_subiendo", "puntos_subiendo2"}) {
        DayWorld d;
        d.run(200);
        const Handle h = game::show_floating_points(*d.world, kind, 300, 200, 150);
        SpriteCanvas canvas(d.state().fuente2.strip());
        d.world->get(h)->draw_end(canvas);
        ASSERT_EQ(canvas.drawn.size(), 4u) << kind;  // "+150"
        std::vector<double> alphas;
        for (int i = 0; i < 29; ++i) {
            d.run();
            SpriteCanvas c(d.state().fuente2.strip());
            d.world->get(h)->draw_end(c);
            alphas.push_back(c.drawn.at(0).alpha);
        }
        EXPECT_DOUBLE_EQ(alphas[18], 1) << kind;  // opaque for 19 steps
        EXPECT_NEAR(alphas[19], 0.9, 1e-9) << kind;
        EXPECT_LT(alphas[28], 0.15) << kind;
        EXPECT_NEAR(d.world->get(h)->y, 200 - 1.5 * 29, 1e-9) << kind;
        d.run();
        EXPECT_NE(d.world->get(h), nullptr) << kind;
        d.run();
        EXPECT_EQ(d.world->get(h), nullptr) << kind << " lives 30 steps";
        EXPECT_EQ(d.state().score, 0);
    }
}

}  // namespace
}  // namespace quenbalo::test
