#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "replay/replay_shelf.hpp"
#include "replay/replay_text.hpp"
#include "support/best_runs_panel.hpp"
#include "support/game_run.hpp"
#include "support/headless_session.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

namespace fs = std::filesystem;

// The rule events of each day as played: from its room's start to the next room's.
std::vector<std::vector<nlohmann::json>> days_played(const GameRun& run) {
    std::vector<std::vector<nlohmann::json>> days;
    bool in_day = false;
    for (nlohmann::json e : run.events) {
        if (e["event"] == "room") in_day = e["name"] == "room_game";
        if (e["event"] == "room" && in_day) days.emplace_back();
        if (!in_day || !rule_event_names().contains(e["event"].get<std::string>())) continue;
        e.erase("step");  // the run's own count; a day is compared by its room's steps
        days.back().push_back(e);
    }
    return days;
}

std::vector<fs::path> kept(const fs::path& save) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(save / "replays"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

long number_of(const fs::path& file) {
    return std::stol(file.filename().string().substr(0, file.filename().string().find('-')));
}

// A whole self-played run of each skill: every day is recorded, the kept ones
// verify, and each plays again with the rule events it had, step for step.
TEST(ReplayDayTest, EveryKeptDayOfWholeRunsVerifiesAndPlaysTheSameRuleEvents) {
    for (const char* skill : {"expert", "novice"}) {
        SCOPED_TRACE(skill);
        TempDir save;
        const GameRun played = run_game(save.path(), {"--autoplay", "--autoplay-skill", skill});
        ASSERT_EQ(played.exit_code, 0) << played.err;
        const auto days = days_played(played);
        const auto records = played.of("day_record");
        ASSERT_GE(days.size(), 20u);
        if (std::string(skill) == "novice") {
            ASSERT_GT(days.size(), 20u) << "the novice fails days and plays them again";
        }
        const auto files = kept(save.path());
        // The best of each of the 20 days and the last five played, some of them the same.
        EXPECT_GE(files.size(), 20u);
        EXPECT_LE(files.size(), 25u);
        EXPECT_EQ(number_of(files.back()), static_cast<long>(days.size()));
        bool saw_failed = false;
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            const GameRun verified = run_game(save.path(), {"--verify", file.string()});
            EXPECT_EQ(verified.exit_code, 0) << verified.out << verified.err;
            const std::size_t day = static_cast<std::size_t>(number_of(file)) - 1;
            ASSERT_LT(day, days.size());
            const auto header =
                nlohmann::json::parse(read_file(file).substr(0, read_file(file).find('\n')));
            if (day < records.size()) {
                EXPECT_EQ(header["outcome"]["score"], records[day]["score"]);
                EXPECT_EQ(header["outcome"]["won"], records[day]["won"]);
                saw_failed = saw_failed || !header["outcome"]["won"].get<bool>();
            }
            const GameRun again = run_game(save.path(), {"--replay", file.string()});
            ASSERT_EQ(again.exit_code, 0) << again.err;
            const auto replayed = days_played(again);
            ASSERT_EQ(replayed.size(), 1u);
            ASSERT_EQ(replayed[0].size(), days[day].size());
            for (std::size_t i = 0; i < days[day].size(); ++i)
                ASSERT_EQ(replayed[0][i], days[day][i]) << "first difference at event " << i;
        }
        if (std::string(skill) == "novice") {
            EXPECT_TRUE(saw_failed) << "a failed day is kept";
        }
    }
}

