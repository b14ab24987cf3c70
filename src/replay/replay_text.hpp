#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/result.hpp"
#include "replay/replay.hpp"

namespace quenbalo::replay {

// The most steps a day's room runs that a replay may hold: the day's clock and
// its banners take under 7,400, and the rest is an hour of pauses and the end
// panel left standing.
inline constexpr std::int64_t kMostDaySteps = 7400 + 60 * 60 * 60;

struct ReadLimits {
    std::int64_t most_steps = kMostDaySteps;
    std::string game;  // the version a replay must come from; none: this build's
};

// This build's version, the one its replays carry.
std::string game_version();

// JSON Lines: the header, then one line per input.
std::string replay_text(const Replay& replay);
// A replay, or why the text is not one this game can play.
Result<Replay> read_replay(std::string_view text, const ReadLimits& limits = {});

nlohmann::ordered_json outcome_json(const Outcome& outcome);
// The names of the figures that differ between two outcomes, in the file's order.
std::vector<std::string> differing_figures(const Outcome& a, const Outcome& b);

}  // namespace quenbalo::replay
