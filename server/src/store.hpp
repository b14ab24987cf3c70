#pragma once

#include "verdict.hpp"

#include <string>
#include <vector>

namespace board {

// One verified day as it is kept.
struct ScoreRow {
    std::string hash;  // of the replay's text: the same upload twice is one row
    std::string client;
    std::string player;
    int day = 0;
    long long start_hscore = 0;
    DayOutcome outcome;
    std::string game_version;
    long long created_at = 0;  // seconds since 1970
    std::string replay;
};

struct AddResult {
    bool duplicate = false;
    long long rank = 0;  // among the best of each client for that day
};

struct BoardEntry {
    std::string player;
    long long score = 0;
    long long created_at = 0;
};

// A client's verified days that played as a chain.
struct ChainDay {
    std::string client;
    std::string player;
    int day = 0;
    long long start_hscore = 0;
    long long score = 0;
    long long created_at = 0;
};

// Where verified scores live. Each call is one transaction; `add` is durable when it returns.
class Store {
  public:
    virtual ~Store() = default;
    virtual AddResult add(const ScoreRow& row) = 0;
    virtual std::vector<BoardEntry> day_board(int day, int limit) = 0;
    virtual std::vector<ChainDay> won_days() = 0;
    virtual bool healthy() = 0;
};

}  // namespace board
