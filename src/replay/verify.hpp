#pragma once

// The core that says whether a replay's claimed outcome is what playing it
// gives: the game's --verify, and anything else that must trust a score.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.hpp"
#include "replay/replay.hpp"
#include "replay/replay_run.hpp"
#include "replay/replay_text.hpp"

namespace quenbalo::replay {

struct Verdict {
    enum class Kind { Equal, Differs, Unreadable, GaveUp };
    Kind kind = Kind::Unreadable;
    std::string why;                   // for an unreadable replay, in a few words
    Outcome claimed;                   // what the file says
    Outcome got;                       // what playing it gave
    std::vector<std::string> differs;  // the figures that are not what the file says
};

// Reads `text` and plays the day headless, as fast as it goes; a day of more
// than `limits.most_steps` steps is refused unread. Never throws.
// `game` is the game's kinds and state (app/game.hpp registers them).
// `give_up`, asked every few hundred steps, ends the play early (a server's time limit).
Verdict verify_replay(std::string_view text, const Assets& assets, const ReplayRun::Game& game,
                      const ReadLimits& limits = {}, const std::function<bool()>& give_up = {});

// The verdict as one JSON line (no line end).
std::string verdict_line(const Verdict& verdict);

}  // namespace quenbalo::replay
