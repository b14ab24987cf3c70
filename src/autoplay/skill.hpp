#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "autoplay/auto_player.hpp"
#include "platform/result.hpp"

namespace quenbalo {

// How well the self-playing player plays: a person's reaction, slips and foresight.
struct AutoplaySkill {
    // Steps it takes between one deliberate tap and the next.
    int delay = 4;
    // The chance that a tap meant for a station or a customer goes to another one.
    double mistakes = 0;
    // Whether it brews a drink before an order asks for one and refills dishes
    // that run low while the phone is open anyway.
    bool ahead = true;
    // The chance, at each tap in a day, that its mind then wanders off the diner
    // for a while (as a beginner's does, and customers are left waiting).
    double lapses = 0;

    bool operator==(const AutoplaySkill&) const = default;
};

struct NamedSkill {
    std::string_view name;
    AutoplaySkill skill;
};

// The named levels; "expert" is the player's own way, the one without a choice.
inline constexpr std::array<NamedSkill, 3> kSkillLevels{{
    {"novice", {.delay = 24, .mistakes = 0.10, .ahead = false, .lapses = 0.02}},
    {"casual", {.delay = 12, .mistakes = 0.04, .ahead = false}},
    {"expert", {.delay = 4, .mistakes = 0, .ahead = true}},
}};

// A level's name, or settings by hand: "delay=N,mistakes=P,ahead=0|1,lapses=P", any of
// them, in any order, the others as the expert has them.
Result<AutoplaySkill> parse_autoplay_skill(std::string_view text);

// The player of that skill, its other knobs as in `knobs`; its slips follow the
// run's seed (without one, they vary like the game's draws).
AutoPlayer player_of(const AutoplaySkill& skill, std::optional<std::uint64_t> run_seed,
                     AutoPlayer::Knobs knobs = {});

}  // namespace quenbalo
