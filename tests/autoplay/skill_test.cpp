#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/options.hpp"
#include "autoplay/skill.hpp"
#include "view_fixture.hpp"

namespace quenbalo::test {
namespace {

using Thing = PlayView::Thing;

// Seat 2 waits for dish 3, dish 1 and the drink, seat 4 for dish 1 three times;
// no drink is brewed yet and the waitress stands idle.
struct Diner {
    PlayView view;
    Diner() {
        view.room = "room_game";
        view.tray = {-1, -1, -1};
        for (auto& order : view.orders)
            order = {-2, -2, -2};
        view.orders[2] = {3, 1, 0};
        view.orders[4] = {1, 1, 1};
        view.stock = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        view.things.reserve(16);  // the slots below point into it
        add("fondo_juego", {0, 0, 854, 480}).backdrop = true;
        Thing& pickup = add("comida0", {28, 201, 78, 263});
        pickup.visible = false;  // no drink waiting
        view.stations[0] = &pickup;
        view.stations[1] = &add("comida1", {178, 368, 234, 416});
        view.stations[3] = &add("comida3", {346, 368, 402, 416});
        view.machine = &add("maquina_bebidas", {0, 150, 105, 355});
        view.bin = &add("basura", {794, 324, 849, 404});
        for (const int seat : {2, 4}) {
            const double x = 250.0 + 100 * seat;
            Thing& customer = add(seat == 2 ? "cliente2" : "cliente4", {x, 96, x + 80, 177});
            view.patience[static_cast<std::size_t>(seat)] = 2000;
            view.customers[static_cast<std::size_t>(seat)] = &customer;
        }
    }
    Thing& add(std::string_view kind, Box box) { return add_thing(view, kind, box); }
    const Thing& find(std::string_view kind) { return thing_of(view, kind); }
};

// The levels as the README's table gives them.
TEST(AutoplaySkillTest, NamedLevelsRiseInSkillAndTheExpertIsThePlayersOwnWay) {
    const struct {
        const char* name;
        int delay;
        double mistakes;
        bool ahead;
        double lapses;
    } levels[] = {
        {"novice", 24, 0.10, false, 0.02},
        {"casual", 12, 0.04, false, 0},
        {"expert", 4, 0, true, 0},
    };
    for (const auto& level : levels) {
        const auto parsed = parse_autoplay_skill(level.name);
        ASSERT_TRUE(parsed) << parsed.error();
        EXPECT_EQ(parsed->delay, level.delay) << level.name;
        EXPECT_DOUBLE_EQ(parsed->mistakes, level.mistakes) << level.name;
        EXPECT_EQ(parsed->ahead, level.ahead) << level.name;
        EXPECT_DOUBLE_EQ(parsed->lapses, level.lapses) << level.name;
    }
    EXPECT_EQ(*parse_autoplay_skill("expert"), AutoplaySkill{});
    for (std::size_t i = 1; i < kSkillLevels.size(); ++i) {
        const AutoplaySkill& worse = kSkillLevels[i - 1].skill;
        const AutoplaySkill& better = kSkillLevels[i].skill;
        EXPECT_GT(worse.delay, better.delay) << kSkillLevels[i].name;
        EXPECT_GT(worse.mistakes, better.mistakes) << kSkillLevels[i].name;
        EXPECT_LE(worse.ahead, better.ahead) << kSkillLevels[i].name;
        EXPECT_GE(worse.lapses, better.lapses) << kSkillLevels[i].name;
    }
}

TEST(AutoplaySkillTest, ReadsSettingsByHandInAnyOrderTheRestAsTheExpert) {
    struct Case {
        const char* text;
        AutoplaySkill skill;
    };
    const Case cases[] = {
        {"delay=20,mistakes=0.25,ahead=0", {20, 0.25, false}},
        {"ahead=0,delay=0", {0, 0, false}},
        {"mistakes=1", {4, 1, true}},
        {"delay=3600,ahead=1", {3600, 0, true}},
        {"lapses=0.5,delay=8", {8, 0, true, 0.5}},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_autoplay_skill(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(*parsed, c.skill) << c.text;
    }
}

TEST(AutoplaySkillTest, BadSettingsGiveOneLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"master", "needs novice, casual, expert or delay=N"},
        {"", "needs novice, casual, expert"},
        {"Expert", "needs novice, casual, expert"},
        {"delay=5,", "needs novice, casual, expert"},
        {"speed=3", "needs novice, casual, expert"},
        {"delay", "needs novice, casual, expert"},
        {"delay=-1", "delay needs whole steps from 0 to 3600, not \"-1\""},
        {"delay=3601", "delay needs whole steps"},
        {"delay=2.5", "delay needs whole steps"},
        {"mistakes=1.5", "mistakes needs a chance from 0 to 1, not \"1.5\""},
        {"mistakes=nan", "mistakes needs a chance"},
        {"mistakes=", "mistakes needs a chance"},
        {"ahead=yes", "ahead needs 0 or 1"},
        {"lapses=2", "lapses needs a chance from 0 to 1, not \"2\""},
        {"delay=5,delay=6", "sets delay once"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_autoplay_skill(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.says), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find('\n'), std::string::npos);
    }
}

TEST(AutoplaySkillTest, TheOptionSetsThePlayerItNeeds) {
    // The value is joined with "=" here and given as a separate argument further down, so both
    // forms are covered. Only the first "=" splits the option from its value, as the value
    // contains more of them.
    const auto set = parse_options({"--autoplay", "--autoplay-skill=delay=9,ahead=0"});
    ASSERT_TRUE(set) << set.error();
    EXPECT_EQ(set->autoplay_skill, (AutoplaySkill{9, 0, false}));
    // Without the option the skill stays unset, which can be told apart from an explicit "expert".
    EXPECT_FALSE(parse_options({"--autoplay"})->autoplay_skill);
    const auto alone = parse_options({"--autoplay-skill", "novice"});
    ASSERT_FALSE(alone);
    EXPECT_NE(alone.error().find("add --autoplay"), std::string::npos);
    const auto bad = parse_options({"--autoplay", "--autoplay-skill", "pro"});
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("--autoplay-skill needs"), std::string::npos);
}

