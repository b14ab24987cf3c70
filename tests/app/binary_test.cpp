#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

struct Outcome {
    int code;
    std::string out;
};

// Runs the real executable through the shell, after `before` (a cd, an env);
// stderr joins stdout.
Outcome run(const std::string& args, const std::string& before = "") {
    const std::string cmd = before + std::string(QUENBALO_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(BinaryTest, HeadlessTracePrintsValidJsonLines) {
    TempDir save;
    const Outcome o =
        run("--headless --steps 100 --seed 3 --trace - --save-dir " + save.path().string());
    ASSERT_EQ(o.code, 0) << o.out;
    std::istringstream lines(o.out);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_TRUE(j.contains("event") && j.contains("step") && j.contains("room_step")) << line;
    }
    EXPECT_GE(n, 2);
}

TEST(BinaryTest, BadInputIsOneLineAndExitTwo) {
    TempDir dir;
    std::ofstream(dir.path() / "bad.txt") << "10 tap 1 2\n\n12 wiggle\n";
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--nope", "quenbalo: unknown option \"--nope\""},
        {"--headless --steps many", "quenbalo: --steps needs a whole number"},
        {"--headless --input " + (dir.path() / "bad.txt").string(), "bad.txt\":3: unknown input"},
        {"--headless --input " + (dir.path() / "missing.txt").string(), "missing.txt\": missing"},
        {"--headless --trace " + (dir.path() / "no/such/dir/t.jsonl").string(),
         "cannot write the trace"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, 2) << c.args;
        EXPECT_EQ(o.out.rfind("quenbalo: ", 0), 0u) << o.out;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << o.out;
    }
}

// Checked before any window opens, so no display is needed to see it.
TEST(BinaryTest, AnArtScaleOtherThanTheArtsIsABadValue) {
    for (const char* bad : {"3", "0", "2x", "'\x1b[2J'"}) {
        const Outcome o = run("--steps 1", std::string("QUENBALO_ART_SCALE=") + bad + " ");
        EXPECT_EQ(o.code, 2) << bad;
        EXPECT_EQ(o.out.rfind("quenbalo: QUENBALO_ART_SCALE needs 1 or 2, not \"", 0), 0u) << o.out;
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
    }
}

TEST(BinaryTest, TapOnAnAbsentKindStopsAtThatStep) {
    TempDir dir;
    std::ofstream(dir.path() / "in.txt") << "20 tap vk_back\n";
    const Outcome o = run("--headless --steps 50 --save-dir " + dir.path().string() + " --input " +
                          (dir.path() / "in.txt").string());
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.out.find("input line 1: no vk_back exists at step 20"), std::string::npos) << o.out;
}

TEST(BinaryTest, WithoutAPerUserFolderTheLogSaysWhereTheSaveGoes) {
    TempDir here;
    const Outcome o = run("--headless --steps 2 --trace -",
                          "cd '" + here.path().string() + "' && env -u HOME -u XDG_DATA_HOME ");
    ASSERT_EQ(o.code, 0) << o.out;
    EXPECT_NE(o.out.find("no per-user data folder"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("kept in the current folder"), std::string::npos) << o.out;
    EXPECT_TRUE(std::filesystem::exists(here.path() / "quenbalo.ini"));
}

TEST(BinaryTest, VersionIsOneLine) {
    const Outcome o = run("--version");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, std::string("quenbalo ") + QUENBALO_VERSION + "\n");
}

// Without its own files the game cannot run here: one line naming the file, exit 1.
TEST(BinaryTest, AMissingOrDamagedAssetFolderIsOneLineAndExitOne) {
    TempDir dir;
    const std::filesystem::path assets{QUENBALO_ASSET_DIR};
    std::filesystem::create_directory(dir.path() / "empty");
    std::filesystem::create_directory(dir.path() / "cut");
    std::ofstream(dir.path() / "cut" / "sprites.json") << "{\"sprites\": {\"a\": [";
    std::filesystem::create_directory(dir.path() / "half");
    for (const char* index : {"sprites.json", "sounds.json"})
        std::filesystem::copy_file(assets / index, dir.path() / "half" / index);
    std::ofstream(dir.path() / "a-file") << "x";
    const struct {
        const char* folder;
        const char* says;
    } cases[] = {{"nowhere", "sprites.json"},
                 {"empty", "sprites.json"},
                 {"cut", "sprites.json"},
                 {"half", "rooms.json"},
                 {"a-file", "sprites.json"}};
    for (const auto& c : cases) {
        const Outcome o = run("--headless --steps 5 --save-dir '" + dir.path().string() + "'",
                              "QUENBALO_ASSETS='" + (dir.path() / c.folder).string() + "' ");
        EXPECT_EQ(o.code, 1) << c.folder << ": " << o.out;
        EXPECT_EQ(o.out.rfind("quenbalo: ", 0), 0u) << o.out;
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.folder << ": " << o.out;
    }
}

// A day of play says nothing on standard error; --verbose adds the rules' log
// lines there and changes nothing in the trace.
TEST(BinaryTest, TheLogLinesReachStandardErrorOnlyWithVerbose) {
    TempDir dir;
    std::string traces[2];
    for (const bool verbose : {false, true}) {
        const auto trace = dir.path() / (verbose ? "verbose.jsonl" : "quiet.jsonl");
        const auto save = dir.path() / (verbose ? "verbose" : "quiet");
        const Outcome o =
            run(std::string("--headless --autoplay --seed 1 --steps 4000 --trace ") +
                trace.string() + " --save-dir " + save.string() + (verbose ? " --verbose" : ""));
        ASSERT_EQ(o.code, 0) << o.out;
        if (verbose)
            EXPECT_NE(o.out.find("sale cliente"), std::string::npos) << o.out;
        else
            EXPECT_EQ(o.out, "");
        std::ifstream in(trace);
        traces[verbose] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(traces[0].find("\"text\":\"sale cliente"), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

TEST(BinaryTest, HelpPrintsUsageAndALineOnEveryOption) {
    const Outcome o = run("--help");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out.rfind("usage: quenbalo", 0), 0u);
    for (const char* option :
         {"--headless", "--steps", "--seed", "--save-dir", "--input", "--trace", "--dump-at",
          "--fullscreen", "--frames", "--verbose", "--help", "--version"})
        EXPECT_NE(o.out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

}  // namespace
}  // namespace quenbalo::test
