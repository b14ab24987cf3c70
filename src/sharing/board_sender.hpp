#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "board/board_address.hpp"
#include "platform/assets.hpp"
#include "platform/board_link.hpp"
#include "replay/replay_run.hpp"
#include "sharing/board_http_module.hpp"
#include "sharing/board_ledger.hpp"

namespace quenbalo::board {

// Sends the days kept in replays/ to the online board from a thread of its own, once the
// player shares: each is verified here first (the board would refuse the rest), sent, and kept
// in the ledger so it goes once. Offline or busy, it waits and tries again later; the save file
// and the steps never wait on it.
class BoardSender final : public BoardLink {
  public:
    BoardSender(BoardAddress address, std::filesystem::path replays, const Assets& assets,
                replay::ReplayRun::Game game);
    ~BoardSender() override;
    BoardSender(const BoardSender&) = delete;
    BoardSender& operator=(const BoardSender&) = delete;

    bool available() const override { return true; }
    void share(std::optional<Sharing> as) override;
    BoardNews news() const override;

    bool drain(std::chrono::milliseconds bound) override;

  private:
    void run(std::stop_token stop);
    // A client of the board, from the module loaded at the first pass that needs
    // it; null when it cannot be loaded (the days wait as for a board out of reach).
    std::unique_ptr<BoardHttp> client();
    // One pass over the kept days; false when the board could not be reached.
    bool send_waiting(const Sharing& as);
    // Whether a kept file verifies; each file is played once.
    bool verifies(const std::string& name, const std::string& text);
    // What the ledger says now, for the panel.
    void publish();

    BoardAddress address_;
    const Assets& assets_;
    replay::ReplayRun::Game game_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Sharing> sharing_;
    // Touched by the sender's thread alone (and the constructor), so its writes hold no lock.
    BoardLedger ledger_;
    std::map<std::string, bool> verified_;
    std::optional<BoardHttpModule> http_module_;
    BoardNews news_;  // the ledger's, as last published
    // Passes asked for and passes done: a drain waits for a pass that began after it asked.
    std::uint64_t asked_ = 0, done_ = 0;
    std::jthread thread_;
};

}  // namespace quenbalo::board
