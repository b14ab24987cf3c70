#include "autoplay/skill.hpp"

#include <random>
#include <set>
#include <string>

#include "platform/number_text.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo {
namespace {

// A minute of reaction is already no player at all.
constexpr int kLongestDelay = 3600;

// Keeps the slips' draws apart from the game's, which start from the same seed.
constexpr std::uint64_t kSlipStream = 0x51195eedULL;

}  // namespace

AutoPlayer player_of(const AutoplaySkill& skill, std::optional<std::uint64_t> run_seed,
                     AutoPlayer::Knobs knobs) {
    knobs.reaction = skill.delay;
    knobs.brew_ahead = skill.ahead;
    if (!skill.ahead) knobs.refill_at = 0;  // only what has run out
    const std::uint64_t seed = run_seed ? *run_seed : std::random_device{}();
    return AutoPlayer(knobs, Slips(skill.mistakes, seed ^ kSlipStream, skill.lapses));
}

Result<AutoplaySkill> parse_autoplay_skill(std::string_view text) {
    using R = Result<AutoplaySkill>;
    for (const NamedSkill& level : kSkillLevels)
        if (text == level.name) return level.skill;
    const auto fail = [](const std::string& what, std::string_view word) {
        return R::failure("--autoplay-skill " + what + ", not " + shown_word(word));
    };
    AutoplaySkill skill;
    std::set<std::string_view> seen;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const auto eq = part.find('=');
        const std::string_view key = part.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? "" : part.substr(eq + 1);
        if (eq == std::string_view::npos ||
            (key != "delay" && key != "mistakes" && key != "ahead" && key != "lapses"))
            return fail("needs novice, casual, expert or delay=N,mistakes=P,ahead=0|1,lapses=P",
                        text);
        if (!seen.insert(key).second) return fail("sets " + std::string(key) + " once", text);
        if (key == "delay") {
            const auto n = parse_number<int>(value);
            if (!n || *n < 0 || *n > kLongestDelay)
                return fail("delay needs whole steps from 0 to " + std::to_string(kLongestDelay),
                            value);
            skill.delay = *n;
        } else if (key == "mistakes") {
            const auto p = parse_number<double>(value);
            if (!p || !(*p >= 0 && *p <= 1))
                return fail("mistakes needs a chance from 0 to 1", value);
            skill.mistakes = *p;
        } else if (key == "lapses") {
            const auto p = parse_number<double>(value);
            if (!p || !(*p >= 0 && *p <= 1))
                return fail("lapses needs a chance from 0 to 1", value);
            skill.lapses = *p;
        } else {
            if (value != "0" && value != "1") return fail("ahead needs 0 or 1", value);
            skill.ahead = value == "1";
        }
        if (comma == std::string_view::npos) return skill;
        rest = rest.substr(comma + 1);
    }
}

}  // namespace quenbalo
