#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "replay/replay_shelf.hpp"

namespace quenbalo::replay {

// Puts finished days on the shelf away from the steps, so that a slow disk
// never holds up play; what it has to say comes back through take_lines().
// Whatever is waiting is written before it goes.
class ReplayWriter {
  public:
    explicit ReplayWriter(const std::filesystem::path& save_folder);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    void post(Replay replay);
    std::vector<std::string> take_lines();
    // Waits until everything posted is on the shelf.
    void drain();

  private:
    void work();

    ReplayShelf shelf_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Replay> waiting_;
    std::vector<std::string> lines_;
    bool writing_ = false;
    bool closing_ = false;
#ifndef __EMSCRIPTEN__
    std::thread worker_;  // the page has no threads: there a write is a copy in memory
#endif
};

}  // namespace quenbalo::replay
