/*
 * Runs the main menu both as a whole game launched with a save folder, a tap script and state
 * dumps, and as an in-process world stepped directly. The whole-game tests read the event log and
 * the dumped states to check timing, sounds, saves and room changes. The in-process tests reach
 * into single entities, for the day selector and the title's breathing. Step numbers are relative
 * to the menu's first step and are shifted by kMenu before they go to the game.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_run.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

// The menu starts on the step after the boot wait: its step k is global step kMenu + k.
constexpr int kMenu = 211;

// Builds one script line with a global step: at(10, "tap btn_exit") gives "221 tap btn_exit" and a
// line break, so calls can be joined into a longer script.
std::string at(int menu_step, const std::string& what) {
    return std::to_string(kMenu + menu_step) + " " + what + "\n";
}

// Must run before the game is launched. The data needs its own closing line break, because later
// checks compare the saved file character by character.
void store(const TempDir& save, const std::string& data) {
    std::ofstream(save.path() / "quenbalo.ini") << "[data]\n" << data;
}

// Sound events are assigned to the room named by the latest room event before them, so this relies
// on the log being in order. Stops are left out; plays and loops both count.
std::vector<nlohmann::json> plays_in(const GameRun& run, const std::string& room) {
    std::vector<nlohmann::json> out;
    std::string current;
    for (const auto& e : run.events) {
        if (e["event"] == "room") current = e["name"];
        if (e["event"] == "sound" && e["action"] != "stop" && current == room) out.push_back(e);
    }
    return out;
}

// The result points into the given state, so that state has to outlive it. The first match wins,
// and null means no such entity.
const nlohmann::json* entity(const nlohmann::json& state, const std::string& kind) {
    for (const auto& e : state["entities"])
        if (e["kind"] == kind) return &e;
    return nullptr;
}

struct PopInCase {
    const char* kind;
    int delay;
};
// Delays are menu steps and must stay in rising order, since the first test pairs the i-th coin
// sound with the i-th entry.
constexpr PopInCase kPopIns[] = {
    {"titulo", 30},          {"btn_exit", 45}, {"btn_achievements", 60},
    {"btn_leaderboard", 75}, {"btn_play", 90},
};

// Asks for the menu's first step, then for the step before and the step of each pop-in: 211, then
// 240 and 241 for the title, 255 and 256 for the exit button, and so on.
std::string dump_steps() {
    std::string steps = std::to_string(kMenu);
    for (const PopInCase& c : kPopIns)
        steps += "," + std::to_string(kMenu + c.delay - 1) + "," + std::to_string(kMenu + c.delay);
    return steps;
}

TEST(MainMenuTest, PiecesPopInOneByOneWithACoinEachThenTheTuneStarts) {
    TempDir save;
    const GameRun run =
        run_game(save.path(), {"--steps", std::to_string(kMenu + 130), "--dump-at", dump_steps()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto plays = plays_in(run, "room_menu");
    // Five coins and then the tune, which is due at step 120; the run goes on to step 130 so that
    // it is included.
    ASSERT_EQ(plays.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(plays[i]["name"], "cling_money");
        EXPECT_EQ(plays[i]["room_step"], kPopIns[i].delay);
    }
    EXPECT_EQ(plays[5]["name"], "musica_menu");
    EXPECT_EQ(plays[5]["action"], "loop");
    EXPECT_EQ(plays[5]["room_step"], 120);

    for (const PopInCase& c : kPopIns) {
        const auto* before = run.state_at(kMenu + c.delay - 1);
        const auto* during = run.state_at(kMenu + c.delay);
        ASSERT_TRUE(before && during);
        // Until its moment a piece already exists but has zero scale and no box, which leaves a
        // tap nothing to hit. The day selector, checked last, is full size from the first step.
        EXPECT_EQ((*entity(*before, c.kind))["xscale"], 0) << c.kind;
        EXPECT_TRUE((*entity(*before, c.kind))["bbox"].is_null()) << c.kind;
        EXPECT_GT((*entity(*during, c.kind))["xscale"].get<double>(), 0) << c.kind;
    }
    const auto* first = run.state_at(kMenu);
    EXPECT_EQ((*entity(*first, "cambiar_dia_desde_menu"))["xscale"], 1);
}

TEST(MainMenuTest, SilentMenuKeepsItsChoreographyWithoutASound) {
    TempDir save;
    store(save, "musica=0\n");
    const GameRun run = run_game(save.path(), {"--steps", std::to_string(kMenu + 130), "--dump-at",
                                               std::to_string(kMenu + 90)});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(plays_in(run, "room_menu").empty());
    // Without sound there is no event to time the choreography by, so the last button's scale is
    // checked at its usual step, 90.
    EXPECT_GT((*entity(*run.state_at(kMenu + 90), "btn_play"))["xscale"].get<double>(), 0);
}

TEST(MainMenuTest, ButtonsIgnoreTapsUntilTheyPopInButTheDaySelectorWorksAtOnce) {
    TempDir save;
    // At the menu's first step the selector's box centre (172, 314) by coordinates: the
    // room is not there yet when the input of that step is read.
    const std::string script = at(0, "tap 172 314") + at(10, "tap btn_exit") +
                               at(10, "tap btn_play") + at(50, "tap btn_exit");
    // The 2000 steps are just an upper limit: the run is expected to end at global step 261, when
    // Exit takes the tap made at menu step 50. The taps at step 10 come before Exit (45) and Play
    // (90) have popped in.
    const GameRun run =
        run_game(save.path(), {"--steps", "2000", "--dump-at", std::to_string(kMenu + 20)}, script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto& state = *run.state_at(kMenu + 20);
    EXPECT_EQ(state["gamestate"]["nivel"], 2);
    EXPECT_EQ(state["gamestate"]["lgoal"], 1075);
    EXPECT_EQ(entity(state, "fade_in"), nullptr);  // Play was not taken
    for (const auto& p : plays_in(run, "room_menu"))
        EXPECT_NE(p["name"], "click");
    EXPECT_EQ(run.of("save").size(), 1u);  // only the launch count: the day is not stored
    // Exit, tapped once it has popped in, ends the game in that step.
    ASSERT_EQ(run.events.back()["event"], "end");
    EXPECT_EQ(run.events.back()["step"], kMenu + 50);
}

TEST(MainMenuTest, DaySelectorWrapsAndTakesTheGoalOfTheNewDay) {
    struct Case {
        int from, to, goal;
    };
    // Day 20 is the last one and wraps to 1. The goal must change in the same step as the day,
    // because both are read after a single run.
    for (const Case c :
         {Case{20, 1, 1000}, Case{19, 20, 2375}, Case{7, 8, 1350}, Case{1, 2, 1075}}) {
        GameWorld g(1);
        g.state().nivel = c.from;
        const Entity* selector = g.world->first("cambiar_dia_desde_menu");
        ASSERT_NE(selector, nullptr);
        const Box box = *selector->bbox();
        g.world->queue_tap(box.centre_x(), box.centre_y());
        g.run();
        EXPECT_EQ(g.state().nivel, c.to) << c.from;
        EXPECT_EQ(g.state().lgoal, c.goal) << c.from;
    }
}

TEST(MainMenuTest, TitleBreathesFromStepNinetyAndWrapsItsPhasesBackToOne) {
    GameWorld g(1);
    Entity* title = g.world->first("titulo");
    g.run(89);  // steps 1..89: popped in and resting
    // The two scales start their breath out of phase: at step 90 the width is already at its
    // widest, 1 + 0.0625, while the height is still at rest.
    EXPECT_DOUBLE_EQ(title->xscale, 1);
    g.run();  // step 90: the first breath
    EXPECT_DOUBLE_EQ(title->xscale, 1.0625);
    EXPECT_DOUBLE_EQ(title->yscale, 1);

    auto phase = [&] {
        nlohmann::json f;
        title->dump_fields(f);
        return f;
    };
    // Waits for the phase to drop, which marks the wrap. Until then before follows the phase, so
    // afterwards it holds the last value ahead of the wrap, just under or at 360. If no wrap came,
    // the limit of 20000 steps would end the wait and fail the next check.
    double before = 0;
    const int ran = g.run_until(
        [&] {
            const double now = phase()["dir_alto"];
            if (now < before) return true;
            before = now;
            return false;
        },
        20000);
    ASSERT_LT(ran, 20000);
    EXPECT_GT(before, 359.9);
    EXPECT_LE(before, 360);
    // The phase restarts at 1, not 0, and width and height wrap together.
    EXPECT_DOUBLE_EQ(phase()["dir_alto"], 1);
    EXPECT_DOUBLE_EQ(phase()["dir_ancho"], 1);
    EXPECT_DOUBLE_EQ(phase()["vel"], 0.04);
    for (int i = 0; i < 200; ++i) {
        g.run();
        EXPECT_LE(title->yscale, 1.1);
        EXPECT_GE(title->yscale, 0.9);
        EXPECT_LE(title->xscale, 1.0625);
        EXPECT_GE(title->xscale, 0.9375);
    }
}

// Stored "vc" 4, 5 and 6 make launches 5, 6 and 7; only the sixth asks for a rating.
TEST(MainMenuTest, RatingPromptShowsOnTheSixthLaunchOnlyAfterCountingItPastSix) {
    for (const int stored : {4, 5, 6}) {
        TempDir save;
        store(save, "vc=" + std::to_string(stored) + "\n");
        const GameRun run = run_game(save.path(), {"--steps", std::to_string(kMenu + 125),
                                                   "--dump-at", std::to_string(kMenu + 124)});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto ratings = run.of("rating");
        const std::string file = read_file(save.path() / "quenbalo.ini");
        // A stored 4 or 6 is just counted up by the launch, to 5 or 7, with no prompt. A stored 5
        // becomes 6, prompts, and is pushed on to 7, so the next launch counts 8 and does not ask
        // again.
        if (stored != 5) {
            EXPECT_TRUE(ratings.empty()) << stored;
            EXPECT_EQ(file, "[data]\nvc=" + std::to_string(stored + 1) + "\n");
            continue;
        }
        ASSERT_EQ(ratings.size(), 1u);
        const auto& r = ratings[0];
        EXPECT_EQ(r["room_step"], 120);
        EXPECT_EQ(r["message"], "Thanks for playing the game! Why not rate me?");
        EXPECT_EQ(r["accept"], "Okay!");
        EXPECT_EQ(r["decline"], "Not Today!");
        EXPECT_EQ(r["url"], (*run.state_at(kMenu + 124))["gamestate"]["srate"]);
        EXPECT_EQ(file, "[data]\nvc=7\n");
        // Written just before the prompt shows.
        const auto saves = run.of("save");
        ASSERT_EQ(saves.size(), 2u);
        EXPECT_EQ(saves[1]["value"], 7);
        EXPECT_EQ(saves[1]["room_step"], 120);
        // Events are looked up by their whole content to get their places in the log; both share
        // room step 120, so step numbers alone cannot show which came first.
        const auto save_at = std::find(run.events.begin(), run.events.end(), saves[1]);
        const auto rating_at = std::find(run.events.begin(), run.events.end(), r);
        EXPECT_LT(save_at, rating_at);
    }
}

// Play between the two: the tune still starts and the prompt still shows under the cover,
// and a second tap restarts the change.
TEST(MainMenuTest, PlayBeforeStepOneTwentyStillGetsTheTuneAndThePrompt) {
    TempDir save;
    store(save, "vc=5\nnivel=4\n");
    const GameRun run =
        run_game(save.path(),
                 {"--steps", std::to_string(kMenu + 300), "--dump-at", std::to_string(kMenu + 125)},
                 at(95, "tap btn_play") + at(110, "tap btn_play"));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.of("rating").size(), 1u);
    EXPECT_EQ(run.of("rating")[0]["room_step"], 120);
    const auto& state = *run.state_at(kMenu + 125);
    EXPECT_NE(entity(state, "fade_in"), nullptr);

    // The window opens after the last coin, at step 90, and closes just before the room changes at
    // step 191. Each tap on Play stops the tune at once and clicks a step later.
    std::vector<std::pair<std::string, int>> menu_sounds;
    for (const auto& e : run.events)
        if (e["event"] == "sound" && e["step"].get<int>() > kMenu + 90 &&
            e["step"].get<int>() < kMenu + 190)
            menu_sounds.emplace_back(
                e["action"].get<std::string>() + " " + e["name"].get<std::string>(),
                e["room_step"].get<int>());
    const std::vector<std::pair<std::string, int>> expected{
        {"stop musica_menu", 95}, {"play click", 96},        {"stop musica_menu", 110},
        {"play click", 111},      {"loop musica_menu", 120},
    };
    EXPECT_EQ(menu_sounds, expected);

    const auto rooms = run.of("room");
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[2]["name"], "room_game");
    EXPECT_EQ(rooms[2]["step"], kMenu + 110 + 81);  // 80 steps after the later tap
    // A second launch on the same folder counts once more: 5 became 6 at the first launch, 7 with
    // the prompt, and 8 here. The stored day 4 comes through both runs unchanged.
    const GameRun check = run_game(save.path(), {"--steps", "1"});
    EXPECT_EQ(read_file(save.path() / "quenbalo.ini"), "[data]\nvc=8\nnivel=4\n");
}

}  // namespace
}  // namespace quenbalo::test
