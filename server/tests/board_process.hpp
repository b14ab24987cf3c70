#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace board {

// A quenbalo-board process of a test's own on a free loopback port; killed when this goes.
class BoardProcess {
  public:
    explicit BoardProcess(std::vector<std::string> args);
    ~BoardProcess();
    BoardProcess(const BoardProcess&) = delete;
    BoardProcess& operator=(const BoardProcess&) = delete;

    int port() const { return port_; }
    // SIGKILL and reap: what a power cut leaves behind, for the process at least.
    void kill_hard();

  private:
    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace board
