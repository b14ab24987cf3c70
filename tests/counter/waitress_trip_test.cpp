/*
 * Drives the waitress's trips from tap to arrival and checks where she goes, how she looks on the
 * way and when she gets there. An accepted tap records the target in ultimo_objeto and starts its
 * alarm 0, and the load happens when that alarm runs out. Her movement is separate from the alarm,
 * so cancelling an arrival does not by itself stop her. For dishes 1 to 3 the alarm is the
 * distance to the station itself over kRate, rounded up, and not the distance to her spot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

constexpr double kRate = 450.0 / 60.0;  // room units a step

TEST(WaitressTripTest, WalksLinearlyToTheSpotTimedToTheStation) {
    CounterWorld c;
    Entity& station = c.at("comida1");
    station.x = 300;
    station.y = 300;
    c.place_her(400, 250);
    c.tap("comida1");
    // Timed to the station itself, 111.8 units away, though her spot is 100 units off.
    const double t = std::hypot(100, 50) / kRate;
    EXPECT_NEAR(t, 14.907, 0.001);
    EXPECT_EQ(c.alarm("comida1", 0), 15);
    EXPECT_EQ(c.her().destx, 300);
    EXPECT_EQ(c.her().desty, 250);
    EXPECT_EQ(c.her().sprite_info()->name, "camarera_izquierda_ojos_abajo");
    EXPECT_EQ(c.her().xscale, 1);
    EXPECT_EQ(c.her().image_speed, 0.5);
    c.run(7);
    // The 100 units are spread over the unrounded 14.907 steps, about 6.71 each, so after 7 steps
    // she is near x = 353.04.
    EXPECT_NEAR(c.her().x, 400 - 100 * 7 / t, 1e-9);
    EXPECT_EQ(c.her().y, 250);
    c.run(7);
    EXPECT_EQ(c.gs().servido[0], game::kEmptySlot);
    c.run();
    // The alarm's 15 steps outlast the exact time by 0.093, so she has to end on the spot and not
    // run past it.
    EXPECT_EQ(c.her().x, 300);
    EXPECT_EQ(c.gs().servido[0], 3);
    EXPECT_TRUE(c.her().standing());
    EXPECT_EQ(c.her().image_speed, 0.33);
}

TEST(WaitressTripTest, ANewTargetCancelsTheOldArrivalAndTimesFromWhereSheIs) {
    CounterWorld c;
    c.tap("comida1");
    c.run(20);
    c.tap("comida3");
    const double x = c.her().x, y = c.her().y;  // the new walk starts where the tap found her
    EXPECT_LT(x, c.at("comida3").x);
    const Entity& b = c.at("comida3");
    EXPECT_EQ(c.gs().ultimo_objeto, b.handle());
    // Only the latest target may load; with the old alarm still running, dish 1 would land on the
    // tray as well.
    EXPECT_EQ(c.alarm("comida1", 0), -1);
    EXPECT_EQ(c.alarm("comida3", 0), std::ceil(std::hypot(b.x - x, b.y - y) / kRate));
    EXPECT_EQ(c.her().xscale, -1);  // turned back toward B
    c.run(200);
    EXPECT_EQ(c.gs().total_comida[1], 3);  // A never came
    EXPECT_EQ(c.gs().total_comida[3], 2);
    EXPECT_EQ(c.gs().servido, (std::array<int, 3>{7, -1, -1}));
    EXPECT_EQ(c.her().x, b.x);
    EXPECT_EQ(c.her().y, b.y - 50);
}

TEST(WaitressTripTest, TheSameTargetTwiceArrivesOnce) {
    CounterWorld c;
    c.tap("comida2");
    c.run(3);
    c.tap("comida2");
    const double x = c.her().x, y = c.her().y;
    const Entity& s = c.at("comida2");
    EXPECT_EQ(c.alarm("comida2", 0), std::ceil(std::hypot(s.x - x, s.y - y) / kRate));
    c.run(200);
    EXPECT_EQ(c.gs().total_comida[2], 2);
    EXPECT_EQ(c.gs().servido, (std::array<int, 3>{5, -1, -1}));
}

// Where each target sends her and how she walks there, from her start in the room.
struct TripCase {
    const char* kind;
    const char* sprite;
    double dx, dy;  // her spot from the target's own position
};

TEST(WaitressTripTest, EachTargetHasItsSpotAndWalk) {
    const TripCase cases[] = {
        {"comida3", "camarera_izquierda_ojos_abajo", 0, -50},
        {"comida7", "camarera_izquierda_ojos_abajo", 30, -50},
        {"comida8", "camarera_izquierda", 0, 10},
        {"comida9", "camarera_izquierda", 0, 15},
        {"comida10", "camarera_izquierda", 0, 15},
        {"comida11", "camarera_izquierda", 0, 20},
        {"comida12", "camarera_izquierda", 0, 20},
        {"maquina_bebidas", "camarera_izquierda", 75, 50},
        {"basura", "camarera_izquierda", -20, -50},
    };
    for (const TripCase& tc : cases) {
        SCOPED_TRACE(tc.kind);
        CounterWorld c;
        Entity& target = c.at(tc.kind);
        // Stations whose day has not come are hidden and would ignore the tap.
        target.visible = true;
        c.tap(tc.kind);
        EXPECT_EQ(c.gs().ultimo_objeto, target.handle());
        EXPECT_EQ(c.her().destx, target.x + tc.dx);
        EXPECT_EQ(c.her().desty, target.y + tc.dy);
        EXPECT_EQ(c.her().sprite_info()->name, tc.sprite);
        // She starts mid-room: left of her she faces left, right of her she faces right.
        EXPECT_EQ(c.her().xscale, target.x + tc.dx < 427 ? 1 : -1);
    }
}

TEST(WaitressTripTest, ThePickUpSpotHangsOnTheMachineButIsTimedFromThePickUp) {
    CounterWorld c;
    Entity& pickup = c.at("comida0");
    const Entity& machine = c.at("maquina_bebidas");
    pickup.visible = true;
    c.tap("comida0");
    // The stop takes its x from the machine while the time below takes it from the pick-up, so the
    // two need not agree.
    EXPECT_EQ(c.her().destx, machine.x + 75);
    EXPECT_EQ(c.her().desty, pickup.y + 50);
    EXPECT_EQ(c.alarm("comida0", 0),
              std::ceil(std::hypot(427 - (pickup.x + 75), 342 - (pickup.y + 50)) / kRate));
}

TEST(WaitressTripTest, EqualXAtAStationArrivesNextStepWithoutAWalk) {
    CounterWorld c;
    // Matching x is enough: she loads from y = 300 without being moved to the spot 50 above the
    // station.
    c.place_her(c.at("comida3").x, 300);
    c.tap("comida3");
    EXPECT_EQ(c.alarm("comida3", 0), 1);
    EXPECT_TRUE(c.her().standing());
    c.run();
    EXPECT_EQ(c.gs().servido[0], 7);
    EXPECT_EQ(c.her().y, 300);
}

TEST(WaitressTripTest, EqualXDuringAWalkResetsHerAndSheGlidesOnStanding) {
    CounterWorld c;
    const Entity& bin = c.at("basura");
    // Her x is already that of the bin's spot, so the walk is vertical and her x stays put while
    // the station is lined up with it.
    c.place_her(bin.x - 20, 200);
    c.gs().servido = {3, -1, -1};
    c.tap("basura");  // straight down to her spot by the bin
    c.run(5);
    Entity& station = c.at("comida2");
    station.x = c.her().x;  // in line with her mid-walk
    station.y = 250;
    c.tap("comida2");
    c.run();
    EXPECT_EQ(c.gs().servido, (std::array<int, 3>{3, 5, -1}));
    EXPECT_TRUE(c.her().standing());
    // The tap in line with the station ended the bin's alarm but not the movement, so she is still
    // on her way here and reaches the spot below.
    EXPECT_LT(c.her().y, bin.y - 50);
    c.run(100);
    EXPECT_EQ(c.her().y, bin.y - 50);
    EXPECT_TRUE(c.her().standing());
    EXPECT_EQ(c.gs().servido[0], 3);  // the bin's arrival was cancelled
}

TEST(WaitressTripTest, EqualXAtTheBinStillWalksFacingLeft) {
    CounterWorld c;
    // Her x matches the bin but not her spot 20 to its left, so there is a real walk to make.
    c.place_her(c.at("basura").x, 300);
    c.tap("basura");
    EXPECT_EQ(c.her().xscale, 1);
    EXPECT_EQ(c.her().sprite_info()->name, "camarera_izquierda");
    EXPECT_GT(c.alarm("basura", 0), 1);
}

TEST(WaitressTripTest, LockedTapsChangeNothingButAWalkUnderWayStillArrives) {
    CounterWorld c;
    c.tap("comida1");
    const Handle a = c.gs().ultimo_objeto;
    const int due = c.alarm("comida1", 0);
    // An entity of this kind is enough to lock the taps; the one made here has no behaviour of its
    // own.
    c.g.world->create("cartel_comprar", 0, 0);
    for (const char* kind : {"comida2", "basura", "maquina_bebidas"})
        c.tap(kind);
    EXPECT_EQ(c.gs().ultimo_objeto, a);
    EXPECT_EQ(c.alarm("comida2", 0), -1);
    EXPECT_EQ(c.alarm("maquina_bebidas", 1), -1);
    // The three ignored taps took a step each, so this runs a little past the arrival.
    c.run(due);
    EXPECT_EQ(c.gs().servido[0], 3);  // loaded while the panel is open
}

}  // namespace
}  // namespace quenbalo::test
