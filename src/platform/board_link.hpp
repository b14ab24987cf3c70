#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quenbalo {

// Who the player shares as: a name the board shows and an id made on the device.
struct Sharing {
    std::string name;
    std::string client;  // 32 hex digits
};

// What the online board said of the days this device sent, for the records panel.
struct BoardNews {
    static constexpr int kDays = 20;
    std::array<int, kDays> online_best{};  // the board's best score of each day, 0: not known
    std::array<int, kDays> rank{};         // this player's rank on each day, 0: none yet
    int sent = 0;                          // days the board has taken
    int last_day = 0;                      // the day it took last, 0: none
    int waiting = 0;                       // verified days not yet taken (offline, busy)
};

// The link to the online score board, a feature beyond the rules: without a board address it
// does nothing at all. Sends happen away from the steps; nothing here ever blocks one.
class BoardLink {
  public:
    virtual ~BoardLink() = default;
    virtual bool available() const { return false; }
    // Sharing on (as whom) or off; nothing is ever sent before the first call with a value.
    virtual void share(std::optional<Sharing> as) { (void)as; }
    virtual BoardNews news() const { return {}; }
    // Waits until what is kept has gone, or `bound` has passed: for a headless run that ends.
    virtual bool drain(std::chrono::milliseconds bound) {
        (void)bound;
        return true;
    }
};

}  // namespace quenbalo
