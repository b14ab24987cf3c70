#include "board_process.hpp"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

extern char** environ;

namespace board {

BoardProcess::BoardProcess(std::vector<std::string> args) {
    // A verify limit no busy machine reaches (asan, every core taken): these tests check what a
    // replay's verdict is, not how fast it comes; a test's own --verify-ms comes later and wins.
    args.insert(args.begin(),
                {BOARD_BINARY, "--port", "0", "--bind", "127.0.0.1", "--verify-ms", "600000"});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int rc = posix_spawn(&pid_, BOARD_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        return;
    }
    // The first line names the port once the socket listens: no guessing, no waiting on a clock.
    FILE* from = fdopen(out[0], "r");
    char line[512] = {};
    if (from && std::fgets(line, sizeof line, from)) {
        const std::string text(line);
        const auto colon = text.find(':', text.find("127.0.0.1"));
        if (colon != std::string::npos) port_ = std::atoi(text.c_str() + colon + 1);
    }
    if (from) std::fclose(from);
    if (port_ <= 0) ADD_FAILURE() << "the board did not start: " << line;
}

BoardProcess::~BoardProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

void BoardProcess::kill_hard() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace board
