#pragma once

#include <string>

namespace board {

// The figures a day ends with, as a replay states them and as playing it again gives them.
struct DayOutcome {
    long long score = 0;
    long long goal = 0;
    bool won = false;
    long long served = 0;
    long long served_wrong = 0;
    long long left_unserved = 0;

    bool operator==(const DayOutcome&) const = default;
};

// What replaying one uploaded day found.
struct Verdict {
    enum class Kind { verified, differs, unreadable, too_slow };
    Kind kind = Kind::unreadable;
    int day = 0;
    long long start_hscore = 0;  // the run's total before this day, for chaining a run's days
    std::string game_version;
    DayOutcome claimed;
    DayOutcome replayed;
    std::string reason;  // one line: why unreadable, or which figure differs
};

}  // namespace board
