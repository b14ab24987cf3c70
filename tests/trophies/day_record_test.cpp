#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

constexpr int kFirstDaySteps = 8000;  // boot, menu and one autoplayed day

int count_between(const GameRun& run, const std::string& event, std::int64_t to,
                  const std::function<bool(const nlohmann::json&)>& match) {
    int n = 0;
    for (const auto& e : run.of(event))
        if (e["step"].get<std::int64_t>() <= to && match(e)) ++n;
    return n;
}

std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GameRun autoplay_first_day(const TempDir& dir) {
    return run_game(dir.path(), {"--autoplay", "--steps", std::to_string(kFirstDaySteps)});
}

// The day's figures agree with what the rules themselves traced: each right serve
// thanks, each wrong one says sorry, and every customer leaves once.
TEST(DayRecordTest, ADaysFiguresMatchWhatTheGameDid) {
    TempDir dir;
    const GameRun run = autoplay_first_day(dir);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.of("day_record").size(), 1u);
    const nlohmann::json d = run.of("day_record")[0];
    const std::int64_t at = d["step"];
    EXPECT_EQ(d["day"], 1);
    EXPECT_EQ(d["goal"], 1000);
    EXPECT_EQ(d["steps"], d["room_step"]);
    EXPECT_EQ(d["won"], d["score"].get<int>() >= 1000);
    const auto sound = [](const char* name) {
        return
            [name](const nlohmann::json& e) { return e["action"] == "play" && e["name"] == name; };
    };
    EXPECT_GT(d["served"].get<int>(), 0);
    EXPECT_EQ(d["served"], count_between(run, "sound", at, sound("thankyou")));
    EXPECT_EQ(d["served_wrong"], count_between(run, "sound", at + 30, sound("sorry")));
    const int left = count_between(run, "log", at, [](const nlohmann::json& e) {
        return e["text"].get<std::string>().starts_with("sale ");
    });
    // Those served near the end may still be seated when the day ends.
    const int answered =
        d["served"].get<int>() + d["served_wrong"].get<int>() + d["left_unserved"].get<int>();
    EXPECT_GE(answered, left);
    EXPECT_LE(answered, left + 5);
    EXPECT_GT(d["drinks"].get<int>(), 0);
    // What the record keeps is written at the day's end and at no other moment.
    const auto saves = run.of("extra_save");
    ASSERT_FALSE(saves.empty());
    for (const auto& s : saves)
        EXPECT_EQ(s["step"], at);
    const std::string ini = file_text(dir.path() / "quenbalo.ini");
    EXPECT_NE(ini.find("[extra]"), std::string::npos);
    EXPECT_NE(ini.find("\nserved=" + std::to_string(d["served"].get<int>()) + "\n"),
              std::string::npos);
}

// Nobody serves: every customer who left ran out of patience, and the day fails.
TEST(DayRecordTest, AnIdleDayLeavesEveryoneUnserved) {
    TempDir dir;
    const GameRun run = run_game(dir.path(), {"--steps", std::to_string(kFirstDaySteps + 300)},
                                 "320 tap btn_play\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto records = run.of("day_record");
    ASSERT_EQ(records.size(), 1u);
    const auto& d = records[0];
    EXPECT_EQ(d["won"], false);
    EXPECT_EQ(d["served"], 0);
    EXPECT_EQ(d["drinks"], 0);
    const int left = count_between(run, "log", d["step"], [](const nlohmann::json& e) {
        return e["text"].get<std::string>().starts_with("sale ");
    });
    EXPECT_GT(left, 0);
    EXPECT_EQ(d["left_unserved"], left);
}

// The record carries on from what an earlier launch kept: 99 served before and one
// more today earns the hundred. Damaged entries read as nothing, and the file
// keeps everything else it held.
TEST(DayRecordTest, TheRecordCarriesOnAndDamagedEntriesReadAsNothing) {
    TempDir dir;
    std::ofstream(dir.path() / "quenbalo.ini")
        << "[data]\nvc=2\nhscore=0\nmusica=1\nnivel=1\n"
           "[extra]\nserved=99\ndrinks=-40\ntrophies=99999999999999\n%%%% torn line\n"
           "best_day1=7x\nplays_day1=lots\n";
    const GameRun run = autoplay_first_day(dir);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.of("day_record").size(), 1u);
    const nlohmann::json d = run.of("day_record")[0];
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("quenbalo.ini."))
            << "nothing is set aside: " << entry.path();
    const std::string ini = file_text(dir.path() / "quenbalo.ini");
    const auto holds = [&](const std::string& key, int value) {
        EXPECT_NE(ini.find("\n" + key + "=" + std::to_string(value) + "\n"), std::string::npos)
            << key << " in\n"
            << ini;
    };
    holds("vc", 3);
    holds("served", 99 + d["served"].get<int>());
    holds("drinks", d["drinks"]);
    holds("best_day1", d["score"]);
    holds("plays_day1", 1);
    // first customer, first day, the hundred, and the two clean-day ones of a perfect day
    int trophies = 1 << 0 | 1 << 1 | 1 << 8;
    if (d["served_wrong"] == 0) trophies |= 1 << 6;
    if (d["left_unserved"] == 0) trophies |= 1 << 7;
    holds("trophies", trophies);
}

// A save from before the record was kept: the day it has reached was reached by
// completing the ones before it. Day 7 won there is the furthest day 8 and earns
// the day-5 trophy; the next launch's day 8 moves it on again.
TEST(DayRecordTest, AnOlderSavesDayCountsAsReached) {
    TempDir dir;
    std::ofstream(dir.path() / "quenbalo.ini") << "[data]\nvc=2\nhscore=9000\nmusica=1\nnivel=7\n";
    const auto extra = [&](const std::string& key) {
        const std::string ini = file_text(dir.path() / "quenbalo.ini");
        const auto at = ini.find("\n" + key + "=", ini.find("[extra]"));
        return at == std::string::npos ? -1 : std::atoi(ini.c_str() + at + key.size() + 2);
    };
    for (const int day : {7, 8}) {
        SCOPED_TRACE("day " + std::to_string(day));
        const GameRun run = autoplay_first_day(dir);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto records = run.of("day_record");
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0]["day"], day);
        ASSERT_EQ(records[0]["won"], true) << "the player wins it";
        EXPECT_EQ(extra("furthest_day"), day + 1);
        const int trophies = extra("trophies");
        EXPECT_NE(trophies & 1 << 2, 0) << "day 5 reached: " << trophies;
        EXPECT_EQ(trophies & 1 << 3, 0) << "day 10 not yet: " << trophies;
    }
}

}  // namespace
}  // namespace quenbalo::test
