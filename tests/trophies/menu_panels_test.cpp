#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "shell/game_state.hpp"
#include "support/game_run.hpp"
#include "support/headless_session.hpp"
#include "support/sprite_canvas.hpp"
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

// Runs the menu on a save that holds `save` before the game starts, opens the panel
// `button` opens and, once it stands still, hands the session and the panel to `look`.
template <class Look>
void with_open_panel(const std::string& save, const char* button, const char* kind, Look look) {
    const auto assets = load_assets(default_asset_dir());
    if (!assets) {
        ADD_FAILURE() << assets.error();
        return;
    }
    TempDir dir;
    if (!save.empty()) std::ofstream(dir.path() / "quenbalo.ini") << save;
    Options options;
    options.headless = true;
    options.save_dir = dir.path();
    HeadlessSession run(options, *assets);
    if (!run.session) {
        ADD_FAILURE() << run.session.error();
        return;
    }
    Session& s = **run.session;
    NullCanvas nothing;
    for (int step = 0; step < kOpen; ++step)
        s.step(nothing);
    const Entity* opener = s.world().first(button);
    if (opener == nullptr || !opener->bbox()) {
        ADD_FAILURE() << "no " << button << " to tap";
        return;
    }
    s.queue_tap(opener->bbox()->centre_x(), opener->bbox()->centre_y());
    for (int step = 0; step < 50; ++step)  // it pops in and stands still
        s.step(nothing);
    Entity* panel = s.world().first(kind);
    if (panel == nullptr) {
        ADD_FAILURE() << "the panel did not open";
        return;
    }
    look(s, *panel);
}

// The numbers a menu panel writes, one text a row, top to bottom: the best-runs panel,
// or the one `button` opens.
std::vector<std::string> panel_figures(const std::string& save, const char* button,
                                       const char* kind) {
    std::vector<SpriteDraw> glyphs;
    with_open_panel(save, button, kind, [&](Session& s, Entity& panel) {
        SpriteCanvas canvas(s.world().state<game::GameState>().fuente2.strip());
        panel.draw(canvas);
        glyphs = canvas.drawn;
    });
    std::map<double, std::string> rows;
    for (const SpriteDraw& g : glyphs)
        rows[g.y] += static_cast<char>(32 + g.frame);
    std::vector<std::string> texts;
    for (const auto& [y, text] : rows)
        texts.push_back(text);
    return texts;
}

std::vector<std::string> best_runs_figures(const std::string& save) {
    return panel_figures(save, "btn_leaderboard", "cartel_records");
}

// A day never played shows a dash in its cell, as do the best run, its date and
// the most served while nothing is kept for them; the runs finished always show.
TEST(MenuPanelsTest, TheBestRunsShowADashWhereNothingIsKeptYet) {
    const auto all = [](const std::vector<std::string>& rows) {
        std::string text;
        for (const std::string& row : rows)
            text += row + "|";
        return text;
    };
    const auto dashes = [](const std::string& text) {
        return std::count(text.begin(), text.end(), '-');
    };
    const std::string fresh = all(best_runs_figures(""));
    EXPECT_EQ(dashes(fresh), 20 + 3) << fresh;
    EXPECT_EQ(std::count_if(fresh.begin(), fresh.end(), ::isdigit), 1) << "the runs' 0: " << fresh;
    const std::string played = all(best_runs_figures(
        "[data]\nvc=3\nnivel=4\n[extra]\nplays_day3=2\nbest_day3=1234\nmost_served_day=9\n"));
    EXPECT_EQ(dashes(played), 19 + 2) << played;
    EXPECT_NE(played.find("1234"), std::string::npos) << played;
    EXPECT_NE(played.find('9'), std::string::npos) << played;
}

// A trophy earned by a count shows how far the record has come while it is not
// yet earned, never past what it needs; an earned one shows none.
TEST(MenuPanelsTest, CountedTrophiesShowHowFarTheyHaveCome) {
    std::string text;
    for (const std::string& row :
         panel_figures("[data]\nvc=3\nnivel=4\n[extra]\nserved=42\ndrinks=70\nfurthest_day=4\n",
                       "btn_achievements", "cartel_trofeos"))
        text += row + "|";
    for (const char* shown : {"42/100", "4/5", "4/10", "4/15"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    EXPECT_EQ(text.find("/50|"), std::string::npos) << "70 drinks earned it: " << text;
}

// The best-runs panel says what fills it while no day is kept, and not once one is (the
// trophies always show their medals and counts); the menu's buttons at the screen's
// edges are not drawn while a panel is over them.
TEST(MenuPanelsTest, EachPanelSaysWhatFillsItAndHidesTheButtonsAtItsEdges) {
    const std::string played = "[data]\nvc=3\nnivel=4\n[extra]\nplays_day3=2\nbest_day3=1234\n";
    for (const auto& [button, kind] : {std::pair{"btn_achievements", "cartel_trofeos"},
                                       std::pair{"btn_leaderboard", "cartel_records"}}) {
        for (const std::string& save : {std::string(), played}) {
            SCOPED_TRACE(std::string(kind) + (save.empty() ? ", fresh" : ", a day kept"));
            with_open_panel(save, button, kind, [&](Session& s, Entity& panel) {
                World& world = s.world();
                SpriteCanvas empty(world.sprites().find("records_empty"));
                panel.draw(empty);
                const bool says = save.empty() && std::string(kind) == "cartel_records";
                EXPECT_EQ(empty.drawn.size(), says ? 1u : 0u);
                for (const char* edge : {"btn_exit", "btn_musica"}) {
                    SpriteCanvas canvas(world.sprites().find(edge));
                    world.first(edge)->draw(canvas);
                    EXPECT_TRUE(canvas.drawn.empty()) << edge << " peeks out";
                }
            });
        }
    }
}

// With a board address the best-runs panel turns to its online side: the switch shares and
// keeps the choice, a tap on the name picks another; without one the tab is not there.
TEST(MenuPanelsTest, TheOnlineSideSharesOnlyWhenSwitchedOn) {
    const std::string script = std::to_string(kOpen) +
                               " tap btn_leaderboard\n400 tap 148 56\n430 tap 660 159\n"
                               "460 tap 660 299\n";
    for (const bool with_board : {true, false}) {
        SCOPED_TRACE(with_board ? "with a board" : "without a board");
        TempDir dir;
        std::vector<std::string> args{"--steps", "490", "--dump-at", "480"};
        // Nothing answers there: taps must never wait on the board.
        if (with_board) args.insert(args.end(), {"--board", "http://127.0.0.1:9/"});
        const GameRun run = run_game(dir.path(), args, script);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        bool online = false;
        for (const auto& e : (*run.state_at(480))["entities"])
            if (e["kind"] == "cartel_records") online = e["online"];
        EXPECT_EQ(online, with_board);
        std::ifstream in(dir.path() / "quenbalo.ini");
        const std::string ini((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(ini.find("board_share=1") != std::string::npos, with_board) << ini;
        EXPECT_EQ(ini.find("board_name=9974") != std::string::npos, with_board) << ini;
        EXPECT_EQ(ini.find("board_id_0=0") == std::string::npos && with_board,
                  ini.find("board_id_0=") != std::string::npos)
            << "an id is made when sharing is first switched on";
    }
}

}  // namespace
}  // namespace quenbalo::test
