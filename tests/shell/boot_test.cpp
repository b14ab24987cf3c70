#include <gtest/gtest.h>

#include "platform/save_store.hpp"
#include "support/game_run.hpp"

namespace quenbalo::test {
namespace {

TEST(BootTest, FirstLaunchCountsOnceAndShowsTheMenuAfterTheWait) {
    TempDir save;
    // Steps count from 0, so 215 of them end with step 214, and the dump shows the menu three
    // steps after it starts.
    const GameRun run = run_game(save.path(), {"--steps", "215", "--dump-at", "214"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rooms = run.of("room");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]["name"], "room_boot");
    EXPECT_EQ(rooms[1]["name"], "room_menu");
    EXPECT_EQ(rooms[1]["number"], 1);
    EXPECT_EQ(rooms[1]["step"], 211);  // alarm 1 fires in step 210, the menu starts next step
    // One save event for the whole run: the launch count is written once, and entering the menu
    // writes nothing more.
    const auto saves = run.of("save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["key"], "vc");
    EXPECT_EQ(saves[0]["value"], 1);
    // The whole file is compared, so defaults such as nivel 1 and musica 1 must stay in memory and
    // not be written out.
    EXPECT_EQ(read_file(save.path() / "quenbalo.ini"), "[data]\nvc=1\n");

    const auto* state = run.state_at(214);
    // The next line dereferences the pointer, so a missing dump has to stop the test here.
    ASSERT_NE(state, nullptr);
    const auto& g = (*state)["gamestate"];
    EXPECT_EQ(g["veces_jugado"], 1);
    EXPECT_EQ(g["nivel"], 1);
    EXPECT_EQ(g["musica"], 1);
    EXPECT_EQ(g["hscore"], 0);
    EXPECT_EQ(g["score"], 0);
    EXPECT_EQ(g["kuki"], "quenbalo.ini");
    EXPECT_EQ(g["tiempo_dia"], 7200);
    EXPECT_EQ(g["pts_nivel_7"], 1450);
    EXPECT_EQ(g["pts_nivel_8"], 1350);
    EXPECT_EQ(g["pts_nivel_19"], 2300);
    EXPECT_EQ(g["colores"][4], 4235519);
    EXPECT_FALSE(g["srate"].get<std::string>().empty());
}

TEST(BootTest, LaunchCounterCarriesOverAndOtherValuesAreRead) {
    TempDir save;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game opens it.
    std::ofstream(save.path() / "quenbalo.ini") << "[data]\nvc=5\nhscore=2400\nmusica=0\nnivel=7\n";
    const GameRun run = run_game(save.path(), {"--steps", "2", "--dump-at", "1"});
    const auto& g = (*run.state_at(1))["gamestate"];
    EXPECT_EQ(g["veces_jugado"], 6);
    EXPECT_EQ(g["hscore"], 2400);
    EXPECT_EQ(g["musica"], 0);
    EXPECT_EQ(g["nivel"], 7);
    // Only the vc line may change; the other keys keep their values and their order.
    EXPECT_EQ(read_file(save.path() / "quenbalo.ini"),
              "[data]\nvc=6\nhscore=2400\nmusica=0\nnivel=7\n");
}

// The repro and the extremes: nothing stored is lost or turned negative.
TEST(BootTest, AwkwardSavesKeepWhatThePlayerStored) {
    const struct {
        const char* name;
        std::string stored;
        int veces, hscore, musica, nivel;
        // The exact file expected after one launch. The byte-order mark is gone from it, and a
        // count of 2147483647, the largest 32-bit int, stays put instead of wrapping to a negative
        // number.
        std::string after;
    } cases[] = {
        {"byte-order mark", "\xef\xbb\xbf[data]\nvc=5\nhscore=2400\nmusica=0\nnivel=7\n", 6, 2400,
         0, 7, "[data]\nvc=6\nhscore=2400\nmusica=0\nnivel=7\n"},
        {"launch count at its top", "[data]\nvc=2147483647\n", 2147483647, 0, 1, 1,
         "[data]\nvc=2147483647\n"},
        {"the last day", "[data]\nvc=3\nnivel=20\n", 4, 0, 1, 20, "[data]\nvc=4\nnivel=20\n"},
    };
    for (const auto& c : cases) {
        TempDir save;
        std::ofstream(save.path() / "quenbalo.ini", std::ios::binary) << c.stored;
        const GameRun run = run_game(save.path(), {"--steps", "2", "--dump-at", "1"});
        ASSERT_EQ(run.exit_code, 0) << c.name << ": " << run.err;
        const auto& g = (*run.state_at(1))["gamestate"];
        EXPECT_EQ(g["veces_jugado"], c.veces) << c.name;
        EXPECT_EQ(g["hscore"], c.hscore) << c.name;
        EXPECT_EQ(g["musica"], c.musica) << c.name;
        EXPECT_EQ(g["nivel"], c.nivel) << c.name;
        EXPECT_EQ(read_file(save.path() / "quenbalo.ini"), c.after) << c.name;
    }
}

TEST(BootTest, AHugeSaveFileIsSetAsideAndTheMenuComesUpOnTime) {
    TempDir save;
    {
        // The inner block closes this stream before the launch; otherwise the tail of the file
        // could still sit in its buffer.
        std::ofstream out(save.path() / "quenbalo.ini");
        out << "[data]\nnivel=7\n";
        for (int i = 0; i < 100'000; ++i)
            out << "k" << i << "=1\n";
    }
    const GameRun run = run_game(save.path(), {"--steps", "215", "--dump-at", "214"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rooms = run.of("room");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1]["step"], 211);
    // The file does start with a valid nivel=7, so a 1 here shows that an oversized save is not
    // read in part.
    EXPECT_EQ((*run.state_at(214))["gamestate"]["nivel"], 1);
    const auto logs = run.of("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("kept as quenbalo.ini.unreadable"),
              std::string::npos);
    // 17 characters are the 7 of the section line, the 8 of nivel=7 and the first 2 of k0, each
    // line counted with its newline.
    EXPECT_EQ(read_file(save.path() / "quenbalo.ini.unreadable").substr(0, 17),
              "[data]\nnivel=7\nk0");
    // The launch then counts as a first one, in a new file.
    EXPECT_EQ(read_file(save.path() / "quenbalo.ini"), "[data]\nvc=1\n");
}

// Whatever the save folder holds, the game starts and reaches the menu.
TEST(BootTest, DamagedSavesStartWithDefaults) {
    struct Case {
        const char* name;
        // Runs on the empty folder before the launch. A function, not a string, lets a case create
        // a directory under the save's name.
        std::function<void(const std::filesystem::path&)> prepare;
        int nivel, musica, veces;
    };
    // Days 0 and 21 both fall back to 1, while 20 is kept in the test above, so the accepted range
    // ends at 20. No case supplies a usable count, hence veces is 1 throughout.
    const Case cases[] = {
        {"garbage",
         [](const auto& dir) { std::ofstream(dir / "quenbalo.ini") << "\x7f\x45LF\x01\x02\xff"; },
         1, 1, 1},
        {"empty", [](const auto& dir) { std::ofstream(dir / "quenbalo.ini"); }, 1, 1, 1},
        {"non-numbers",
         [](const auto& dir) {
             std::ofstream(dir / "quenbalo.ini") << "[data]\nvc=lots\nmusica=yes\nnivel=two\n";
         },
         1, 1, 1},
        {"day out of range",
         [](const auto& dir) { std::ofstream(dir / "quenbalo.ini") << "[data]\nnivel=21\n"; }, 1, 1,
         1},
        {"day below range",
         [](const auto& dir) { std::ofstream(dir / "quenbalo.ini") << "[data]\nnivel=0\n"; }, 1, 1,
         1},
        {"directory instead of file",
         [](const auto& dir) { std::filesystem::create_directory(dir / "quenbalo.ini"); }, 1, 1, 1},
    };
    for (const Case& c : cases) {
        TempDir save;
        c.prepare(save.path());
        const GameRun run = run_game(save.path(), {"--steps", "215", "--dump-at", "214"});
        ASSERT_EQ(run.exit_code, 0) << c.name << ": " << run.err;
        ASSERT_EQ(run.of("room").size(), 2u) << c.name;
        const auto& g = (*run.state_at(214))["gamestate"];
        EXPECT_EQ(g["nivel"], c.nivel) << c.name;
        EXPECT_EQ(g["musica"], c.musica) << c.name;
        EXPECT_EQ(g["veces_jugado"], c.veces) << c.name;
    }
}

TEST(BootTest, UnwritableSaveFolderLogsOneLineAndPlaysOn) {
    TempDir dir;
    // A plain file stands where the save folder should be, so nothing can be created beneath it,
    // whatever rights the test runs with.
    std::ofstream(dir.path() / "not-a-folder") << "x";
    const GameRun run = run_game(dir.path() / "not-a-folder", {"--steps", "215"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.of("room").size(), 2u);
    // A save event stands for a completed write, so a failed one leaves only the log line.
    EXPECT_TRUE(run.of("save").empty());
    const auto logs = run.of("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("save folder cannot be written"),
              std::string::npos);
}

// A save file at the size cap: the launch count's write makes room with someone
// else's lines, never with a key the game keeps, whether its extras run or not.
TEST(BootTest, AFullSaveFileKeepsEveryKeyOfTheGame) {
    const std::string game =
        "[extra]\nruns_finished=3\nbest_day20=2740\nwon_run_total=51000\n"
        "[data]\nvc=999999999\nnivel=7\nhscore=12345\nmusica=0\n";
    // Someone else's keys, to the byte: the count's one more digit is one byte
    // over, and only whole entries can make room.
    std::string notes = "[notes]\n";
    const auto entry = [&](std::size_t bytes) {
        notes += "k" + std::to_string(100000 + notes.size() % 900000) + "=" +
                 std::string(bytes - 9, 'x') + "\n";
    };
    while (SaveStore::kMostFileBytes - game.size() - notes.size() > 95)
        entry(48);
    entry(SaveStore::kMostFileBytes - game.size() - notes.size());
    for (const char* extras : {"", "--no-extras"}) {
        TempDir save;
        std::ofstream(save.path() / "quenbalo.ini") << notes << game;
        std::vector<std::string> args{"--steps", "3"};
        if (*extras != '\0') args.push_back(extras);
        const GameRun run = run_game(save.path(), args);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const std::string kept = read_file(save.path() / "quenbalo.ini");
        EXPECT_LE(kept.size(), SaveStore::kMostFileBytes);
        for (const char* line : {"runs_finished=3\n", "best_day20=2740\n", "won_run_total=51000\n",
                                 "vc=1000000000\n", "nivel=7\n", "hscore=12345\n", "musica=0\n"})
            EXPECT_NE(kept.find(line), std::string::npos) << extras << ": " << line;
    }
}

}  // namespace
}  // namespace quenbalo::test