// One played day, changed in one place: the outcome its file states, or what
// was tapped. Verifying says it differs, and which figure.
TEST(ReplayDayTest, AChangedInputOrStatedScoreDiffers) {
    TempDir save;
    const GameRun played = run_game(save.path(), {"--autoplay", "--steps", "9000"});
    ASSERT_EQ(played.exit_code, 0) << played.err;
    const fs::path file = kept(save.path()).front();
    const std::string text = read_file(file);
    auto header = nlohmann::ordered_json::parse(text.substr(0, text.find('\n')));
    const std::string inputs = text.substr(text.find('\n') + 1);
    ASSERT_TRUE(header["outcome"]["won"].get<bool>());

    struct Case {
        const char* name;
        std::string text;
        const char* figure;
    };
    auto more_score = header;
    more_score["outcome"]["score"] = header["outcome"]["score"].get<int>() + 25;
    // The first serve's tap on the customer goes to an empty spot of the floor.
    std::string no_serve = inputs;
    const auto first_tap = no_serve.find("\"tap\":[");
    no_serve.replace(first_tap, no_serve.find(']', first_tap) - first_tap + 1, "\"tap\":[427,200]");
    const Case cases[] = {
        {"the stated score", more_score.dump() + "\n" + inputs, "score"},
        {"the first tap", header.dump() + "\n" + no_serve, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path changed = save.path() / "changed.jsonl";
        std::ofstream(changed, std::ios::binary) << c.text;
        const GameRun verified = run_game(save.path(), {"--verify", changed.string()});
        EXPECT_EQ(verified.exit_code, 1) << verified.out << verified.err;
        const auto line = nlohmann::json::parse(verified.out);
        EXPECT_EQ(line["verify"], "differs");
        if (c.figure != nullptr) {
            EXPECT_EQ(line["differs"], nlohmann::json::array({c.figure}));
        } else {
            EXPECT_FALSE(line["differs"].empty());
        }
    }
}

}  // namespace
}  // namespace quenbalo::test

namespace quenbalo::test {
namespace {

// The eye beside a kept day's best in the best-runs panel plays that day in
// place of the menu; once it is over, the menu comes back with the panel up.
TEST(ReplayDayTest, TheBestRunsPanelWatchesADaysBestAndComesBack) {
    TempDir save;
    ASSERT_EQ(run_game(save.path(), {"--autoplay", "--steps", "9000"}).exit_code, 0);
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    HeadlessSession h(headless_options(save.path()), *assets);
    ASSERT_TRUE(h.session) << h.session.error();
    Session& s = **h.session;
    NullCanvas canvas;
    World& menu = s.world();
    ASSERT_TRUE(open_best_runs_panel(s, canvas));
    // Day 1's eye, on its cell's top right corner.
    s.queue_tap(172, 110);
    s.step(canvas);
    ASSERT_NE(&s.world(), &menu) << "the day's replay is on screen";
    int steps = 0;
    while (&s.world() != &menu && steps < 9000) {
        s.step(canvas);
        ++steps;
    }
    EXPECT_EQ(&s.world(), &menu);
    EXPECT_GT(steps, 7381) << "the whole day was played";
    EXPECT_TRUE(menu.exists("cartel_records"));
    EXPECT_EQ(menu.now(), 381) << "the menu waited";
}

// Watching: the speed button doubles the steps a frame, 1, 2, 4 and back to
// 1; the skip button goes straight to the day's end panel.
TEST(ReplayDayTest, TheWatchersButtonsSpeedUpAndSkipToTheEnd) {
    TempDir save;
    ASSERT_EQ(run_game(save.path(), {"--autoplay", "--steps", "9000"}).exit_code, 0);
    auto read = replay::read_replay(read_file(kept(save.path()).front()));
    ASSERT_TRUE(read) << read.error();
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    Options options;
    options.headless = true;
    options.replay_day = std::make_shared<const replay::Replay>(*read);
    HeadlessSession h(options, *assets);
    ASSERT_TRUE(h.session) << h.session.error();
    Session& s = **h.session;
    NullCanvas canvas;
    for (int i = 0; i < 100; ++i)
        s.step(canvas);
    for (const int speed : {2, 4, 1}) {
        SCOPED_TRACE(speed);
        s.queue_tap(28, 448);
        s.step(canvas);
        const std::int64_t before = s.world().room_step();
        s.step(canvas);
        EXPECT_EQ(s.world().room_step() - before, speed);
    }
    // The skip runs unseen over a few frames, never one long stall.
    s.queue_tap(78, 448);
    int frames = 0;
    while (s.world().room_step() < read->outcome.steps && frames < 10) {
        s.step(canvas);
        ++frames;
    }
    EXPECT_GE(s.world().room_step(), read->outcome.steps);
    EXPECT_LE(frames, 4);
    EXPECT_TRUE(s.world().exists("level_completed"));
    EXPECT_FALSE(s.finished()) << "the end panel and its tap away are still to watch";
}

}  // namespace
}  // namespace quenbalo::test
