/*
 * Checks the music button in the day and in the menu: what a tap changes in state, picture and
 * save, which tune it stops or starts, and how the button wobbles. A tap is queued at the button's
 * position and takes effect when the next step runs. Sounds are then counted in the log, which
 * covers the whole life of the world, so the counts include what played before the tap.
 */
#include <gtest/gtest.h>

#include "day/day_world.hpp"
#include "shell/rooms.hpp"

namespace quenbalo::test {
namespace {

// Returns a copy of the first matching entity's dumped fields, or a null value when there is none.
nlohmann::json fields_of(const World& w, const char* kind) {
    const auto dump = w.dump();
    for (const auto& e : dump["entities"])
        if (e["kind"] == kind) return e;
    return {};
}

TEST(MusicButtonTest, TapsToggleSoundAndSaveEveryTime) {
    DayWorld d;
    d.run(200);
    Entity* button = d.first("btn_musica");
    EXPECT_EQ(button->frame, 0);
    // Reads the button's position afresh for each tap and runs exactly one step. That step flips
    // the setting and the frame (0 for on, 1 for off); the day's tune follows one step later
    // through a cue.
    const auto tap = [&] {
        d.world->queue_tap(button->x, button->y);
        d.run();
    };

    tap();
    EXPECT_EQ(d.state().musica, 0);
    EXPECT_EQ(button->frame, 1);
    EXPECT_EQ(fields_of(*d.world, "btn_musica")["sonando"], 0);
    d.run();  // the silence cue fires
    // Two in total: one stop of this tune was logged before the tap, and the silence cue adds the
    // other. The loop count below works the same way, with the day's opening as the first.
    EXPECT_EQ(d.sounds("stop", "bg").size(), 2u);

    tap();
    EXPECT_EQ(d.state().musica, 1);
    EXPECT_EQ(button->frame, 0);
    d.run();
    EXPECT_EQ(d.sounds("loop", "bg").size(), 2u) << "the day tune starts again";

    const auto saves = d.saves();
    // One save for each tap, holding the new value, so the choice is stored right away and not
    // when the room is left.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0]["key"], "musica");
    EXPECT_EQ(saves[0]["value"], 0);
    EXPECT_EQ(saves[1]["value"], 1);
}

TEST(MusicButtonTest, TremblesWhileOnAndRestsWhileOff) {
    for (const int musica : {1, 0}) {
        GameWorld g(0);
        // The setting is changed before the menu is entered, so the button is created with it. Two
        // steps then let the room change happen.
        g.state().musica = musica;
        g.world->goto_room(game::room_menu);
        g.run(2);
        const Entity* button = g.world->first("btn_musica");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->frame, musica == 1 ? 0 : 1);
        bool moved = false;
        for (int i = 0; i < 200; ++i) {
            g.run();
            const double sx = button->xscale, sy = button->yscale;
            if (sx == 1) continue;  // not wobbled yet
            if (musica == 1) {
                EXPECT_GE(sx, 0.74);
                EXPECT_LT(sx, 0.78);
                EXPECT_GE(sy, 0.74);
                EXPECT_LT(sy, 0.78);
                // A button stuck at 0.74 would pass the range checks above, so this records that
                // the scale really varied while sound was on.
                moved = moved || sx != 0.74;
            } else {
                EXPECT_DOUBLE_EQ(sx, 0.74);
                EXPECT_DOUBLE_EQ(sy, 0.74);
            }
        }
        EXPECT_EQ(moved, musica == 1);
    }
}

TEST(MusicButtonTest, InTheMenuItSwitchesTheMenuTune) {
    GameWorld g(game::room_menu);
    g.run(200);
    const Entity* button = g.world->first("btn_musica");
    // Counts log lines containing the text. The search strings depend on action and name standing
    // next to each other, in that order and without spaces.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        std::istringstream lines(g.trace_lines());
        for (std::string line; std::getline(lines, line);)
            if (line.find(what) != std::string::npos) ++n;
        return n;
    };
    // Taken before the taps so that each one can be checked as exactly one more event. Here the
    // tune reacts in the tap's own step, with no extra run as in the day.
    const std::size_t stops = count(R"("action":"stop","name":"musica_menu")");
    const std::size_t loops = count(R"("action":"loop","name":"musica_menu")");
    ASSERT_EQ(loops, 1u) << "the menu's own tune since step 120";
    g.world->queue_tap(button->x, button->y);
    g.run();
    EXPECT_EQ(count(R"("action":"stop","name":"musica_menu")"), stops + 1);
    g.world->queue_tap(button->x, button->y);
    g.run();
    EXPECT_EQ(count(R"("action":"loop","name":"musica_menu")"), loops + 1);
    EXPECT_EQ(count(R"("action":"loop","name":"bg")"), 0u) << "no day tune in the menu";
    EXPECT_EQ(count(R"("action":"play","name":"bg")"), 0u) << "no day tune in the menu";
}

// Off and on again before the menu's tune is due: it starts once, from the
// button, and is not started over when its moment comes.
TEST(MusicButtonTest, SwitchedOnBeforeTheMenuTuneItStartsOnce) {
    GameWorld g(game::room_menu);
    // Step 30 is well before the tune's own start at 120. The first tap turns sound off and the
    // second turns it on again; the 200 steps that follow carry the world past 120, where a second
    // loop would show up.
    g.run(30);
    const Entity* button = g.world->first("btn_musica");
    for (int tap = 0; tap < 2; ++tap) {
        g.world->queue_tap(button->x, button->y);
        g.run();
    }
    g.run(200);
    std::size_t loops = 0;
    std::istringstream lines(g.trace_lines());
    for (std::string line; std::getline(lines, line);)
        if (line.find(R"("action":"loop","name":"musica_menu")") != std::string::npos) ++loops;
    EXPECT_EQ(loops, 1u);
}

}  // namespace
}  // namespace quenbalo::test
