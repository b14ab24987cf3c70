#include "replay/day_outcome.hpp"

#include "trophies/trophies.hpp"

namespace quenbalo::replay {

std::optional<Outcome> day_outcome(const World& world) {
    const auto d = game::day_figures(world);
    if (!d) return std::nullopt;
    return Outcome{d->day,          d->score,         d->goal,   d->won,      d->served,
                   d->served_wrong, d->left_unserved, d->drinks, d->portions, d->steps};
}

}  // namespace quenbalo::replay
