#pragma once

#include "verdict.hpp"

#include <chrono>
#include <memory>
#include <string>

namespace quenbalo {
struct Assets;
}

namespace board {

// Plays an uploaded day again headless with the game's own core (the same as `quenbalo
// --verify`) and compares its outcome with the one the replay states. One is shared by every
// worker: each replay is played in a world of its own.
class GameVerifier {
  public:
    // Throws std::runtime_error with a one-line reason when the game's data cannot be read.
    explicit GameVerifier(const std::string& asset_dir);
    ~GameVerifier();

    Verdict operator()(const std::string& replay,
                       std::chrono::steady_clock::time_point deadline) const;

  private:
    std::shared_ptr<const quenbalo::Assets> assets_;
};

// The game version this board takes replays of: the one it was built with.
std::string game_version();

// Where the game's data is looked for when --assets does not say.
std::string default_asset_dir();

}  // namespace board
