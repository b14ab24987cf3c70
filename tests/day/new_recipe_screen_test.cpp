/*
 * Runs the new-recipe room on chosen days and follows it to the diner. On a day with a new dish
 * the panel comes at step 60 and its card 17 steps later; an accepted tap arms the panel's alarm
 * 0, and the cover comes 45 steps after the tap. Without a new dish the cover comes at step 60
 * itself. Either way the diner has been reached 80 steps after the cover.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/rooms.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

constexpr int kPanelAt = 60;  // the controller's wait, in room steps

// The new-recipe room on `day`; its step 0 has run.
struct NewRecipeScreen {
    explicit NewRecipeScreen(int day, int musica = 1) {
        // g is built before this body runs, with step 0 already done, so the room must read the
        // day and the sound switch later than that.
        g.state().nivel = day;
        g.state().musica = musica;
    }
    void tap_panel() { g.world->queue_tap(427, 240); }
    Entity* panel() const { return g.world->first("cartel_new_recipe"); }
    GameWorld g{game::room_new_recipe};
};

// Its elastic swing goes below full size three times; a tap counts only at or above it.
TEST(NewRecipeScreenTest, PanelTakesATapOnlyWhileAtFullSizeOrAbove) {
    std::set<int> accepted;
    for (int k = 1; k <= 64; ++k) {
        // A new screen for each k, as an accepted tap changes the panel. k counts steps after the
        // panel's arrival, so k = 5 taps in step 65.
        NewRecipeScreen s(2);
        s.g.run(kPanelAt + k - 1);  // room steps 1 .. 60 + k - 1
        ASSERT_NE(s.panel(), nullptr);
        s.tap_panel();
        s.g.run();  // room step 60 + k
        if (s.panel()->alarm_value(0) > 0) accepted.insert(k);
    }
    std::set<int> expected;
    // Each stretch at or above full size lasts 9 steps and starts 18 after the one before. The
    // gaps 14 to 22, 32 to 40 and 50 to 58 are the three dips, and the last stretch is cut at 64
    // by the loop.
    for (const auto& [from, to] : {std::pair{5, 13}, {23, 31}, {41, 49}, {59, 64}})
        for (int k = from; k <= to; ++k)
            expected.insert(k);
    EXPECT_EQ(accepted, expected);
}

struct FlowCase {
    int musica;
    const char* expected_sounds;
};

TEST(NewRecipeScreenTest, JingleCardTapAndOnToTheDiner) {
    for (const FlowCase c : {FlowCase{1, "new_recipe@61 click@121 "}, FlowCase{0, ""}}) {
        NewRecipeScreen s(2, c.musica);
        s.g.run(kPanelAt + 16);  // to room step 76
        EXPECT_FALSE(s.g.world->exists("recipe4"));
        s.g.run();  // 77: the card of day 2 springs in on the panel
        const Entity* card = s.g.world->first("recipe4");
        ASSERT_NE(card, nullptr);
        EXPECT_LT(card->depth, s.panel()->depth);
        EXPECT_DOUBLE_EQ(card->xscale, 0.5);
        s.g.run(42);  // to 119
        s.tap_panel();
        s.g.run();  // 120: accepted
        s.g.run(20);
        EXPECT_LT(s.panel()->xscale, 0.1);
        EXPECT_LT(card->alpha, 0.1);
        s.g.run(24);  // to 164
        EXPECT_FALSE(s.g.world->exists("fade_in"));
        s.g.run();  // 165: 45 steps after the tap, the cover
        EXPECT_TRUE(s.g.world->exists("fade_in"));
        s.g.run(80);
        EXPECT_EQ(s.g.world->room_number(), game::room_game);

        std::string sounds;
        for (std::istringstream lines(s.g.trace_lines()); !lines.eof();) {
            std::string line;
            std::getline(lines, line);
            // After a final newline this loop reads one empty line, which the parser would reject.
            if (line.empty()) continue;
            const auto e = nlohmann::json::parse(line);
            if (e["event"] == "sound" && e["action"] == "play")
                sounds += e["name"].get<std::string>() + "@" +
                          std::to_string(e["room_step"].get<int>()) + " ";
        }
        EXPECT_EQ(sounds, c.expected_sounds) << c.musica;
    }
}

TEST(NewRecipeScreenTest, TapBeforeTheCardLeavesTheCardInView) {
    NewRecipeScreen s(3);
    s.g.run(kPanelAt + 4);
    // Step 65 is the first that accepts a tap, 12 steps before the card is due at 77.
    s.tap_panel();
    s.g.run();  // room step 65: accepted
    ASSERT_GT(s.panel()->alarm_value(0), 0);
    // Ends at step 165. The cover came at 65 + 45 = 110 and the diner follows around 190, so the
    // card can still be looked at.
    s.g.run(100);  // past the card's own spring
    const Entity* card = s.g.world->first("recipe5");
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->alpha, 1);
    EXPECT_DOUBLE_EQ(card->xscale, 1);
}

TEST(NewRecipeScreenTest, DayWithoutANewDishGoesOnToTheDinerAfterSixtySteps) {
    NewRecipeScreen s(4);
    s.g.run(kPanelAt - 1);
    EXPECT_FALSE(s.g.world->exists("fade_in"));
    s.g.run();  // 60
    EXPECT_TRUE(s.g.world->exists("fade_in"));
    EXPECT_FALSE(s.g.world->exists("cartel_new_recipe"));
    s.g.run(80);
    EXPECT_EQ(s.g.world->room_number(), game::room_game);
}

TEST(NewRecipeScreenTest, EveryUnlockDayShowsItsOwnCard) {
    struct Card {
        int day;
        const char* kind;
    };
    for (const Card c : {Card{2, "recipe4"}, Card{3, "recipe5"}, Card{6, "recipe6"},
                         Card{8, "recipe7"}, Card{10, "recipe8"}, Card{12, "recipe9"},
                         Card{14, "recipe10"}, Card{17, "recipe11"}, Card{19, "recipe12"}}) {
        NewRecipeScreen s(c.day);
        s.g.run(kPanelAt + 17);
        ASSERT_EQ(s.g.world->all(c.kind).size(), 1u) << c.day;
        EXPECT_NE(s.g.world->first(c.kind)->sprite, kNoSprite) << c.kind;
    }
}

}  // namespace
}  // namespace quenbalo::test
