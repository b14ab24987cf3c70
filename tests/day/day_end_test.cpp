#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <set>
#include <tuple>

#include "day/day_completed_panel.hpp"
#include "day/day_world.hpp"
#include "shell/rooms.hpp"
#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

// Ends the day at once through the clock, with or without the goal.
Entity* end_day(DayWorld& d, bool reached) {
    d.state().goal_reached = reached;
    d.first("aguja_reloj")->set_alarm(1, 1);
    d.run(2);  // set between steps, it counts from the step about to run
    return d.first(reached ? "level_completed" : "level_failed");
}

// Taps the panel every step until it takes a tap (its exit countdown starts);
// returns the room step of the tap it took.
// Runs until the next room has started.
void run_to_next_room(DayWorld& d) {
    const auto rooms = [&] { return d.events("room").size(); };
    const std::size_t before = rooms();
    d.run_until([&] { return rooms() > before; }, 200);
}

std::int64_t tap_until_taken(DayWorld& d, const char* kind, int exit_alarm) {
    for (int i = 0; i < 100; ++i) {
        const std::int64_t step = d.world->room_step();
        d.world->queue_tap(427, 240);
        d.run();
        if (d.first(kind)->alarm_value(exit_alarm) > 0) return step;
    }
    ADD_FAILURE() << kind << " never took a tap";
    return -1;
}

