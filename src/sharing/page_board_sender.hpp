#pragma once

#ifdef __EMSCRIPTEN__
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/board_address.hpp"
#include "platform/board_link.hpp"
#include "platform/page_request.hpp"
#include "platform/page_timer.hpp"
#include "sharing/board_ledger.hpp"

namespace quenbalo::board {

// The page's sender: the days kept in replays/ go to the online board once the player shares,
// one request at a time, each answer heard in a task of its own between frames. The page does
// not play a day again before sending it, as the window does: that would take the game's own
// thread, and the board verifies every upload anyway; a day it refuses is never sent again.
class PageBoardSender final : public BoardLink {
  public:
    PageBoardSender(BoardAddress address, std::filesystem::path replays);
    PageBoardSender(const PageBoardSender&) = delete;
    PageBoardSender& operator=(const PageBoardSender&) = delete;

    bool available() const override { return true; }
    void share(std::optional<Sharing> as) override;
    BoardNews news() const override { return ledger_.news(); }

  private:
    // Every few seconds: a pass once there is something to send or to ask.
    void look();
    void next();
    void heard_upload(const std::string& file, int status, const std::string& body);
    void heard_best(int day, int status, const std::string& body);
    void end_pass(bool reached);
    void tell_page() const;

    BoardAddress address_;
    BoardLedger ledger_;
    std::optional<Sharing> sharing_;
    // The pass under way: what is left to send, then the days whose best to ask.
    bool passing_ = false;
    std::deque<std::string> to_send_;
    std::optional<std::deque<int>> to_ask_;
    bool took_ = false;     // a day the board took in this pass
    bool ask_best_ = true;  // the bests are worth asking at the next pass
    int passes_ = 0;
    PageRequest request_;
    PageTimer timer_;
    PageOnline online_;
};

}  // namespace quenbalo::board
#endif  // __EMSCRIPTEN__
