#pragma once

#include <array>
#include <string>

#include "platform/world.hpp"
#include "shell/save_keys.hpp"

namespace quenbalo::game {

// What the features beyond the rules keep, in the save file's [extra] section.
inline constexpr const char* kExtraDayCompleted = "day_completed_once";  // the hints' end
inline constexpr const char* kExtraHintsOff = "hints_off";
inline constexpr const char* kExtraDaysReplayed = "days_replayed";  // failed days of this run
// The figures of the run that was just won, for the final screen: the run's total
// is cleared for the next run at the same moment.
inline constexpr const char* kExtraWonRunTotal = "won_run_total";
inline constexpr const char* kExtraWonRunReplayed = "won_run_days_replayed";
inline constexpr std::array<const char*, 5> kExtraKeys{kExtraDayCompleted, kExtraHintsOff,
                                                       kExtraDaysReplayed, kExtraWonRunTotal,
                                                       kExtraWonRunReplayed};

}  // namespace quenbalo::game
