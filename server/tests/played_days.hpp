#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace board {

// Replays of real days, kept by the game itself while its self-playing player plays a seeded
// run headless: made once a test program, shared by its tests.
struct PlayedDays {
    std::filesystem::path folder;
    std::vector<std::string> replays;  // in the order played
};

// The days of one whole run (20 days won, the replays of failed days too when there are any).
const PlayedDays& whole_run();

std::string read_text(const std::filesystem::path& file);

}  // namespace board
