#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "autoplay/skill.hpp"
#include "board/board_address.hpp"
#include "platform/result.hpp"
#include "replay/replay.hpp"

namespace quenbalo {

// The command line of the one executable.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> steps;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> save_dir;
    std::optional<std::filesystem::path> input;
    std::optional<std::string> trace;  // a file, or "-" for standard output
    std::set<std::int64_t> dump_at;
    bool fullscreen = false;
    std::optional<int> frames;
    // Which ad service runs: the offline one players get, or the demonstration.
    enum class AdsMode { Offline, Demo };
    AdsMode ads = AdsMode::Offline;
    // The game plays itself (headless or in the window): the autoplay player taps.
    bool autoplay = false;
    // How well it plays; without the option, as the expert does.
    std::optional<AutoplaySkill> autoplay_skill;
    AutoPlayer::Knobs autoplay_knobs;  // how it plays
    // The features beyond the rules (hints, trophies, notices) are drawn and kept.
    bool extras = true;
    // A recorded day: played again (in the window, or headless), or verified.
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> verify;
    // The online score board's address (--board, else the build's QUENBALO_BOARD_URL); without
    // one nothing of the board shows.
    std::optional<board::BoardAddress> board;
    // Every debug log line on standard error too, not only the notices of trouble.
    bool verbose = false;
    bool help = false;
    bool version = false;
    // Not an option: set when dumps go to standard output without a trace.
    bool dumps_only = false;
    // Not an option: the day --replay plays, read before the run starts.
    std::shared_ptr<const replay::Replay> replay_day;
};

Result<Options> parse_options(const std::vector<std::string_view>& args);
std::string usage();
std::string help();  // the usage and one line on every option

}  // namespace quenbalo
