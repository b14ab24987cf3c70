// Which ad service a run gets, seen from the command line.
#include <gtest/gtest.h>

#include "app/options.hpp"
#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

// "call@step" for every ad-service call of a run.
std::vector<std::string> ad_calls(const GameRun& run) {
    // Joins name and step so that one comparison checks both the order and the timing of the
    // calls.
    std::vector<std::string> out;
    for (const auto& e : run.of("ad"))
        out.push_back(e["call"].get<std::string>() + "@" + e["step"].dump());
    return out;
}

// Returns the first entity of the kind, or null if there is none. The pointer leads into `state`,
// so it is valid only as long as that is.
const nlohmann::json* entity(const nlohmann::json& state, const std::string& kind) {
    for (const auto& e : state["entities"])
        if (e["kind"] == kind) return &e;
    return nullptr;
}

// Tries both spellings, `--ads demo` and `--ads=loud`. The refusal must quote the value given, so
// the message is compared whole.
TEST(AdsModeTest, OfflineByDefaultDemoOnRequestAnythingElseRefused) {
    const auto plain = parse_options(std::vector<std::string_view>{});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->ads, Options::AdsMode::Offline);
    const auto demo = parse_options(std::vector<std::string_view>{"--ads", "demo"});
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->ads, Options::AdsMode::Demo);
    const auto bad = parse_options(std::vector<std::string_view>{"--ads=loud"});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "--ads needs offline or demo, not \"loud\"");
}

// The consent update fails, so step 2 reads the words, turns to non-personalised ads and loads.
// The resume at step 20 still tries to show an ad; that fails, and the reload follows at 21. Step
// 39 is the last of the 40, as they count from 0.
TEST(AdsModeTest, OfflineServiceFailsQuietlyAndNothingWaitsForIt) {
    TempDir save;
    const GameRun run = run_game(save.path(), {"--steps", "40", "--dump-at", "39"}, "20 resume\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ad_calls(run), (std::vector<std::string>{
                                 "initialise@0", "consent_update@1", "consent_status@2",
                                 "consent_type@2", "set_non_personalised@2", "app_open_load@2",
                                 "ad_showing@20", "app_open_show@20", "app_open_load@21"}));
    const auto* ads = entity(*run.state_at(39), "ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ((*ads)["status"], "UNKNOWN");
}

// The form goes up at step 3 and holds the flow until its button is tapped at 240; the next calls
// come at 241.
TEST(AdsModeTest, DemoShowsTheFormAndTheAdUntilTheirButtonsAreTapped) {
    TempDir save;
    const GameRun run =
        run_game(save.path(), {"--ads", "demo", "--steps", "340", "--dump-at", "250"},
                 "100 tap 20 20\n"    // on the form, not a button: nothing
                 "240 tap 552 352\n"  // "Consent"
                 "300 resume\n"
                 "310 resume\n"        // the ad is still up: no second one
                 "320 tap 800 52\n");  // its close button
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto calls = ad_calls(run);
    // The list is cut after its sixth call, where the form is shown. As the seventh comes at step
    // 241, the tap at 100 is proved to have done nothing.
    EXPECT_EQ(
        std::vector<std::string>(calls.begin(), calls.begin() + 6),
        (std::vector<std::string>{"initialise@0", "consent_update@1", "consent_status@2",
                                  "consent_type@2", "consent_form_load@2", "consent_form_show@3"}));
    // The resume at 310 only asks, because the ad shown at 300 is still up. Closing it at 320
    // brings the reload one step later.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 6, calls.end()),
              (std::vector<std::string>{"consent_status@241", "consent_type@241",
                                        "app_open_load@241", "ad_showing@300", "app_open_show@300",
                                        "ad_showing@310", "app_open_load@321"}));
    const auto* ads = entity(*run.state_at(250), "ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ((*ads)["status"], "OBTAINED");
    EXPECT_EQ((*ads)["type"], "PERSONALIZED");
}

// A tap by kind is a tap like any other: under the consent form it reaches
// nothing, without it Play starts the day.
TEST(AdsModeTest, ATapByKindMeetsTheOverlayLikeAnyOtherTap) {
    // The last room entered tells the two runs apart: the same tap leaves the demo run in the menu
    // and takes the offline run into the game.
    for (const bool demo : {false, true}) {
        TempDir save;
        const GameRun run =
            run_game(save.path(), {"--ads", demo ? "demo" : "offline", "--steps", "600"},
                     "400 tap btn_play\n");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto rooms = run.of("room");
        ASSERT_FALSE(rooms.empty());
        EXPECT_EQ(rooms.back()["name"], demo ? "room_menu" : "room_game") << demo;
    }
}

}  // namespace
}  // namespace quenbalo::test
