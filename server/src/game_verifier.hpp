#pragma once

#include "verdict.hpp"

#include <chrono>
#include <string>

namespace board {

// Plays an uploaded day again headless, with the game's own core, and compares its outcome.
Verdict verify_with_game(const std::string& replay, std::chrono::steady_clock::time_point deadline);

// The game version this board accepts: the one it was built with.
std::string game_version();

}  // namespace board
