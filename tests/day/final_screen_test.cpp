/*
 * Steps the final room and checks the panel's spring, the applause, two ways to the menu and the
 * falling notes, mostly at exact steps. GameWorld has run step 0 already, so the counts given to
 * run add up to the room step reached. Sounds are checked as text that sounds() builds from the
 * whole trace, so a call sees all that came before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "shell/rooms.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

// Sound events of the trace as "action name@room" lines, with the room's name.
std::vector<std::string> sounds(const GameWorld& g) {
    // Sound events are paired with the last room event before them, so the trace has to be read in
    // order.
    std::vector<std::string> out;
    std::string room;
    std::istringstream lines(g.trace_lines());
    for (std::string line; std::getline(lines, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "room") room = e["name"];
        if (e["event"] == "sound")
            out.push_back(e["action"].get<std::string>() + " " + e["name"].get<std::string>() +
                          "@" + room + ":" + std::to_string(e["room_step"].get<int>()));
    }
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

void tap_centre(GameWorld& g, const char* kind) {
    // The entity must exist and have a box; one at scale 0, such as the panel before step 90, has
    // none.
    const Box box = *g.world->first(kind)->bbox();
    g.world->queue_tap(box.centre_x(), box.centre_y());
}

TEST(FinalScreenTest, PanelWaitsSpringsInThenApplauseThenBreathing) {
    GameWorld g(game::room_final);
    const Entity* panel = g.world->first("cartel_game_completed");
    ASSERT_NE(panel, nullptr);
    g.run(89);  // to room step 89
    EXPECT_EQ(panel->xscale, 0);
    EXPECT_FALSE(panel->bbox().has_value());
    g.run();  // 90
    EXPECT_GT(panel->xscale, 0);
    g.run(30);  // 120: landed
    EXPECT_DOUBLE_EQ(panel->xscale, 1);
    EXPECT_TRUE(has(sounds(g), "loop aplausos_largos_game_completed@room_final:105"));
    g.run(29);  // 149: still
    EXPECT_DOUBLE_EQ(panel->xscale, 1);
    g.run();  // 150: the first breath
    EXPECT_DOUBLE_EQ(panel->xscale, 1.0625);
    EXPECT_DOUBLE_EQ(panel->yscale, 1);
    g.run(200);  // the ramp is twice the title's: at full speed after 200 steps
    nlohmann::json f;
    panel->dump_fields(f);
    EXPECT_TRUE(f["bucle"].get<bool>());
    EXPECT_DOUBLE_EQ(f["vel"].get<double>(), 0.04);
}

TEST(FinalScreenTest, GirlsTapStopsTheApplauseAndCoversTheWayToTheMenu) {
    GameWorld g(game::room_final);
    g.run(200);
    tap_centre(g, "final_chica_saltando");
    g.run();  // room step 201
    const auto s = sounds(g);
    EXPECT_TRUE(has(s, "stop aplausos_largos_game_completed@room_final:201"));
    EXPECT_TRUE(g.world->exists("fade_in"));
    g.run();
    // A tap on her clicks one step late, in 202, while the button in the next test clicks in the
    // step of the tap.
    EXPECT_TRUE(has(sounds(g), "play click@room_final:202"));
    // 202 + 79 = 281, which is 80 steps after the tap in 201.
    g.run(79);  // 80 steps after the tap
    EXPECT_EQ(g.world->room_number(), game::room_menu);
}

TEST(FinalScreenTest, MenuButtonGoesStraightToTheMenuWhichSilencesTheApplause) {
    GameWorld g(game::room_final);
    g.run(200);
    tap_centre(g, "btn_menu2");
    g.run();  // 201: click, and the menu next step
    auto s = sounds(g);
    EXPECT_TRUE(has(s, "play click@room_final:201"));
    EXPECT_FALSE(has(s, "stop aplausos_largos_game_completed@room_final:201"));
    EXPECT_FALSE(g.world->exists("fade_in"));
    // The next step is the menu's step 0, and the applause is stopped there rather than by the
    // button.
    g.run();
    EXPECT_EQ(g.world->room_number(), game::room_menu);
    EXPECT_TRUE(has(sounds(g), "stop aplausos_largos_game_completed@room_menu:0"));
}

TEST(FinalScreenTest, BanknotesWaitAboveTheRoomThenFallThroughItAgainAndAgain) {
    GameWorld g(game::room_final);
    // The pointers are kept for the whole test, so a note has to be moved back to the top, not
    // destroyed and made anew.
    const auto notes = g.world->all("billete_claro");
    ASSERT_FALSE(notes.empty());
    for (const Entity* n : notes)
        EXPECT_DOUBLE_EQ(n->y, -100);
    const std::vector<double> start_x = [&] {
        std::vector<double> xs;
        for (const Entity* n : notes)
            xs.push_back(n->x);
        return xs;
    }();
    // y grows downwards, so the largest y is the lowest point reached.
    std::vector<double> lowest(notes.size(), -100);
    std::vector<int> restarts(notes.size(), 0);
    for (int step = 0; step < 420 + 3 * 700; ++step) {
        std::vector<double> before;
        for (const Entity* n : notes)
            before.push_back(n->y);
        g.run();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Entity* n = notes[i];
            EXPECT_GE(n->y, -100);
            EXPECT_LE(std::abs(n->x - start_x[i]), 40);
            lowest[i] = std::max(lowest[i], n->y);
            // A fall only raises y, so a smaller value marks a return to the top.
            if (n->y < before[i]) ++restarts[i];
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_GT(lowest[i], 480 + 16) << i;  // gone past the bottom edge
        EXPECT_GE(restarts[i], 1) << i;       // and back to the top
    }
}

}  // namespace
}  // namespace quenbalo::test
