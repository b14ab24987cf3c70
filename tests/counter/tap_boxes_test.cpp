#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/rooms.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One tap must reach only the target the player aimed at. The pick-up sits in the machine's
// niche on purpose: exactly one of the two accepts any tap, as the machine ignores taps while
// a drink is shown and the pick-up ignores them while it is not.
TEST(TapBoxesTest, SeparateTargetsInTheRestaurantDoNotOverlap) {
    GameWorld g(game::room_game);
    std::vector<std::string> kinds{"maquina_bebidas", "basura", "telefono", "btn_pausa",
                                   "btn_musica"};
    for (int n = 0; n <= 12; ++n)
        kinds.push_back("comida" + std::to_string(n));
    for (int t = 0; t < 5; ++t) {
        kinds.push_back("cliente" + std::to_string(t));
        kinds.push_back("bocadillo" + std::to_string(t));
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        for (std::size_t j = i + 1; j < kinds.size(); ++j) {
            if (kinds[i] == "maquina_bebidas" && kinds[j] == "comida0") continue;
            const Entity* a = g.world->first(kinds[i]);
            const Entity* b = g.world->first(kinds[j]);
            ASSERT_NE(a, nullptr) << kinds[i];
            ASSERT_NE(b, nullptr) << kinds[j];
            const auto ba = a->bbox(), bb = b->bbox();
            if (!ba || !bb) continue;
            EXPECT_FALSE(overlap(*ba, *bb)) << kinds[i] << " and " << kinds[j];
        }
    }
}

}  // namespace
}  // namespace quenbalo::test
