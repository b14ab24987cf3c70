/*
 * Plays trips to the dish stations in a running game world and checks what each one changes: the
 * stock, the tray, the station's picture and the floating value. Each test builds its own
 * CounterWorld, which is already past the opening banners and holds 3 portions of every dish.
 * fetch taps a station and runs until its alarm 0 is back at -1, so the checks after it see what
 * her arrival left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "counter/dish_station.hpp"
#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

using Tray = std::array<int, 3>;

// Sends her to `kind` and waits for her arrival there.
void fetch(CounterWorld& c, const std::string& kind) {
    // The tap has to come first, as it starts alarm 0. An ignored tap leaves the alarm at -1,
    // which this wait cannot tell from an arrival.
    c.tap(kind);
    c.g.run_until([&] { return c.alarm(kind, 0) == -1; });
}

TEST(DishStationTest, EachArrivalTakesAPortionUntilTheMarkerTakesItsPlace) {
    CounterWorld c;
    Entity& station = c.at("comida3");
    const struct {
        int stock;
        double frame;
    } after[] = {{2, 1}, {1, 2}, {0, 2}};
    // A stock of 3 allows three trips. The frame follows the portions taken, 1 then 2, and stays
    // at 2 when the last one goes.
    for (const auto& want : after) {
        fetch(c, "comida3");
        EXPECT_EQ(c.gs().total_comida[3], want.stock);
        EXPECT_EQ(station.frame, want.frame);
    }
    EXPECT_EQ(c.gs().servido, (Tray{7, 7, 7}));  // the last portion still goes on the tray
    EXPECT_FALSE(station.visible);
    const Entity& marker = c.at("comida3_parpa");
    EXPECT_EQ(marker.x, station.x);
    EXPECT_EQ(marker.y, station.y);
    EXPECT_EQ(marker.image_speed, game::EmptyStationMarker::kBlinkRate);
    // Hidden now: a tap does not even send her.
    c.gs().servido = {-1, -1, -1};
    // The tray was emptied first so that a full tray cannot be what stops the load.
    c.tap("comida3");
    EXPECT_EQ(c.alarm("comida3", 0), -1);
    EXPECT_EQ(c.world_count("comida3_parpa"), 1u);
}

TEST(DishStationTest, TrayIconsShowTheItemsInSlotOrder) {
    CounterWorld c;
    fetch(c, "comida2");
    fetch(c, "comida1");
    // Dishes 1 to 3 go on the tray as 2n + 1, so dish 2 is item 5 and its icon shows frame 2.
    EXPECT_EQ(c.gs().servido, (Tray{5, 3, -1}));
    EXPECT_TRUE(c.at("servido0").visible);
    EXPECT_EQ(c.at("servido0").frame, 2);
    EXPECT_EQ(c.at("servido1").frame, 1);
    EXPECT_FALSE(c.at("servido2").visible);
}

TEST(DishStationTest, AFullTrayStillPopsAndSendsHerButLoadsNothing) {
    CounterWorld c;
    c.gs().servido = {3, 5, 7};
    c.tap("comida1");
    EXPECT_FALSE(c.g.world->exists("puntos_subiendo"));
    c.run(5);
    EXPECT_GT(c.at("comida1").xscale, 1);  // popping
    c.g.run_until([&] { return c.alarm("comida1", 0) == -1; });
    EXPECT_TRUE(c.her().standing());
    EXPECT_EQ(c.gs().total_comida[1], 3);
    EXPECT_EQ(c.gs().servido, (Tray{3, 5, 7}));
    c.run(40);
    EXPECT_EQ(c.at("comida1").xscale, 1);  // back to size once the pop is over
}

TEST(DishStationTest, TheTapShowsItsValueOnceWhateverBecomesOfTheTrip) {
    CounterWorld c;
    const Entity& station = c.at("comida2");
    c.tap("comida2");
    const auto* text = dynamic_cast<const RecordedPoints*>(c.g.world->first("puntos_subiendo"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ppp, 50);
    EXPECT_EQ(text->x, station.x);
    EXPECT_EQ(text->y, station.y - 35);
    c.tap("comida1");  // cancels the first trip; one text is already up
    EXPECT_EQ(c.g.world->all("puntos_subiendo").size(), 1u);
    EXPECT_EQ(c.gs().score, 0);
    EXPECT_EQ(c.gs().nuevos_puntos, 0);
}

TEST(DishStationTest, StationsShowFromTheirDay) {
    CounterWorld c;
    c.start_day(10);
    for (int dish = 1; dish <= 12; ++dish) {
        SCOPED_TRACE(dish);
        EXPECT_EQ(c.at("comida" + std::to_string(dish)).visible, dish <= 8);
    }
    c.start_day(19);
    EXPECT_TRUE(c.at("comida12").visible);
}

}  // namespace
}  // namespace quenbalo::test
