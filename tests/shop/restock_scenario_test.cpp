// The restock shop through the command line's input script, trace and dumps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

// The developer's shortcut into the restaurant, for as long as the test runs.
class WarpToTheRestaurant {
  public:
    WarpToTheRestaurant() { setenv("QUENBALO_WARP", "5:2", 1); }
    ~WarpToTheRestaurant() { unsetenv("QUENBALO_WARP"); }
    WarpToTheRestaurant(const WarpToTheRestaurant&) = delete;
    WarpToTheRestaurant& operator=(const WarpToTheRestaurant&) = delete;
};

TEST(RestockScenarioTest, FillingDishOneToFullStockCostsFifteenAPortion) {
    TempDir save;
    const WarpToTheRestaurant warp;
    // Four taps on the burger button: whatever the stock, the fourth finds it full.
    const GameRun run = run_game(save.path(), {"--steps", "340", "--dump-at", "335"},
                                 "300 tap telefono\n"
                                 "320 tap comprar_comida1\n321 tap comprar_comida1\n"
                                 "322 tap comprar_comida1\n323 tap comprar_comida1\n"
                                 "330 tap ok_cartel_comprar\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    int rings = 0, clings = 0;
    for (const auto& e : run.of("sound")) {
        if (e["action"] != "play") continue;
        if (e["name"] == "riiiiing") {
            ++rings;
            EXPECT_EQ(e["step"], 301);
        }
        if (e["name"] == "cling_money") ++clings;
    }
    EXPECT_EQ(rings, 1);
    EXPECT_LE(clings, 3);
    const auto* state = run.state_at(335);
    ASSERT_NE(state, nullptr);
    const auto& gs = (*state)["gamestate"];
    EXPECT_EQ(gs["total_comida"][1], 3);
    EXPECT_EQ(gs["score"], -15 * clings);
    for (const auto& e : (*state)["entities"])
        EXPECT_NE(e["kind"], "cartel_comprar") << "closed after OK";
}

}  // namespace
}  // namespace quenbalo::test
