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

// The day's figures agree with what the rules themselves traced: each right serve
// thanks, each wrong one says sorry, and every customer leaves once.
TEST(DayRecordTest, ADaysFiguresMatchWhatTheGameDid) {
    TempDir dir;
    const GameRun run =
        run_game(dir.path(), {"--autoplay", "--steps", std::to_string(kFirstDaySteps)});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto records = run.of("day_record");
    ASSERT_EQ(records.size(), 1u);
    const auto& d = records[0];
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
    const GameRun run =
        run_game(dir.path(), {"--steps", std::to_string(kFirstDaySteps + 300)}, "320 tap btn_play\n");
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

// Damaged figures read as nothing and the file keeps everything else it held.
TEST(DayRecordTest, ADamagedRecordStartsFromNothingAndKeepsTheSave) {
    TempDir dir;
    std::ofstream(dir.path() / "quenbalo.ini") << "[data]\nvc=2\nhscore=0\nmusica=1\nnivel=1\n"
                                                  "[extra]\nserved=lots\ndrinks=-40\ntrophies="
                                                  "99999999999999\n%%%% torn line\nbest_day1=7x\n";
    const GameRun run =
        run_game(dir.path(), {"--autoplay", "--steps", std::to_string(kFirstDaySteps)});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto records = run.of("day_record");
    ASSERT_EQ(records.size(), 1u);
    const auto& d = records[0];
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "quenbalo.ini") << "nothing is set aside";
    const std::string ini = file_text(dir.path() / "quenbalo.ini");
    EXPECT_NE(ini.find("vc=3"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\nserved=" + std::to_string(d["served"].get<int>()) + "\n"),
              std::string::npos)
        << ini;
    EXPECT_NE(ini.find("\ndrinks=" + std::to_string(d["drinks"].get<int>()) + "\n"),
              std::string::npos)
        << ini;
    EXPECT_NE(ini.find("\nbest_day1=" + std::to_string(d["score"].get<int>()) + "\n"),
              std::string::npos)
        << ini;
}

}  // namespace
}  // namespace quenbalo::test
