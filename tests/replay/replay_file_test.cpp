#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "replay/day_start.hpp"
#include "replay/replay_shelf.hpp"
#include "replay/replay_text.hpp"
#include "shell/game_state.hpp"
#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

using replay::Input;
using replay::Replay;

Replay small_day(int day = 3, int score = 1200) {
    game::GameState g;
    g.nivel = day;
    Replay r;
    r.game = replay::game_version();
    r.day = day;
    r.start = replay::capture_start(g, IniText::parse("[data]\nnivel=3\n[extra]\nhints_off=1\n"));
    r.random = {42, 1000};
    r.outcome.day = day;
    r.outcome.score = score;
    r.room_steps = 7500;
    r.inputs = {{10, Input::Kind::Tap, 100.5, 200.25},
                {10, Input::Kind::Back},
                {7400, Input::Kind::Resume}};
    return r;
}

TEST(ReplayFileTest, ReadsBackWhatItWrites) {
    const Replay r = small_day();
    const auto back = replay::read_replay(replay::replay_text(r));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->inputs, r.inputs);
    EXPECT_EQ(back->start, r.start);
    EXPECT_EQ(back->random, r.random);
    EXPECT_EQ(back->outcome, r.outcome);
    EXPECT_EQ(back->start["save"]["extra"]["hints_off"], 1);
}

// What makes a file unreadable, each named in its one line.
TEST(ReplayFileTest, RefusesWhatCannotBeADay) {
    const std::string good = replay::replay_text(small_day());
    const std::string header = good.substr(0, good.find('\n'));
    const std::string inputs = good.substr(good.find('\n') + 1);
    const auto with = [&](const char* from, const char* to) {
        std::string h = header;
        h.replace(h.find(from), std::string(from).size(), to);
        return h + "\n" + inputs;
    };
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"", "empty"},
        {"{\"version\":1,", "not JSON"},
        {with("\"version\":1", "\"version\":7"), "unknown replay version 7"},
        {with(("\"game\":\"" + replay::game_version()).c_str(), "\"game\":\"0.0.9"), "version"},
        {with("\"room_steps\":7500", "\"room_steps\":99999999"), "more than a day can have"},
        {with("\"day\":3", "\"day\":4"), "not the header's"},
        {header + "\n{\"room_step\":20,\"back\":true}\n{\"room_step\":19,\"back\":true}\n",
         "comes before"},
        {header + "\n{\"room_step\":1,\"tap\":[5000,10]}\n", "outside the room"},
        {header + "\n{\"room_step\":7500,\"back\":true}\n", "after the day's last step"},
        {header + "\n{\"room_step\":1,\"jump\":true}\n", "not a tap, back or resume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto read = replay::read_replay(c.text);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
        EXPECT_EQ(read.error().find('\n'), std::string::npos);
    }
}

// The best of each day and the last five played stay; a damaged file goes
// with one line.
TEST(ReplayFileTest, TheShelfKeepsEachDaysBestAndTheLastFive) {
    TempDir save;
    replay::ReplayShelf shelf(save.path());
    std::vector<std::string> lines;
    shelf.keep(small_day(1, 3000), lines);  // day 1's best
    for (int i = 0; i < 6; ++i)
        shelf.keep(small_day(2, 100 + i), lines);  // day 2's best is its last
    std::ofstream(shelf.folder() / "000099-day-03.jsonl") << "not a replay\n";
    shelf.keep(small_day(1, 10), lines);
    EXPECT_EQ(lines.size(), 1u);
    std::vector<std::string> names;
    for (const auto& k : shelf.kept())
        names.push_back(k.file.filename().string());
    const std::vector<std::string> expected{"000001-day-01.jsonl", "000004-day-02.jsonl",
                                            "000005-day-02.jsonl", "000006-day-02.jsonl",
                                            "000007-day-02.jsonl", "000008-day-01.jsonl"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(shelf.best_of(2)->filename(), "000007-day-02.jsonl");
    EXPECT_FALSE(shelf.best_of(5));
}

// A shelf that cannot be written to loses that replay, says so in one line, and
// leaves what is in the way as it was.
TEST(ReplayFileTest, AShelfThatCannotBeWrittenLosesOnlyThatReplay) {
    TempDir save;
    std::ofstream(save.path() / "replays") << "in the way\n";
    replay::ReplayShelf shelf(save.path());
    std::vector<std::string> lines;
    shelf.keep(small_day(), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the replay of day 3 is not kept"), std::string::npos) << lines[0];
    EXPECT_EQ(read_file(save.path() / "replays"), "in the way\n");
}

TEST(ReplayFileTest, VerifyingAnUnreadableFileSaysWhyAndExits2) {
    TempDir save;
    const auto file = save.path() / "bad.jsonl";
    std::ofstream(file) << "{\"version\":2}\n";
    const GameRun run = run_game(save.path(), {"--verify", file.string()});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("unknown replay version 2"), std::string::npos) << run.err;
    const GameRun missing = run_game(save.path(), {"--verify", (save.path() / "none").string()});
    EXPECT_EQ(missing.exit_code, 2);
}

}  // namespace
}  // namespace quenbalo::test