// Serving seat 2: what each skill taps first.
TEST(AutoplaySkillTest, WorkingAheadAndSlipsChangeTheTapsAsTheSkillSays) {
    struct Case {
        const char* what;
        const char* skill;
        std::function<void(Diner&)> set;
        const char* tapped;
    };
    const Case cases[] = {
        {"the expert brews before the dishes", "expert", [](Diner&) {}, "maquina_bebidas"},
        {"without working ahead the dishes come first", "ahead=0", [](Diner&) {}, "comida3"},
        {"and the drink is brewed once the order wants it", "ahead=0",
         [](Diner& d) {
             // Both dishes are loaded and only the drink is missing, so without working ahead this
             // is the moment to brew.
             d.view.tray = {3, 1, -1};
         },
         "maquina_bebidas"},
        {"a slip lands on the other station", "ahead=0,mistakes=1", [](Diner&) {}, "comida1"},
        {"a slip serves the other customer", "ahead=0,mistakes=1",
         [](Diner& d) {
             // The full order of seat 2 in another sequence (the order is 3, 1, 0), so the tray
             // has to match whatever its order.
             d.view.tray = {0, 3, 1};
         },
         "cliente4"},
        {"with no other customer in view there is nothing to slip to", "ahead=0,mistakes=1",
         [](Diner& d) {
             d.view.tray = {0, 3, 1};
             // The last thing is cliente4. With it hidden, even a mistake chance of 1 has to end
             // on the right customer.
             d.view.things.back().visible = false;
         },
         "cliente2"},
    };
    for (const Case& c : cases) {
        Diner diner;
        c.set(diner);
        // The mistake chance is 0 or 1 in each case, so the expected tap is not meant to depend on
        // the seed 7.
        AutoPlayer player = player_of(*parse_autoplay_skill(c.skill), 7);
        EXPECT_TRUE(taps_on(player.next(diner.view), diner.find(c.tapped))) << c.what;
    }
}

// A wandering mind looks away from the diner for a while after a tap in a day,
// whatever the tap was; without lapses it looks again after its usual delay.
TEST(AutoplaySkillTest, AWanderingMindLooksAwayAfterATapInADay) {
    for (const double lapses : {0.0, 1.0}) {
        Diner diner;
        AutoPlayer player = player_of({.delay = 4, .ahead = false, .lapses = lapses}, 7);
        ASSERT_TRUE(player.next(diner.view));
        int away = 0;
        while (!player.looks() && away < 5000)
            ++away;
        EXPECT_EQ(away, lapses > 0 ? AutoPlayer::Knobs{}.lapse : 4) << lapses;
    }
}

// The slips follow the seed they are given and nothing else.
TEST(AutoplaySkillTest, SlipsRepeatWithTheirSeed) {
    // One scene serves every run and is not changed between taps, so the seed is the only thing
    // that differs.
    Diner diner;
    // Makes a fresh player for each call and writes 40 taps as a string: '3' for the right
    // station, '1' for anything else.
    const auto taps = [&](std::uint64_t seed) {
        AutoPlayer player = player_of({.delay = 4, .mistakes = 0.5, .ahead = false}, seed);
        std::string seen;
        for (int i = 0; i < 40; ++i)
            seen += taps_on(player.next(diner.view), diner.find("comida3")) ? '3' : '1';
        return seen;
    };
    EXPECT_EQ(taps(11), taps(11));
    // Holds for these two seeds in particular; a change in how random numbers are drawn could call
    // for another pair.
    EXPECT_NE(taps(11), taps(12));
    const std::string some = taps(11);
    // With a chance of 0.5 both marks must turn up. A string of one mark would make the repeat
    // check above prove little.
    EXPECT_NE(some.find('1'), std::string::npos);
    EXPECT_NE(some.find('3'), std::string::npos);
}

// The slowest reaction the option takes is a wait after each tap, never a
// player that gives up while it waits; with nothing to tap it still gives up.
TEST(AutoplaySkillTest, TheSlowestReactionPlaysOn) {
    const auto slowest = parse_autoplay_skill("delay=3600");
    ASSERT_TRUE(slowest) << slowest.error();
    for (const bool anything_to_tap : {true, false}) {
        SCOPED_TRACE(anything_to_tap ? "a diner to serve" : "nothing to tap");
        Diner diner;
        PlayView nothing;
        nothing.room = "room_game";
        const PlayView& view = anything_to_tap ? diner.view : nothing;
        AutoPlayer player = player_of(*slowest, 1);
        std::uint64_t taps = 0;
        for (int step = 0; step < 3 * 3600 && !player.stuck(); ++step)
            if (player.looks() && player.next(view)) ++taps;
        EXPECT_EQ(player.stuck(), !anything_to_tap);
        EXPECT_EQ(taps, anything_to_tap ? 3u : 0u);
    }
}

}  // namespace
}  // namespace quenbalo::test
