// TEMPORARY stub until the replay core lands
#include "game_verifier.hpp"
namespace board {
Verdict verify_with_game(const std::string&, std::chrono::steady_clock::time_point) {
    return {};
}
std::string game_version() {
    return "0.1.0";
}
}  // namespace board
