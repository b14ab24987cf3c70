#pragma once

#include <array>

namespace quenbalo::game {

// The save file's name, the rules' section and its keys (what the features
// beyond the rules keep is in [extra], shell/extra_keys.hpp).
inline constexpr const char* kSaveFileName = "quenbalo.ini";
inline constexpr const char* kSaveSection = "data";
inline constexpr const char* kKeyLaunches = "vc";
inline constexpr const char* kKeyRunScore = "hscore";
inline constexpr const char* kKeySound = "musica";
inline constexpr const char* kKeyDay = "nivel";
inline constexpr std::array<const char*, 4> kSaveKeys{kKeyLaunches, kKeyRunScore, kKeySound,
                                                      kKeyDay};

}  // namespace quenbalo::game
