// What a day's end and a run's end show and keep beyond the rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "counter/brew_gauge.hpp"
#include "day/day_summary.hpp"
#include "day/day_world.hpp"
#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

// The best score a completed day reached, against its goal: the goal was made, so a
// day whose purchases spent the score back under it still has its first star.
TEST(DaySummaryTest, ACompletedDayHasAStarAndMoreAtOneAndAHalfAndTwiceTheGoal) {
    struct Case {
        int best, goal, stars;
    };
    for (const Case c :
         {Case{975, 1000, 1}, Case{0, 1000, 1}, Case{1000, 1000, 1}, Case{1499, 1000, 1},
          Case{1500, 1000, 2}, Case{1999, 1000, 2}, Case{2000, 1000, 3}, Case{1501, 1001, 1},
          Case{2'000'000'000, 1'000'000'000, 3}, Case{0, 0, 3}})
        EXPECT_EQ(game::day_stars(c.best, c.goal), c.stars) << c.best << " of " << c.goal;
}

// The failed day's tip names its commonest loss; customers who walked out weigh
// more on a tie, and a day that lost nobody was only slow.
TEST(DaySummaryTest, AFailedDaysTipFollowsItsCommonestLoss) {
    using game::DayTip;
    struct Case {
        int wrong, walked_out;
        DayTip tip;
    };
    for (const Case c : {Case{0, 0, DayTip::BeQuicker}, Case{0, 3, DayTip::ServeLongestWait},
                         Case{2, 0, DayTip::CheckTheTray}, Case{3, 1, DayTip::CheckTheTray},
                         Case{2, 2, DayTip::ServeLongestWait}})
        EXPECT_EQ(game::day_tip(c.wrong, c.walked_out), c.tip)
            << c.wrong << " wrong, " << c.walked_out << " out";
}

// What the summary draws: its stars, lit or not, and its numbers' glyphs.
class SummaryCanvas final : public Canvas {
  public:
    SummaryCanvas(SpriteId star, SpriteId font) : star_(star), font_(font) {}
    void sprite(const SpriteDraw& d) override {
        if (d.sprite == star_) lit += d.frame == 1 ? 1 : 0;
        if (d.sprite == font_) glyphs.push_back(d);
    }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
    // The score row's count, the first number drawn.
    int score_shown() const {
        std::string text;
        for (const SpriteDraw& g : glyphs)
            if (g.y == glyphs.front().y) text += static_cast<char>(32 + g.frame);
        return std::atoi(text.c_str());
    }
    int lit = 0;
    std::vector<SpriteDraw> glyphs;

  private:
    SpriteId star_, font_;
};

// A day of twice its goal: as the panel counts the score up, each star lights
// only once the count has passed its mark.
TEST(DaySummaryTest, EachStarLightsAsTheCountPassesItsMark) {
    DayWorld d(1);
    d.state().score = 2000;  // the goal of day 1 is 1000
    d.state().goal_reached = true;
    d.first("aguja_reloj")->set_alarm(1, 1);
    d.run(2);
    ASSERT_NE(d.first("level_completed"), nullptr);
    Entity* summary = d.first("day_summary");
    ASSERT_NE(summary, nullptr);
    std::set<int> lit_seen;
    for (int i = 0; i <= game::DaySummary::kCountSteps; ++i) {
        d.run();
        SummaryCanvas canvas(d.world->sprites().find("summary_star"), d.state().fuente2.strip());
        summary->draw(canvas);
        const int shown = canvas.score_shown();
        const int marks = (shown >= 1000) + (shown >= 1500) + (shown >= 2000);
        EXPECT_EQ(canvas.lit, marks) << "at " << shown;
        lit_seen.insert(canvas.lit);
    }
    EXPECT_EQ(lit_seen, (std::set<int>{0, 1, 2, 3})) << "the count passed every mark";
}

TEST(DaySummaryTest, TheBrewGaugeFillsWithTheMachinesTicksAndIsFullOnlyWhenTheDrinkWaits) {
    using game::BrewGauge;
    EXPECT_EQ(BrewGauge::level(0, false), 0);
    EXPECT_EQ(BrewGauge::level(85, false), BrewGauge::kLevels / 2);
    EXPECT_EQ(BrewGauge::level(169, false), BrewGauge::kLevels - 1);
    EXPECT_EQ(BrewGauge::level(0, true), BrewGauge::kLevels);
}

std::map<std::string, int> extra_saves(const GameRun& run) {
    std::map<std::string, int> last;
    for (const auto& e : run.of("extra_save"))
        last[e["key"].get<std::string>()] = e["value"].get<int>();
    return last;
}

