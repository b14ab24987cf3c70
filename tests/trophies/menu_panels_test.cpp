#include <gtest/gtest.h>

#include <string>

#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

// The menu starts at step 211; its trophy and podium buttons have popped in by 330.
constexpr int kOpen = 330;
constexpr int kClose = 380;
constexpr const char* kCross = "tap 765 49";
constexpr const char* kOutside = "tap 20 240";

bool has_kind(const nlohmann::json& state, const std::string& kind) {
    for (const auto& e : state["entities"])
        if (e["kind"] == kind) return true;
    return false;
}

int clicks(const GameRun& run) {
    int n = 0;
    for (const auto& s : run.of("sound"))
        if (s["name"] == "click" && s["action"] == "play") ++n;
    return n;
}

GameRun run_menu(const std::string& script, int steps, const std::string& dumps,
                 std::vector<std::string> extra = {}) {
    TempDir dir;
    std::vector<std::string> args{"--steps", std::to_string(steps), "--dump-at", dumps};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_game(dir.path(), args, script);
}

// Each panel opens from its button and closes by its cross, by a tap outside it and
// by Back; the menu stays, and the game does not end.
TEST(MenuPanelsTest, OpenFromTheirButtonsAndCloseEveryWay) {
    for (const std::string button : {"btn_achievements", "btn_leaderboard"}) {
        const std::string panel =
            button == "btn_achievements" ? "cartel_trofeos" : "cartel_records";
        for (const std::string& close :
             {std::string(kCross), std::string(kOutside), std::string("back")}) {
            SCOPED_TRACE(button + " closed by " + close);
            const std::string script = std::to_string(kOpen) + " tap " + button + "\n" +
                                       std::to_string(kClose) + " " + close + "\n";
            const GameRun run = run_menu(script, 440, "370,430");
            ASSERT_EQ(run.exit_code, 0) << run.err;
            ASSERT_TRUE(has_kind(*run.state_at(370), panel));
            EXPECT_FALSE(has_kind(*run.state_at(430), panel));
            EXPECT_TRUE(run.of("end").empty());
            EXPECT_EQ(run.of("room").back()["name"], "room_menu");
            EXPECT_EQ(clicks(run), 1) << "the button's own click, as ever";
        }
    }
}

// While a panel is open the menu's buttons take no taps; once it is closed they do.
TEST(MenuPanelsTest, TheMenuTakesNoTapsUnderAPanel) {
    const std::string script =
        std::to_string(kOpen) +
        " tap btn_leaderboard\n"
        "350 tap btn_play\n351 tap btn_exit\n352 tap cambiar_dia_desde_menu\n"
        "353 tap btn_achievements\n354 tap btn_musica\n" +
        std::to_string(kClose) + " back\n";
    const GameRun run = run_menu(script, 440, "360,430");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto& gs = (*run.state_at(430))["gamestate"];
    EXPECT_EQ(gs["nivel"], 1);
    EXPECT_EQ(gs["musica"], 1);
    EXPECT_FALSE(has_kind(*run.state_at(360), "cartel_trofeos"));
    EXPECT_TRUE(run.of("end").empty());
    EXPECT_EQ(run.of("room").back()["name"], "room_menu");
    EXPECT_EQ(clicks(run), 1);
}

// Back with no panel ends the game from the menu, after a panel or without one.
TEST(MenuPanelsTest, BackWithNoPanelStillEndsTheGame) {
    const std::string script = std::to_string(kOpen) + " tap btn_achievements\n" +
                               std::to_string(kClose) + " back\n420 back\n";
    const GameRun run = run_menu(script, 500, "419");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.of("end").size(), 1u);
    EXPECT_EQ(run.of("end")[0]["step"], 420);
}

// Without the features beyond the rules the buttons only click, as they always did.
TEST(MenuPanelsTest, WithoutTheExtrasTheButtonsOnlyClick) {
    const std::string script = std::to_string(kOpen) + " tap btn_achievements\n" +
                               std::to_string(kOpen + 20) + " tap btn_leaderboard\n";
    const GameRun run = run_menu(script, 400, "390", {"--no-extras"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(has_kind(*run.state_at(390), "cartel_trofeos"));
    EXPECT_FALSE(has_kind(*run.state_at(390), "cartel_records"));
    EXPECT_EQ(clicks(run), 2);
}

}  // namespace
}  // namespace quenbalo::test
