#include <gtest/gtest.h>

#include "shell/rooms.hpp"
#include "shell/screen_cover.hpp"
#include "support/game_run.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

using game::ir_a_room;

const Entity* cover(const World& w) {
    return w.first("fade_in");
}

TEST(RoomFlowTest, CoverSlidesDownAndChangesRoomEightyStepsAfterTheCall) {
    GameWorld g(game::room_menu);
    ASSERT_EQ(g.world->room_name(), "room_menu");
    g.run(40);
    // A call made before a step runs belongs to that step: the first run() is step 0.
    ir_a_room(*g.world, game::room_new_recipe);
    EXPECT_DOUBLE_EQ(cover(*g.world)->y, -480);
    g.run(30);  // steps 0..29
    EXPECT_LT(cover(*g.world)->y, 0);
    g.run();  // step 30
    EXPECT_DOUBLE_EQ(cover(*g.world)->y, 0);
    g.run(49);  // steps 31..79: covered throughout
    ASSERT_NE(cover(*g.world), nullptr);
    EXPECT_DOUBLE_EQ(cover(*g.world)->y, 0);
    EXPECT_EQ(g.world->room_name(), "room_menu");
    g.run();  // step 80: the cover's alarm fires and the room changes after the step
    EXPECT_EQ(g.world->room_name(), "room_new_recipe");
    EXPECT_EQ(cover(*g.world), nullptr);
    EXPECT_EQ(g.state().habitacion, game::room_new_recipe);
}

TEST(RoomFlowTest, SecondCallRestartsTheCountdownAndWinsOnce) {
    GameWorld g(game::room_menu);
    g.run(40);
    ir_a_room(*g.world, game::room_final);
    g.run(50);
    ir_a_room(*g.world, game::room_new_recipe);
    EXPECT_EQ(g.world->all("fade_in").size(), 2u);
    g.run(80);  // steps 0..79 after the later call
    EXPECT_EQ(g.world->room_name(), "room_menu");
    g.run();
    EXPECT_EQ(g.world->room_name(), "room_new_recipe");
    const std::string t = g.trace_lines();
    EXPECT_EQ(t.find("room_final"), std::string::npos);
}

TEST(RoomFlowTest, NewRoomUncoversOverThirtySteps) {
    GameWorld g(game::room_menu);
    const Entity* uncover = g.world->first("fade_out");
    ASSERT_NE(uncover, nullptr);
    EXPECT_DOUBLE_EQ(uncover->y, 0);  // fully covered in the room's first step
    g.run(29);
    ASSERT_NE(g.world->first("fade_out"), nullptr);
    EXPECT_LT(g.world->first("fade_out")->y, 0);
    g.run();
    EXPECT_EQ(g.world->first("fade_out"), nullptr);  // gone 30 steps later
}

// What a step draws, in order: sprites by name, particles as "particle".
struct OrderCanvas final : Canvas {
    explicit OrderCanvas(const World& w) : world(w) {}
    void sprite(const SpriteDraw& d) override {
        order.push_back(world.sprites().at(d.sprite).name);
    }
    void ring(double, double, double, double, Colour, double) override {
        order.emplace_back("particle");
    }
    void disc(double, double, double, Colour, double) override { order.emplace_back("particle"); }
    const World& world;
    std::vector<std::string> order;
};

// Numbers and sparkles drawn late in a step must not show through a cover.
TEST(RoomFlowTest, NothingIsDrawnOverTheCovers) {
    GameWorld g(game::room_game);
    g.world->particles().burst(ParticleKind::Firework, 400, 200, ParticleSize::Large, kWhite);
    ir_a_room(*g.world, game::room_menu);
    OrderCanvas canvas(*g.world);
    g.world->step(canvas);
    const auto& o = canvas.order;
    ASSERT_GE(o.size(), 3u);
    EXPECT_EQ(o[o.size() - 1], "fade");  // the new cover, and the room's uncover under it
    EXPECT_EQ(o[o.size() - 2], "fade");
    EXPECT_EQ(std::count(o.begin(), o.end(), "fade"), 2);
    EXPECT_NE(std::find(o.begin(), o.end(), "particle"), o.end());
}

TEST(BackKeyTest, EndsTheGameInTheMenu) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "1000"}, "250 back\n");
    EXPECT_EQ(run.exit_code, 0);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back()["event"], "end");
    EXPECT_EQ(run.events.back()["step"], 250);
}

TEST(BackKeyTest, GoesStraightToTheMenuFromEveryOtherRoom) {
    for (const int room : {game::room_game, game::room_new_recipe, game::room_final}) {
        GameWorld g(room);
        g.state().nivel = 7;
        g.run(100);
        const auto before = g.trace_lines().size();
        g.world->queue_back();
        g.run(2);
        EXPECT_EQ(g.world->room_name(), "room_menu") << room;
        EXPECT_EQ(g.world->first("fade_in"), nullptr);
        EXPECT_EQ(g.state().nivel, 7);
        EXPECT_EQ(g.trace_lines().find("\"save\"", before), std::string::npos);
    }
}

TEST(BackKeyTest, IgnoredDuringTheBootWait) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "300"}, "100 back\n");
    EXPECT_EQ(run.of("end").size(), 0u);
    EXPECT_EQ(run.of("room")[1]["step"], 211);
}

}  // namespace
}  // namespace quenbalo::test
