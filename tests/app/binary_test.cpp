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

// `code` is -1 if the shell did not exit normally, which matches none of the codes 0, 1 and 2
// expected below.
struct Outcome {
    int code;
    std::string out;
};

// A whole command line through the shell: its exit code and standard output.
Outcome shell(const std::string& cmd) {
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the real executable through the shell, after `before` (a cd, an env);
// stderr joins stdout.
Outcome run(const std::string& args, const std::string& before = "") {
    return shell(before + std::string(QUENBALO_BINARY) + " " + args + " 2>&1");
}

// With stderr joined to stdout, a stray message on either stream breaks the test, since it would
// not parse as JSON.
TEST(BinaryTest, HeadlessTracePrintsValidJsonLines) {
    TempDir save;
    const Outcome o =
        run("--headless --steps 100 --seed 3 --trace - --save-dir " + save.path().string());
    ASSERT_EQ(o.code, 0) << o.out;
    std::istringstream lines(o.out);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        // The `false` turns exceptions off: a bad line comes back as a discarded value, so the
        // ASSERT can print it.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_TRUE(j.contains("event") && j.contains("step") && j.contains("room_step")) << line;
    }
    // Without this an empty trace would pass, as the loop would check nothing.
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
    TempDir save;
    for (const char* bad : {"3", "0", "2x", "'\x1b[2J'"}) {
        for (const std::string args : {"--steps 1", "--headless --steps 1"}) {
            const Outcome o = run(args + " --save-dir '" + save.path().string() + "'",
                                  std::string("QUENBALO_ART_SCALE=") + bad + " ");
            EXPECT_EQ(o.code, 2) << bad << " " << args;
            EXPECT_EQ(o.out.rfind("quenbalo: QUENBALO_ART_SCALE needs 1 or 2, not \"", 0), 0u)
                << o.out;
            EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
        }
    }
}

// The input file itself is valid; whether the kind exists is known only once step 20 is reached.
// The code is still 2, as for bad input.
TEST(BinaryTest, TapOnAnAbsentKindStopsAtThatStep) {
    TempDir dir;
    std::ofstream(dir.path() / "in.txt") << "20 tap vk_back\n";
    const Outcome o = run("--headless --steps 50 --save-dir " + dir.path().string() + " --input " +
                          (dir.path() / "in.txt").string());
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.out.find("input line 1: no vk_back exists at step 20"), std::string::npos) << o.out;
}

// No `--save-dir` is given and both variables that lead to a user folder are unset, which leaves
// the current folder. The `cd` keeps the save in the temporary one; it also means the program's
// path must not be relative.
TEST(BinaryTest, WithoutAPerUserFolderTheLogSaysWhereTheSaveGoes) {
    TempDir here;
    const Outcome o = run("--headless --steps 2 --trace -",
                          "cd '" + here.path().string() + "' && env -u HOME -u XDG_DATA_HOME ");
    ASSERT_EQ(o.code, 0) << o.out;
    EXPECT_NE(o.out.find("no per-user data folder"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("kept in the current folder"), std::string::npos) << o.out;
    EXPECT_TRUE(std::filesystem::exists(here.path() / "quenbalo.ini"));
}

// The standard streams a run starts without, or cannot write: nothing the game
// says lands in a file of its own, and lost output is exit 1.
TEST(BinaryTest, ClosedOrFullStandardStreams) {
    TempDir dir;
    std::ofstream(dir.path() / "back.txt") << "250 back\n";
    const std::string bin = QUENBALO_BINARY;
    const std::string save = " --save-dir '" + dir.path().string() + "'";
    const struct {
        const char* name;
        std::string command;  // standard error reaches the pipe unless it is closed
        int code;
        const char* says;
    } cases[] = {
        {"the trace to a closed standard output",
         bin + " --headless --steps 300 --trace -" + save + " 2>&1 >&-", 1,
         "quenbalo: standard output could not be fully written\n"},
        {"a closed standard error",
         bin + " --headless --input '" + (dir.path() / "back.txt").string() + "'" + save + " 2>&-",
         0, ""},
        {"the version to a full device", bin + " --version 2>&1 >/dev/full", 1,
         "quenbalo: standard output could not be fully written\n"},
        {"the help to a full device", bin + " --help 2>&1 >/dev/full", 1,
         "quenbalo: standard output could not be fully written\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = shell(c.command);
        EXPECT_EQ(o.code, c.code) << c.name << ": " << o.out;
        EXPECT_EQ(o.out, c.says) << c.name;
        const auto lock = dir.path() / ".quenbalo.lock";
        if (std::filesystem::exists(lock)) {
            EXPECT_EQ(std::filesystem::file_size(lock), 0u) << c.name << ": it took the output";
        }
    }
}

TEST(BinaryTest, VersionIsOneLine) {
    const Outcome o = run("--version");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, std::string("quenbalo ") + QUENBALO_VERSION + "\n");
}

// Without its own files the game cannot run here: one line naming the file,
// exit 1, with a window asked for or not.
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
    for (const auto& c : cases)
        for (const char* mode : {"--headless --steps 5", "--steps 5"}) {
            const Outcome o = run(std::string(mode) + " --save-dir '" + dir.path().string() + "'",
                                  "QUENBALO_ASSETS='" + (dir.path() / c.folder).string() + "' ");
            EXPECT_EQ(o.code, 1) << mode << ", " << c.folder << ": " << o.out;
            EXPECT_EQ(o.out.rfind("quenbalo: ", 0), 0u) << o.out;
            EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
            EXPECT_NE(o.out.find(c.says), std::string::npos) << c.folder << ": " << o.out;
        }
}

// A copy outside the build tree is an installed one: it plays from the files
// installed beside it, and without them says so instead of using the checkout's.
TEST(BinaryTest, AnInstalledCopyPlaysOnlyFromItsOwnFiles) {
    TempDir prefix, save;
    std::filesystem::create_directories(prefix.path() / "bin");
    const auto copy = prefix.path() / "bin" / "quenbalo";
    std::filesystem::copy_file(QUENBALO_BINARY, copy);
    const std::string args = "--headless --steps 2 --save-dir '" + save.path().string() + "'";
    const auto installed = prefix.path() / "share" / "quenbalo";
    for (const bool with_files : {false, true}) {
        if (with_files) {
            std::filesystem::create_directories(installed.parent_path());
            std::filesystem::create_directory_symlink(QUENBALO_ASSET_DIR, installed);
        }
        const Outcome o = shell("env -u QUENBALO_ASSETS '" + copy.string() + "' " + args + " 2>&1");
        EXPECT_EQ(o.code, with_files ? 0 : 1) << o.out;
        if (!with_files) {
            EXPECT_NE(o.out.find(installed.string()), std::string::npos) << o.out;
            EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
        }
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
