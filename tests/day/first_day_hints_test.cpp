#include <gtest/gtest.h>

#include <string>

#include "day/first_day_hints.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/waitress_trip.hpp"
#include "support/game_world.hpp"
#include "support/sprite_canvas.hpp"

namespace quenbalo::test {
namespace {

using game::Hint;
using game::HintWord;

// Two customers wait: seat 1 for the drink, dish 3 and dish 1, seat 4 for dish 2,
// dish 3 and the drink. The hint follows the order of the one who has waited
// longest that the tray can still become, so a tray loaded for seat 4 is guided
// on to her, and a tray nobody's order fits goes in the bin.
TEST(FirstDayHintsTest, TheHintFollowsTheOrderTheTrayIsFor) {
    GameWorld w(2);
    ASSERT_LT(w.run_until([&] { return !game::input_locked(*w.world); }), 100000);
    auto& g = w.state();
    g.pe.fill({game::kNoOrder, game::kNoOrder, game::kNoOrder});
    g.pe[1] = {2, 7, 3};  // codes: the drink is 2, dish 1 is 3, dish 2 is 5, dish 3 is 7
    g.pe[4] = {5, 7, 2};
    g.total_comida.fill(3);
    for (const char* bubble : {"bocadillo1", "bocadillo4"}) {
        Entity* e = w.world->first(bubble);
        ASSERT_NE(e, nullptr) << bubble;
        e->visible = true;
        e->alpha = 1;
    }
    const struct {
        const char* name;
        std::array<int, 3> tray;
        std::optional<Hint> hint;
    } cases[] = {
        {"an empty tray: the first order's first dish",
         {-1, -1, -1},
         Hint{HintWord::Dish, "comida3"}},
        {"dish 3 fits both: still the first", {7, -1, -1}, Hint{HintWord::Dish, "comida1"}},
        {"loaded for seat 4: on to its drink", {5, 7, -1}, Hint{HintWord::Brew, "maquina_bebidas"}},
        {"seat 4's order whole: serve her", {5, 7, 2}, Hint{HintWord::Serve, "cliente4"}},
        {"a dish neither ordered: the bin", {11, -1, -1}, Hint{HintWord::Bin, "basura"}},
    };
    for (const auto& c : cases) {
        g.servido = c.tray;
        EXPECT_EQ(game::next_hint(*w.world, g, true), c.hint) << c.name;
    }
    g.servido = {5, 7, -1};
    EXPECT_EQ(game::next_hint(*w.world, g, false), (Hint{HintWord::Order, "bocadillo1"}));

    // Seat 4 has less patience left: she has waited longest and comes first.
    w.world->first("cliente1")->set_alarm(3, 2000);
    w.world->first("cliente4")->set_alarm(3, 500);
    g.servido = {-1, -1, -1};
    EXPECT_EQ(game::next_hint(*w.world, g, true), (Hint{HintWord::Dish, "comida2"}));
    EXPECT_EQ(game::next_hint(*w.world, g, false), (Hint{HintWord::Order, "bocadillo4"}));
    // Not a word while the goal's badge has the screen.
    w.world->create("goal_reached", 427, 240);
    EXPECT_EQ(game::next_hint(*w.world, g, true), std::nullopt);
}

// A dish the first customer ordered is out: the words asking for more stand
// under the first tables' customers, not over them, with the hand at the phone.
TEST(FirstDayHintsTest, ThePhonesWordsLeaveTheFirstTablesCustomersInView) {
    GameWorld w(2);
    ASSERT_LT(w.run_until([&] { return !game::input_locked(*w.world); }), 100000);
    ASSERT_TRUE(w.world->exists(game::kFirstDayHintsKind));
    auto& g = w.state();
    g.pe.fill({game::kNoOrder, game::kNoOrder, game::kNoOrder});
    g.pe[0] = {3, game::kNoOrder, game::kNoOrder};  // dish 1, none left
    g.total_comida.fill(3);
    g.total_comida[1] = 0;
    Entity* bubble = w.world->first("bocadillo0");
    ASSERT_NE(bubble, nullptr);
    bubble->visible = true;
    bubble->alpha = 1;
    ASSERT_EQ(game::next_hint(*w.world, g, true), (Hint{HintWord::Restock, "telefono"}));
    const SpriteId words = w.world->sprites().find("hint_words");
    // Her order is looked at first, then the words ask for more.
    const int asking = static_cast<int>(HintWord::Restock);
    SpriteCanvas canvas(words);
    for (int i = 0; i < 400 && (canvas.drawn.empty() || canvas.drawn.back().frame != asking); ++i)
        w.world->step(canvas);
    ASSERT_FALSE(canvas.drawn.empty() || canvas.drawn.back().frame != asking)
        << "no words for the phone";
    const SpriteInfo& info = w.world->sprites().at(words);
    const SpriteDraw& d = canvas.drawn.back();
    const double top = d.y - info.origin_y, bottom = top + info.height;
    for (const char* seat : {"cliente0", "cliente1"}) {
        const auto box = w.world->first(seat)->bbox();
        ASSERT_TRUE(box) << seat;
        const bool across =
            d.x - info.origin_x < box->right && box->left < d.x - info.origin_x + info.width;
        EXPECT_FALSE(across && top < box->bottom && box->top < bottom)
            << seat << " under the words at y " << top << ".." << bottom;
    }
}

}  // namespace
}  // namespace quenbalo::test