// A won first day ends the hints; a won last day keeps the run's total and its
// replayed days for the final screen and starts the count of replays again; a
// failed day counts one replay more.
TEST(DaySummaryTest, TheDaysEndsAreKeptInTheExtraSection) {
    {
        TempDir dir;
        const GameRun run = run_game(dir.path(), {"--autoplay", "--steps", "7900"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto kept = extra_saves(run);
        ASSERT_TRUE(kept.contains("day_completed_once"));
        EXPECT_EQ(kept.at("day_completed_once"), 1);
    }
    {
        TempDir dir;
        std::ofstream(dir.path() / "quenbalo.ini")
            << "[data]\nvc=5\nhscore=30000\nmusica=1\nnivel=20\n[extra]\ndays_replayed=4\n";
        const GameRun run = run_game(dir.path(), {"--autoplay", "--steps", "8000"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto kept = extra_saves(run);
        ASSERT_TRUE(kept.contains("won_run_total")) << run.err;
        EXPECT_GT(kept.at("won_run_total"), 30000);
        EXPECT_EQ(kept.at("won_run_days_replayed"), 4);
        EXPECT_EQ(kept.at("days_replayed"), 0);
    }
    {
        // A day nobody plays runs out and fails: one more replay, and the hints stay.
        TempDir dir;
        std::ofstream(dir.path() / "quenbalo.ini")
            << "[data]\nvc=2\nmusica=1\nnivel=1\n[extra]\ndays_replayed=2\n";
        ::setenv("QUENBALO_WARP", "1:2", 1);  // straight into the restaurant
        const GameRun run = run_game(dir.path(), {"--steps", "7500", "--seed", "5"});
        ::unsetenv("QUENBALO_WARP");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto kept = extra_saves(run);
        ASSERT_TRUE(kept.contains("days_replayed")) << run.err;
        EXPECT_EQ(kept.at("days_replayed"), 3);
        EXPECT_FALSE(kept.contains("day_completed_once"));
    }
}

// Hints only on day 1 of a save that has never completed a day, and not once
// switched off; with them, a hint entity is there from the day's start.
TEST(DaySummaryTest, HintsBelongToTheFirstDayOfANewPlayer) {
    struct Case {
        const char* name;
        const char* save;
        bool hints;
    };
    const Case cases[] = {
        {"fresh save", "", true},
        {"a day completed once", "[data]\nvc=1\nnivel=1\n[extra]\nday_completed_once=1\n", false},
        {"switched off", "[data]\nvc=1\nnivel=1\n[extra]\nhints_off=1\n", false},
        {"day 2", "[data]\nvc=1\nnivel=2\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (*c.save != '\0') std::ofstream(dir.path() / "quenbalo.ini") << c.save;
        const GameRun run =
            run_game(dir.path(), {"--autoplay", "--steps", "700", "--dump-at", "650"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto* state = run.state_at(650);
        ASSERT_NE(state, nullptr);
        bool found = false;
        for (const auto& e : (*state)["entities"])
            found = found || e["kind"] == "hints_first_day";
        EXPECT_EQ(found, c.hints);
    }
}

// The switch under the first day's pause card: a tap on it turns the hints off (and
// the day goes on, as any tap on the pause screen does); elsewhere it changes nothing.
// From day 2 on there is no switch: the same tap keeps nothing.
TEST(DaySummaryTest, ThePauseScreensSwitchTurnsTheHintsOff) {
    struct Case {
        const char* name;
        const char* save;
        const char* tap;
        bool off;
        bool hints;
    };
    for (const Case c :
         {Case{"on the switch", "", "428", true, false}, Case{"beside it", "", "300", false, true},
          Case{"where it would be on day 2", "[data]\nvc=1\nnivel=2\n", "428", false, false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (*c.save != '\0') std::ofstream(dir.path() / "quenbalo.ini") << c.save;
        const std::string script =
            "400 tap btn_play\n900 tap btn_pausa\n950 tap 427 " + std::string(c.tap) + "\n";
        const GameRun run =
            run_game(dir.path(), {"--steps", "1000", "--dump-at", "940,990"}, script);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        ASSERT_NE(run.state_at(940), nullptr);
        EXPECT_TRUE((*run.state_at(940))["gamestate"]["isPaused"].get<bool>());
        const auto* state = run.state_at(990);
        ASSERT_NE(state, nullptr);
        EXPECT_FALSE((*state)["gamestate"]["isPaused"].get<bool>());
        bool hints = false;
        for (const auto& e : (*state)["entities"])
            hints = hints || e["kind"] == "hints_first_day";
        EXPECT_EQ(hints, c.hints);
        using Kept = std::map<std::string, int>;
        const Kept expected = c.off ? Kept{{"hints_off", 1}} : Kept{};
        EXPECT_EQ(extra_saves(run), expected);
    }
}

}  // namespace
}  // namespace quenbalo::test