TEST(DayFailedTest, ReplaysTheSameDayAndSavesNothing) {
    DayWorld d(6);
    d.run(300);
    d.state().score = 400;
    Entity* panel = end_day(d, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(d.sounds("play", "level_failed").size(), 1u);
    EXPECT_DOUBLE_EQ(panel->x, 1054);
    d.run(14);
    EXPECT_TRUE(d.sounds("stop", "bg2").size() == 1u);  // only the day start's stop so far
    d.run();
    EXPECT_EQ(d.sounds("stop", "bg2").size(), 2u) << "tunes stop 15 steps after creation";

    const std::int64_t tapped = tap_until_taken(d, "level_failed", 1);
    EXPECT_EQ(d.sounds("play", "click").size(), 0u);
    d.run();
    ASSERT_EQ(d.sounds("play", "click").size(), 1u);
    EXPECT_EQ(d.sounds("play", "click")[0]["room_step"], tapped + 1);
    d.world->queue_tap(427, 240);  // leaving: ignored
    d.run(38);
    EXPECT_DOUBLE_EQ(d.first("label_score")->y, 458);
    d.run();  // tap + 40: the labels go down and the cover starts
    EXPECT_TRUE(d.world->exists("fade_in"));
    d.run(30);
    EXPECT_DOUBLE_EQ(d.first("label_score")->y, 528);
    run_to_next_room(d);
    EXPECT_EQ(d.events("room").back()["room_step"], 0);
    EXPECT_EQ(d.events("room").back()["name"], "room_game");
    EXPECT_EQ(d.events("room").back()["step"].get<std::int64_t>() -
                  d.sounds("play", "click")[0]["step"].get<std::int64_t>(),
              120);  // the click came one step after the tap, the room one after the change
    EXPECT_TRUE(d.saves().empty());
    EXPECT_EQ(d.state().nivel, 6);
    EXPECT_EQ(d.state().score, 0);
}

TEST(DayCompletedTest, NextRoomByTheNewDay) {
    struct Case {
        int day;
        int next_day;
        int room;
    };
    const std::vector<Case> cases{{1, 2, game::room_new_recipe}, {4, 5, game::room_game},
                                  {5, 6, game::room_new_recipe}, {18, 19, game::room_new_recipe},
                                  {19, 20, game::room_game},     {20, 1, game::room_final}};
    for (const Case& c : cases) {
        DayWorld d(c.day);
        d.state().hscore = 5000;
        d.state().score = 1300;
        d.state().nuevos_puntos = 60;  // still counting: not part of the sum
        Entity* panel = end_day(d, true);
        ASSERT_NE(panel, nullptr);
        EXPECT_DOUBLE_EQ(panel->x, 1234);
        EXPECT_EQ(d.state().nivel, c.next_day);
        const auto saves = d.saves();
        ASSERT_EQ(saves.size(), 2u) << "saved at creation";
        EXPECT_EQ(saves[0]["key"], "nivel");
        EXPECT_EQ(saves[0]["value"], c.next_day);
        EXPECT_EQ(saves[1]["key"], "hscore");
        // One step of counting came before the clock ran out; the other 55 points do not count.
        EXPECT_EQ(saves[1]["value"], c.day == 20 ? 0 : 5000 + 1300 + 5);
        EXPECT_EQ(saves[0]["step"], saves[1]["step"]);

        d.run();
        EXPECT_EQ(d.sounds("play", "aplausos").size(), 1u);
        tap_until_taken(d, "level_completed", 0);
        run_to_next_room(d);
        EXPECT_EQ(d.world->room_number(), c.room) << "day " << c.day;
        EXPECT_EQ(d.saves().size(), 2u);
    }
}

TEST(DayCompletedTest, TheRunScoreStopsAtTheEndsOfAnInt) {
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    for (const auto& [stored, score, sum] :
         {std::tuple{top - 5, 1300, top}, {bottom + 5, -1300, bottom}, {100, -40, 60}}) {
        DayWorld d(3);
        d.state().hscore = stored;
        d.state().score = score;
        end_day(d, true);
        EXPECT_EQ(d.state().hscore, sum) << stored << " + " << score;
    }
}

// The new dish comes before days 2, 3, 6, 8, 10, 12, 14, 17 and 19, and only then.
TEST(DayCompletedTest, TheNewRecipeScreenComesBeforeTheUnlockDays) {
    const std::set<int> unlock_days{2, 3, 6, 8, 10, 12, 14, 17, 19};
    for (int new_day = 2; new_day <= 20; ++new_day)
        EXPECT_EQ(game::room_after_completed_day(new_day, false),
                  unlock_days.contains(new_day) ? game::room_new_recipe : game::room_game)
            << "day " << new_day;
    EXPECT_EQ(game::room_after_completed_day(1, true), game::room_final);
}

// The [data] section of a save file's text.
std::string data_section(const std::string& file) {
    const auto from = file.find("[data]\n");
    if (from == std::string::npos) return {};
    return file.substr(from, file.find("\n[", from) - from + 1);
}

// What the save file holds once a day is completed: the next day and the run's
// total under their own keys, the total back to 0 once day 20 ends the run.
TEST(DayCompletedTest, TheSaveFileHoldsTheNextDayAndTheRunsTotal) {
    struct Case {
        int day;
        const char* nivel;
        const char* hscore;
    };
    for (const Case c :
         {Case{7, "\nnivel=8\n", "\nhscore=6300\n"}, Case{20, "\nnivel=1\n", "\nhscore=0\n"}}) {
        DayWorld d(c.day);
        d.state().hscore = 5000;
        d.state().score = 1300;
        ASSERT_NE(end_day(d, true), nullptr);
        const std::string data = data_section(read_file(d.dir.path() / d.state().kuki));
        EXPECT_NE(data.find(c.nivel), std::string::npos) << "day " << c.day << ":\n" << data;
        EXPECT_NE(data.find(c.hscore), std::string::npos) << "day " << c.day << ":\n" << data;
    }
}

TEST(DayCompletedTest, TheDayAfterDayTwentyIsDayOne) {
    DayWorld d(20);
    end_day(d, true);
    d.run(50);
    tap_until_taken(d, "level_completed", 0);
    run_to_next_room(d);
    d.world->goto_room(game::room_game);
    d.run(2);
    EXPECT_EQ(d.state().nivel, 1);
    EXPECT_EQ(d.first("numeros_day_gdes")->frame, 0);
}

TEST(DayEndTest, AnOpenRestockPanelFadesAndIsToldToClose) {
    for (const bool reached : {false, true}) {
        DayWorld d;
        d.run(300);
        d.world->create("cartel_comprar", 427, 240);
        end_day(d, reached);
        const Entity* shop = d.first("cartel_comprar");
        EXPECT_EQ(shop->alarm_value(0), 15);
        d.run(7);
        EXPECT_GT(shop->alpha, 0.4);
        EXPECT_LT(shop->alpha, 0.6);
    }
}

// The whole program, headless: a failed first day replays from the same start.
TEST(DayScenarioTest, AFailedDayRunsItsCourseAndStartsAgain) {
    TempDir save;
    ::setenv("QUENBALO_WARP", "1:2", 1);  // straight into the restaurant
    // Room starts at step 2; the panel comes at room step 7381 and rests from 7421.
    const GameRun run =
        run_game(save.path(), {"--steps", "7600", "--seed", "5", "--dump-at", "2,7571"},
                 "7450 tap level_failed\n");
    ::unsetenv("QUENBALO_WARP");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rooms = run.of("room");
    ASSERT_GE(rooms.size(), 3u);
    EXPECT_EQ(rooms[1]["name"], "room_game");
    EXPECT_EQ(rooms[2]["name"], "room_game");
    EXPECT_EQ(rooms[2]["step"].get<int>() - 7450, 121);  // the change, then its first step
    EXPECT_TRUE(run.of("save").size() == 1u) << "only the launch count";
    const auto* first = run.state_at(2);
    const auto* again = run.state_at(7571);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    auto start = (*first)["gamestate"], replay = (*again)["gamestate"];
    EXPECT_EQ(replay["habitacion"], 2);
    start.erase("habitacion");
    replay.erase("habitacion");
    // An order's entries past the three items are the seat's scratch list, which the
    // next order rebuilds; the day sets only the items.
    for (int n = 0; n < 5; ++n) {
        const std::string key = "pedido" + std::to_string(n);
        for (auto* g : {&start, &replay})
            (*g)[key].erase((*g)[key].begin() + 3, (*g)[key].end());
    }
    EXPECT_EQ(start, replay);
}

}  // namespace
}  // namespace quenbalo::test
