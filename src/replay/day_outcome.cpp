#include "replay/day_outcome.hpp"

#include "trophies/record_keeper.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::replay {

std::optional<Outcome> day_outcome(const World& world) {
    const auto* keeper =
        dynamic_cast<const game::RecordKeeper*>(world.first(game::kPlayRecordKind));
    if (keeper == nullptr) return std::nullopt;
    const game::DayFigures& d = keeper->today();
    return Outcome{d.day,          d.score,         d.goal,   d.won,      d.served,
                   d.served_wrong, d.left_unserved, d.drinks, d.portions, d.steps};
}

}  // namespace quenbalo::replay
