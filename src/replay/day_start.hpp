#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ini_text.hpp"
#include "shell/game_state.hpp"

namespace quenbalo::replay {

// What carries into a day from the rooms before it: every field of the game
// state that is not a constant of the game or a handle into an old room, and
// the save file's values (read by what is drawn beside the rules).
nlohmann::ordered_json capture_start(const game::GameState& g, const IniText& save);
// Why `start` cannot be a day's start, in a few words, or nothing.
std::optional<std::string> check_start(const nlohmann::ordered_json& start);
// Sets the game's fields from a checked start.
void apply_start(const nlohmann::ordered_json& start, game::GameState& g);
// The save file that holds a checked start's saved values.
std::string start_save_text(const nlohmann::ordered_json& start);

}  // namespace quenbalo::replay
