// Entities that belong to the app rather than a room.
#include <gtest/gtest.h>

#include "support/world_fixture.hpp"

namespace quenbalo::test {
namespace {

// room_a places a persistent probe and an ordinary "other"; room_b places nothing.
struct PersistentWorld : WorldFixture {
    PersistentWorld() {
        rooms = RoomTable();
        rooms.add({0, "room_a", {{"probe", 1, 2}, {"other", 3, 4}}});
        rooms.add({1, "room_b", {}});
        setup = [](Probe& p) {
            p.on_create = [](Probe& self) { self.persistent = self.kind() == "probe"; };
            p.on_alarm = [](Probe& self, int) { ++self.value; };
        };
        world = std::make_unique<World>(sprites, rooms, kinds, headless.services());
        run();  // room_a's step 0
    }
};

TEST(PersistentEntityTest, OutlivesRoomChangesWithoutDuplicatesAndKeepsRunning) {
    PersistentWorld w;
    Probe* kept = w.world->get<Probe>(w.world->first("probe")->handle());
    kept->set_alarm(0, 3);  // due in step 4
    w.world->goto_room(1);
    w.run(2);
    EXPECT_FALSE(w.world->exists("other"));
    ASSERT_EQ(w.world->first("probe"), kept);
    EXPECT_EQ(kept->value, 0);
    w.run(2);
    EXPECT_EQ(kept->value, 1) << "its alarm went on through the room change";
    w.world->goto_room(0);  // a room that places it again
    w.run(2);
    EXPECT_EQ(w.world->all("probe").size(), 1u);
    EXPECT_EQ(w.world->all("other").size(), 1u);
}

TEST(PersistentEntityTest, RoomWideDeactivationLeavesItActive) {
    PersistentWorld w;
    w.world->deactivate_all();
    EXPECT_TRUE(w.world->first("probe")->active());
    EXPECT_FALSE(w.world->first("other")->active());
}

}  // namespace
}  // namespace quenbalo::test
