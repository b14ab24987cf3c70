#include "trophies/day_watch.hpp"

#include <variant>

namespace quenbalo::game {

void DayWatch::begin(const World& world) {
    const GameState& g = world.state<GameState>();
    *this = DayWatch{};
    today_.day = g.nivel;
    today_.goal = g.goal_of(g.nivel);
    today_.run_before = g.hscore;
    events_.start(world);
}

bool DayWatch::look(const World& world) {
    if (ended_) return true;
    today_.score = world.state<GameState>().score;
    events_.read(world, [&](const GameEvent& event) {
        if (ended_) return;
        std::visit(Each{
                       [&](const ServedRight&) { ++today_.served; },
                       [&](const ServedWrong&) { ++today_.served_wrong; },
                       [&](const LeftUnserved&) { ++today_.left_unserved; },
                       [&](const DrinkReady&) { ++today_.drinks; },
                       [&](const PortionsBought& b) { today_.portions += b.total; },
                       [](const GoalReached&) {},
                       [&](const DayEnded& d) {
                           ended_ = true;
                           today_.won = d.completed;
                           today_.score = d.score;
                       },
                   },
                   event);
    });
    today_.steps = static_cast<int>(world.room_step());
    return ended_;
}

}  // namespace quenbalo::game
