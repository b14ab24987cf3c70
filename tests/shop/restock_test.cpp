/*
 * Plays the restock shop step by step in a ShopWorld: the phone opens a panel, dish buttons add
 * portions, and OK or the close button ends it. Purchases stay pending in compra and
 * importe_comprado until OK moves them into total_comida and score; closing the panel or the end
 * of the day drops them. A tap runs exactly one step, and several effects, such as sounds and the
 * panel's removal, come one step later, so the run() counts between checks matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "shell/rooms.hpp"
#include "shop/restock_fixture.hpp"

namespace quenbalo::test {
namespace {

// Steps at which `name` was played, from the whole trace.
std::vector<std::int64_t> plays_of(const GameWorld& g, const std::string& name) {
    std::vector<std::int64_t> at;
    std::istringstream lines(g.trace_lines());
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        // The event test must come first: j is const, and a const lookup of a missing key is not
        // allowed, so action and name are read only from sound events.
        if (j["event"] == "sound" && j["action"] == "play" && j["name"] == name)
            at.push_back(j["step"].get<std::int64_t>());
    }
    return at;
}

// Lists every dish's button, locked or not, so it suits checks that nothing is left, not checks
// that all are present.
std::vector<std::string> panel_parts() {
    std::vector<std::string> kinds{"cerrar_cartel_comprar", "ok_cartel_comprar",
                                   "label_score_compras", "cantidad_comida"};
    for (int n = 1; n <= game::kDishes; ++n)
        kinds.push_back("comprar_comida" + std::to_string(n));
    return kinds;
}

// The panel and everything it made are gone, and no badge handle is left behind.
void expect_closed(const ShopWorld& g) {
    EXPECT_FALSE(g.world->exists("cartel_comprar"));
    for (const std::string& kind : panel_parts())
        EXPECT_FALSE(g.world->exists(kind)) << kind;
    // The handle itself must be none. Looking it up would not do, as a stale handle to a removed
    // badge also gives null.
    for (int n = 1; n <= game::kDishes; ++n)
        EXPECT_TRUE(g.world->state<game::GameState>().cantidad[n].is_none()) << n;
}

TEST(PhoneTest, OpensThePanelEvenUnderTheDayBannerAndRingsOnTheNextStep) {
    ShopWorld g;
    ASSERT_TRUE(g.world->exists("cartel_day"));
    // A leftover cost, planted to show that opening the panel resets it.
    g.state().importe_comprado = 99;
    g.tap("telefono");
    // The tap has already run its step and now() names the next one, so the tap was handled in
    // now() - 1.
    const std::int64_t tapped = g.world->now() - 1;
    const Entity* panel = g.world->first("cartel_comprar");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->x, 427);
    EXPECT_EQ(panel->y, 240);
    EXPECT_EQ(panel->xscale, 0);  // pops in from nothing
    EXPECT_EQ(g.state().importe_comprado, 0);
    g.run();
    EXPECT_EQ(plays_of(g, "riiiiing"), std::vector<std::int64_t>{tapped + 1});
    // With the tap in step T, this reaches T+9, still without buttons; the next run() is T+10,
    // when they appear, and ten more reach T+20, when the panel has its full size.
    g.run(8);
    EXPECT_FALSE(g.world->exists("ok_cartel_comprar"));  // no buttons for 10 steps
    g.run();
    EXPECT_TRUE(g.world->exists("ok_cartel_comprar"));
    g.run(10);
    EXPECT_DOUBLE_EQ(g.world->first("cartel_comprar")->xscale, 1);
}

TEST(PhoneTest, DoesNothingWhileAPanelIsUp) {
    for (const char* blocker : {"cartel_comprar", "level_failed", "level_completed"}) {
        ShopWorld g;
        g.world->create(blocker, 1054, 240);
        g.run();
        // Counted after the blocker is made: 1 when the blocker is itself a shop panel, otherwise
        // 0. The tap must leave that number alone.
        const auto shops = g.world->all("cartel_comprar").size();
        g.tap("telefono");
        // The ring would sound one step after the tap, so silence can only be judged after this
        // extra step.
        g.run();
        EXPECT_EQ(g.world->all("cartel_comprar").size(), shops) << blocker;
        EXPECT_TRUE(plays_of(g, "riiiiing").empty()) << blocker;
    }
}

TEST(PhoneTest, IgnoredInTheNewRecipeRoom) {
    GameWorld g(game::room_new_recipe);
    // Creates a phone here so that the tap has a target and it is the room, not a missing phone,
    // that is tested.
    g.world->create("telefono", 46, 38);
    queue_tap_on(*g.world, "telefono");
    g.run(2);
    EXPECT_FALSE(g.world->exists("cartel_comprar"));
    EXPECT_TRUE(plays_of(g, "riiiiing").empty());
}

TEST(RestockPanelTest, ShowsTheButtonsOfTheDayWithTheirStock) {
    struct Case {
        int day;
        int last_dish;
    };
    // Each pair is a day and the highest dish on sale then: day 2 adds dish 4, and dish 12 appears
    // on day 19.
    for (const Case c : {Case{1, 3}, Case{2, 4}, Case{10, 8}, Case{18, 11}, Case{19, 12}}) {
        ShopWorld g(c.day);
        g.stock(2, 1);
        g.stock(3, 0);
        g.state().total_comida[12] = 2;  // a locked dish's stock is still taken
        g.open_panel();
        std::int64_t last_id = 0;
        for (int n = 1; n <= game::kDishes; ++n) {
            const Entity* button = g.world->first("comprar_comida" + std::to_string(n));
            // Checks both directions: a button for each dish up to last_dish and none beyond it.
            ASSERT_EQ(button != nullptr, n <= c.last_dish) << "day " << c.day << " dish " << n;
            if (button == nullptr) continue;
            // Ids grow as entities are created, so rising ids show that the buttons were made in
            // dish order.
            EXPECT_GT(button->id(), last_id) << "dish order";
            last_id = button->id();
            const Entity* badge = g.badge(n);
            ASSERT_NE(badge, nullptr) << n;
            EXPECT_EQ(badge->x, button->x + 40);
            EXPECT_EQ(badge->y, button->y + 35);
            // The badge's frame is the number it shows, so it must not animate away from it.
            EXPECT_EQ(badge->image_speed, 0);
            EXPECT_EQ(badge->frame, g.state().total_comida[n]) << n;
        }
        EXPECT_EQ(g.state().compra[12], 2);
        EXPECT_EQ(g.world->all("cantidad_comida").size(), static_cast<std::size_t>(c.last_dish));
    }
}

TEST(RestockPanelTest, ThirdRowIsNotLevel) {
    ShopWorld g(20);
    g.open_panel();
    EXPECT_EQ(g.world->first("comprar_comida10")->y, 336);
    EXPECT_EQ(g.world->first("comprar_comida11")->y, 352);
    EXPECT_EQ(g.world->first("ok_cartel_comprar")->x, 816);
    EXPECT_EQ(g.world->first("cerrar_cartel_comprar")->y, 31);
}

TEST(BuyTest, AddsPortionsUpToAFullStockAndNoFurther) {
    struct Case {
        int dish, day, stock, taps;
        int price;  // of one portion
    };
    // Case {3, 1, 0, 4, 15} taps four times on an empty dish: three portions bring compra to 3 and
    // the cost to 45, and the fourth tap adds no cost and no rising text. Case {1, 1, 3, 1, 15}
    // starts full and buys nothing.
    for (const Case c : {Case{1, 1, 3, 1, 15}, Case{2, 1, 1, 3, 15}, Case{3, 1, 0, 4, 15},
                         Case{4, 2, 1, 1, 10}, Case{8, 10, 0, 2, 5}, Case{12, 19, 2, 2, 5}}) {
        ShopWorld g(c.day);
        g.stock(c.dish, c.stock);
        g.open_panel();
        const std::string button = "comprar_comida" + std::to_string(c.dish);
        const Entity* b = g.world->first(button);
        int bought = 0;
        for (int i = 0; i < c.taps; ++i) {
            g.buy(c.dish);
            // Repeats the shop's limit of 3 per dish, counting the stock already there.
            if (c.stock + bought < 3) ++bought;
            EXPECT_EQ(g.state().compra[c.dish], c.stock + bought) << button << " tap " << i;
            EXPECT_EQ(g.badge(c.dish)->frame, c.stock + bought) << button;
        }
        EXPECT_EQ(g.state().importe_comprado, bought * c.price) << button;
        const auto texts = g.world->all("puntos_subiendo");
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(bought)) << button;
        for (const Entity* t : texts)
            EXPECT_EQ(shown_value(*t), -c.price) << button;
        if (bought > 0) {
            EXPECT_EQ(texts.front()->x, b->x + 10);
            // It rises 1.5 a step from where it was created.
            nlohmann::json fields;
            // The text's age is read from its dumped fields; a counter of 2, for example, puts it
            // 28 above the button.
            texts.front()->dump_fields(fields);
            EXPECT_DOUBLE_EQ(texts.front()->y, b->y - 25 - 1.5 * fields.value("counter", 0));
        }
        EXPECT_EQ(g.state().total_comida[c.dish], c.stock) << "nothing reaches the station";
    }
}

TEST(BuyTest, ButtonPopsForOneStep) {
    ShopWorld g;
    g.stock(1, 0);
    g.open_panel();
    g.buy(1);
    // The enlarged size is visible only in the step that handled the tap.
    EXPECT_DOUBLE_EQ(g.world->first("comprar_comida1")->xscale, 1.15);
    g.run();
    EXPECT_DOUBLE_EQ(g.world->first("comprar_comida1")->xscale, 1);
}

TEST(BuyTest, LockedDishIgnoredOnceTheDayGoesBack) {
    // Completing day 20 sets the day back to 1 while the panel may still be fading.
    ShopWorld g(20);
    // An empty stock leaves room to buy, so the refusal below can only come from the day.
    g.stock(12, 0);
    g.open_panel();
    // The button made on day 20 is still there to tap; the purchase has to check the day at the
    // time of the tap.
    g.state().nivel = 1;
    g.buy(12);
    EXPECT_EQ(g.state().compra[12], 0);
    EXPECT_EQ(g.state().importe_comprado, 0);
}

// Keeps the rings drawn in each step.
struct RingCanvas final : Canvas {
    struct Ring {
        double x, y, radius;
        Colour colour;
    };
    // Never cleared, so a canvas must serve a single step if its rings are to belong to that step.
    std::vector<Ring> rings;
    void sprite(const SpriteDraw&) override {}
    void ring(double x, double y, double radius, double, Colour colour, double) override {
        rings.push_back({x, y, radius, colour});
    }
    void disc(double, double, double, Colour, double) override {}
};

TEST(BuyTest, EachPurchaseClingsAndBurstsAtThePointerInASparkleColour) {
    ShopWorld g;
    // Three empty dishes allow nine purchases, each with a burst of its own.
    for (int n = 1; n <= 3; ++n)
        g.stock(n, 0);
    g.open_panel();
    const auto& colours = g.state().colores;
    std::set<Colour> seen;
    for (int n = 1; n <= 3; ++n) {
        for (int k = 0; k < 3; ++k) {
            g.buy(n);
            const std::int64_t bought = g.world->now() - 1;
            const Point at = g.world->pointer();
            RingCanvas canvas;
            // Stepping the world directly hands it this canvas; the headless side is then stepped
            // by hand.
            g.world->step(canvas);
            g.headless.step();
            EXPECT_EQ(plays_of(g, "cling_money").back(), bought + 1);
            // The new burst's main ring, one step old (a large ring starts at 6 and grows by
            // 3.2 in its first step); its echo and older bursts here have other radii.
            const auto burst = std::find_if(canvas.rings.begin(), canvas.rings.end(), [&](auto r) {
                return r.x == at.x && r.y == at.y && std::abs(r.radius - 9.2) < 1e-9;
            });
            // The iterator is dereferenced below, so a missing burst must stop the test here.
            ASSERT_NE(burst, canvas.rings.end()) << "dish " << n;
            EXPECT_NE(std::find(colours.begin(), colours.end(), burst->colour), colours.end());
            seen.insert(burst->colour);
        }
    }
    EXPECT_GT(seen.size(), 1u) << "the colour is drawn each time";
}

TEST(OkTest, RefillsAnEmptyStationAndRemovesItsMarker) {
    ShopWorld g(1, 100);
    g.stock(1, 0);
    ASSERT_TRUE(g.marker_exists(1));
    g.open_panel();
    g.buy(1);
    g.tap("ok_cartel_comprar");
    EXPECT_TRUE(g.station(1)->visible);
    // The frame is 3 minus the portions: one portion shows frame 2, a full station frame 0.
    EXPECT_EQ(g.station(1)->frame, 2);
    EXPECT_EQ(g.state().total_comida[1], 1);
    EXPECT_FALSE(g.marker_exists(1));
    EXPECT_EQ(g.state().score, 85);
    EXPECT_TRUE(g.world->exists("cartel_comprar"));  // it closes on the next step
    g.run();
    expect_closed(g);
}

TEST(OkTest, WritesTheStockTakenAtOpeningPlusThePurchases) {
    ShopWorld g(1);
    g.stock(2, 2);
    g.stock(5, 3);  // dish 5 comes on day 3: stocked, but not shown by a restock
    // Hiding a stocked station makes any touch by the restock visible: it would come back on.
    g.station(5)->visible = false;
    g.open_panel();
    // Trips under way when the panel opened still arrive.
    g.stock(1, 2);
    // The live stock is now 2, 2, 0, but compra still holds 3, 2, 3 from the opening. Buying one
    // of dish 2 makes it 3, 3, 3, and OK writes those values over the live ones.
    g.stock(3, 0);
    g.buy(2);
    g.tap("ok_cartel_comprar");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(g.station(n)->visible) << n;
        EXPECT_EQ(g.station(n)->frame, 0) << n;
        EXPECT_EQ(g.state().total_comida[n], 3) << n;
    }
    EXPECT_FALSE(g.marker_exists(3));
    EXPECT_FALSE(g.station(5)->visible);
    EXPECT_EQ(g.state().total_comida[5], 3);
}

TEST(OkTest, PaysThePendingCostWithNoFloor) {
    struct Case {
        int points, dish1_bought, expected;
    };
    // Two portions at 15 take 20 points to -10, and three take 0 to -45; the score is not held at
    // zero.
    for (const Case c : {Case{500, 0, 500}, Case{20, 2, -10}, Case{0, 3, -45}}) {
        ShopWorld g(1, c.points);
        g.stock(1, 0);
        g.open_panel();
        g.buy(1, c.dish1_bought);
        // Until OK the score is untouched, so the points left are the score minus the pending
        // cost; OK must then arrive at the same number.
        EXPECT_EQ(g.state().score - g.state().importe_comprado, c.expected) << "points left";
        g.tap("ok_cartel_comprar");
        EXPECT_EQ(g.state().score, c.expected);
    }
}

TEST(OkTest, TwoFingersInOneStepPayOnce) {
    ShopWorld g(1, 100);
    g.stock(1, 0);
    g.open_panel();
    g.buy(1);
    // Both taps are queued before a step runs, so one step handles the two; tap() would put a step
    // between them. Paying twice would leave 70, not 85.
    queue_tap_on(*g.world, "ok_cartel_comprar");
    queue_tap_on(*g.world, "ok_cartel_comprar");
    g.run(2);
    EXPECT_EQ(g.state().score, 85);
    expect_closed(g);
}

TEST(CloseTest, DiscardsThePurchases) {
    ShopWorld g(1, 100);
    g.stock(1, 0);
    g.stock(2, 1);
    g.open_panel();
    // Together with the next line this leaves 45 points pending, none of which may reach the
    // score.
    g.buy(1, 2);
    g.buy(2);
    g.tap("cerrar_cartel_comprar");
    g.run();
    expect_closed(g);
    EXPECT_EQ(g.state().score, 100);
    EXPECT_EQ(g.state().total_comida[1], 0);
    EXPECT_EQ(g.state().total_comida[2], 1);
    EXPECT_FALSE(g.station(1)->visible);
    EXPECT_TRUE(g.marker_exists(1));
    // Reopening starts again from the stations.
    g.open_panel();
    // The values are taken afresh from the stations, 0 and 1, not from the 2 and 2 that were
    // pending at the close.
    EXPECT_EQ(g.state().compra[1], 0);
    EXPECT_EQ(g.state().compra[2], 1);
    EXPECT_EQ(g.state().importe_comprado, 0);
}

TEST(DayEndTest, FadesThePanelAndClosesItWithoutApplying) {
    for (const char* panel : {"level_failed", "level_completed"}) {
        // Day 3 is the first with dish 5, whose button is among the parts checked below.
        ShopWorld g(3, 100);
        g.stock(1, 0);
        g.open_panel();
        g.buy(1, 2);
        g.world->create(panel, 1054, 240);  // belongs to the coming step
        g.run(8);
        EXPECT_LT(g.world->first("cartel_comprar")->alpha, 1) << panel;
        // This completes 15 steps, the last before the close; the next run() is the one that
        // removes the panel and its parts.
        g.run(7);
        // Only the panel fades; its parts stay until it closes, 15 steps on.
        for (const char* kind : {"cerrar_cartel_comprar", "ok_cartel_comprar",
                                 "label_score_compras", "comprar_comida5", "cantidad_comida"})
            EXPECT_TRUE(g.world->exists(kind)) << panel << " " << kind;
        g.run();
        expect_closed(g);
        EXPECT_EQ(g.state().score, 100) << panel;
        EXPECT_EQ(g.state().total_comida[1], 0) << panel;
        // The two portions bought for the empty station are lost, so it stays hidden.
        EXPECT_FALSE(g.station(1)->visible) << panel;
    }
}

TEST(DayEndTest, OkDuringTheFadeStillAppliesAndPays) {
    ShopWorld g(1, 100);
    g.stock(1, 0);
    g.open_panel();
    g.buy(1);
    g.world->create("level_failed", 1054, 240);
    // Five steps into the fade the button must still take a tap.
    g.run(5);
    g.tap("ok_cartel_comprar");
    EXPECT_EQ(g.state().total_comida[1], 1);
    EXPECT_EQ(g.state().score, 85);
    // OK closes the panel on the step after the tap, well before the fade would have ended it.
    g.run();
    expect_closed(g);
}

}  // namespace
}  // namespace quenbalo::test
