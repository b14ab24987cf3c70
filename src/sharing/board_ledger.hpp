#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/board_link.hpp"

namespace quenbalo::board {

// What this device has sent to the online board and what the board said of it, kept in
// replays/ beside the days (board_sent, board_news.json). The window's thread and the page's
// timers keep the same ledger; they differ only in how they reach the board.
class BoardLedger {
  public:
    static constexpr const char* kUploadPath = "/v1/replays";

    // Reads what an earlier run kept; a missing or damaged file reads as nothing sent yet.
    explicit BoardLedger(std::filesystem::path replays);

    // The kept days not sent yet, by file name, oldest first.
    std::vector<std::string> unsent() const;
    // One kept day's text, or nothing when it has gone since the folder was listed.
    std::optional<std::string> day_text(const std::string& file) const;
    static std::string upload_body(const Sharing& as, const std::string& text);

    enum class Heard { Taken, Refused, TryLater };
    // The board's answer to the upload of `file`; `status` 0: the board was not reached.
    // Taken and refused days are never sent again; offline or busy, the day waits.
    Heard take_upload(const std::string& file, int status, std::string_view body);
    // A day the board would refuse, never to be sent.
    void set_aside(const std::string& file);

    // The days this device has a rank on, whose online best is worth asking for.
    std::vector<int> ranked_days() const;
    static std::string best_path(int day);
    // The board's answer about one day's best; false when it is no use asking for more now.
    bool take_best(int day, int status, std::string_view body);

    // The end of a pass over the kept days, `waiting` of them left for a later one: the news
    // is kept beside the days, so the panel shows it at the next start before any send.
    void end_pass(int waiting);
    const BoardNews& news() const { return news_; }

  private:
    void load_news();
    void keep_sent();

    std::filesystem::path replays_;
    std::set<std::string> sent_;
    BoardNews news_;
};

}  // namespace quenbalo::board
