#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/ini_text.hpp"
#include "platform/number_text.hpp"
#include "platform/save_store.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

constexpr const char* kKeys[] = {"vc", "hscore", "musica", "nivel"};

// The game's save code writing generation after generation, every key of one
// write holding the same number, with a byte down `ready` after each write.
[[noreturn]] void keep_saving(const std::filesystem::path& dir, int ready, int first) {
    Trace trace;
    DebugLog log(trace);
    SaveStore store(dir, trace, log);
    for (int generation = first;; ++generation) {
        SaveSession s = store.open("quenbalo.ini");
        for (const char* key : kKeys)
            s.write("data", key, generation);
        s.close();
        if (::write(ready, "x", 1) != 1) ::_exit(3);
    }
}

// SIGKILL at random moments of a writing game: the file is always one whole
// write, the last finished or the one under way, never a mix or a torn file.
// QUENBALO_SAVE_KILLS sets how many kills (scripts/test runs a few hundred; the
// full proof is a thousand).
TEST(SaveKillTest, TheFileIsWholeAfterEveryKill) {
    int kills = 300;
    if (const char* n = std::getenv("QUENBALO_SAVE_KILLS"))
        kills = parse_number<int>(n).value_or(kills);
    TempDir dir;
    const auto file = dir.path() / "quenbalo.ini";
    std::mt19937 random(16);
    int generation = 1;
    for (int k = 0; k < kills; ++k) {
        int pipe_fd[2];
        ASSERT_EQ(::pipe(pipe_fd), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_fd[0]);
            keep_saving(dir.path(), pipe_fd[1], generation);
        }
        ::close(pipe_fd[1]);
        // Let it finish 1 to 3 writes, then kill it somewhere in the next one.
        const int finished = std::uniform_int_distribution<int>(1, 3)(random);
        char byte;
        for (int i = 0; i < finished; ++i)
            ASSERT_EQ(::read(pipe_fd[0], &byte, 1), 1);
        // A short, varying spin so the kill lands at different points of the write.
        volatile unsigned spin = std::uniform_int_distribution<unsigned>(0, 40000)(random);
        while (spin > 0)
            spin = spin - 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // It may have run ahead: every byte left in the pipe is one more finished write.
        int done = finished;
        while (::read(pipe_fd[0], &byte, 1) == 1)
            ++done;
        ::close(pipe_fd[0]);

        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const IniText ini = IniText::parse(text.str());
        const auto first = ini.get("data", kKeys[0]);
        ASSERT_TRUE(first) << "kill " << k << ": no whole file:\n" << text.str();
        const int stored = parse_number<int>(*first).value_or(-1);
        // The last finished write, or the one it was killed in.
        EXPECT_TRUE(stored == generation + done - 1 || stored == generation + done)
            << "kill " << k << ": generation " << stored;
        for (const char* key : kKeys)
            ASSERT_EQ(ini.get("data", key), first) << "kill " << k << ": a mixed file:\n"
                                                   << text.str();
        generation = stored + 1;
    }
}

}  // namespace
}  // namespace quenbalo::test
