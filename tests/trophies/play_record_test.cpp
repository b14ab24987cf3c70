#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trophies/play_record.hpp"
#include "trophies/trophy_list.hpp"

namespace quenbalo::game {
namespace {

DayFigures won(int day, int score = 1500, int served = 8) {
    DayFigures d;
    d.day = day;
    d.score = score;
    d.won = true;
    d.served = served;
    return d;
}

// Starts from a won day, so it carries 300 points, 2 served and 1 left unserved; cases that need
// someone served or someone left rely on these figures.
DayFigures failed(int day) {
    DayFigures d = won(day, 300, 2);
    d.won = false;
    d.left_unserved = 1;
    return d;
}

// Bit i stands for kTrophies[i], so the names come out in table order. The vectors are compared
// element by element, so expected lists must follow that order too.
std::vector<std::string> keys(std::uint32_t bits) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kTrophies.size(); ++i)
        if ((bits & (1u << i)) != 0) out.emplace_back(kTrophies[i].key);
    return out;
}

std::vector<DayFigures> days(int first, int last) {
    std::vector<DayFigures> out;
    for (int d = first; d <= last; ++d) {
        DayFigures f = won(d);
        f.served_wrong = 1;  // keeps the clean-day trophies out of the way
        f.left_unserved = 1;
        out.push_back(f);
    }
    return out;
}

// Each with_day result becomes the input of the next, so the order of the history matters. Every
// day gets the same date.
PlayRecord play(const std::vector<DayFigures>& history, PlayRecord r = {}) {
    for (const DayFigures& d : history)
        r = r.with_day(d, 20261225);
    return r;
}

// Day histories and the trophies they earn.
TEST(PlayRecordTest, DayHistoriesEarnTheirTrophies) {
    struct Case {
        const char* name;
        std::vector<DayFigures> history;
        std::vector<std::string> trophies;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing played", {}, {}});
    cases.push_back({"a failed first day still serves someone", {failed(1)}, {"first_customer"}});
    {
        DayFigures d = won(1, 900, 0);
        d.won = false;
        cases.push_back({"a failed day serving nobody earns nothing", {d}, {}});
    }
    cases.push_back({"a clean first day",
                     {won(1)},
                     {"first_customer", "first_day", "no_wrong_serve", "nobody_left"}});
    {
        DayFigures d = won(1);
        d.served_wrong = 1;
        cases.push_back({"one wrong serve spoils only its trophy",
                         {d},
                         {"first_customer", "first_day", "nobody_left"}});
    }
    {
        DayFigures d = failed(1);
        d.served_wrong = 0;
        d.left_unserved = 0;
        cases.push_back({"a failed clean day earns no clean-day trophy", {d}, {"first_customer"}});
    }
    cases.push_back(
        {"days 1 to 4 reach day 5", days(1, 4), {"first_customer", "first_day", "day_5"}});
    {
        auto h = days(1, 3);
        h.push_back(failed(4));
        cases.push_back(
            {"a failed day 4 does not reach day 5", h, {"first_customer", "first_day"}});
    }
    cases.push_back(
        {"a day picked in the menu reaches nothing", days(9, 9), {"first_customer", "first_day"}});
    cases.push_back({"days 1 to 19 reach day 20 but not the end of the run",
                     days(1, 19),
                     {"first_customer", "first_day", "day_5", "day_10", "day_15", "served_100"}});
    cases.push_back({"a whole run without a failed day",
                     days(1, 20),
                     {"first_customer", "first_day", "day_5", "day_10", "day_15", "all_20_days",
                      "served_100", "flawless_run"}});
    {
        auto h = days(1, 7);
        h.push_back(failed(8));
        const auto rest = days(8, 20);
        h.insert(h.end(), rest.begin(), rest.end());
        cases.push_back({"a run with a failed day on the way",
                         h,
                         {"first_customer", "first_day", "day_5", "day_10", "day_15", "all_20_days",
                          "served_100"}});
    }
    {
        DayFigures d = won(1, 5000, 1);
        d.drinks = 50;
        d.served_wrong = 1;
        d.left_unserved = 1;
        cases.push_back({"5,000 points and 50 drinks in one day",
                         {d},
                         {"first_customer", "first_day", "points_5000", "drinks_50"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keys(trophies_earned(play(c.history))), c.trophies);
    }
}

TEST(PlayRecordTest, BestsAndRunsFollowTheDaysPlayed) {
    PlayRecord r = play(days(1, 20));
    EXPECT_EQ(r.runs_finished, 1);
    EXPECT_EQ(r.streak, 0);  // the next run starts from nothing
    DayFigures last = won(20, 2000, 30);
    // The run total is the points before the day plus the day's own: 40000 + 2000 = 42000.
    last.run_before = 40000;
    r = r.with_day(failed(3), 20261226).with_day(won(3, 4000), 20261226).with_day(last, 20261227);
    EXPECT_EQ(r.runs_finished, 2);
    EXPECT_EQ(r.best_run, 42000);
    EXPECT_EQ(r.best_run_date, 20261227);
    EXPECT_EQ(r.best_score[2], 4000);
    // Index 2 is day 3: one play in the full run, then the failed try and the win.
    EXPECT_EQ(r.plays[2], 3);
    EXPECT_EQ(r.plays[3], 1);
    EXPECT_EQ(r.most_served_day, 30);
    EXPECT_EQ(r.days_failed, 1);
    // A lower run later leaves the best and its date alone.
    last.run_before = 100;
    EXPECT_EQ(r.with_day(last, 20270101).best_run_date, 20261227);
}

TEST(PlayRecordTest, ADayInPlayCountsTowardsTotalsButDecidesNoDay) {
    const PlayRecord before = play({won(1)});
    // Built as a won day, yet days_completed stays at 1 and day 2 gains no play.
    DayFigures today = won(2, 5200, 3);
    today.drinks = 4;
    const PlayRecord now = before.with_partial(today);
    EXPECT_EQ(now.served, before.served + 3);
    EXPECT_EQ(now.drinks, 4);
    EXPECT_EQ(now.best_day_score, 5200);
    EXPECT_EQ(now.days_completed, 1);
    EXPECT_EQ(now.furthest_day, 2);
    EXPECT_EQ(now.plays[1], 0);
}

TEST(PlayRecordTest, CountsStopAtTheirTop) {
    PlayRecord r;
    // Adding the day's 8 served would pass the int limit, so the count must stop at the maximum.
    r.served = std::numeric_limits<int>::max() - 1;
    EXPECT_EQ(r.with_day(won(1), 0).served, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quenbalo::game
