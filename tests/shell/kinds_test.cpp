#include <gtest/gtest.h>

#include "app/game.hpp"
#include "platform/entity.hpp"
#include "platform/kind_registry.hpp"

namespace quenbalo::test {
namespace {

// Every kind of the game is registered once; a second add of a name keeps the
// first and is remembered, so the game can refuse to start with it.
TEST(KindsTest, EveryKindOnceAndASecondAddIsRefused) {
    KindRegistry kinds;
    game::register_kinds(kinds);
    EXPECT_TRUE(kinds.added_twice().empty());
    bool second_made = false;
    kinds.add("vars", [&] {
        second_made = true;
        return std::make_unique<Entity>();
    });
    EXPECT_EQ(kinds.added_twice(), std::vector<std::string>{"vars"});
    EXPECT_NE(kinds.make("vars"), nullptr);
    EXPECT_FALSE(second_made) << "the first one stays";
}

}  // namespace
}  // namespace quenbalo::test
