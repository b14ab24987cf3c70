#include "trophies/day_watch.hpp"

#include <algorithm>
#include <variant>

#include "customers/customers.hpp"  // patience_left

namespace quenbalo::game {

void DayWatch::begin(const World& world) {
    const GameState& g = world.state<GameState>();
    *this = DayWatch{};
    today_.day = g.nivel;
    today_.goal = g.goal_of(g.nivel);
    today_.run_before = g.hscore;
    customers_ = customer_kinds(world);
    events_.start(world);
}

bool DayWatch::look(const World& world) {
    if (ended_) return true;
    today_.score = world.state<GameState>().score;
    today_.best_score = std::max(today_.best_score, today_.score);
    events_.read(world, [&](const GameEvent& event) {
        if (ended_) return;
        std::visit(Each{
                       [&](const ServedRight& s) {
                           ++today_.served;
                           // Her patience as it stood before the serve reset it.
                           const int left = patience_[static_cast<std::size_t>(s.seat)];
                           if (left >= 0 && (today_.lowest_served_patience < 0 ||
                                             left < today_.lowest_served_patience))
                               today_.lowest_served_patience = left;
                       },
                       [&](const ServedWrong&) { ++today_.served_wrong; },
                       [&](const LeftUnserved&) { ++today_.left_unserved; },
                       [&](const DrinkReady&) { ++today_.drinks; },
                       [&](const PortionsBought& b) {
                           today_.portions += b.total;
                           today_.restock_spent += b.cost;
                       },
                       [&](const GoalReached&) {
                           if (today_.goal_step < 0)
                               today_.goal_step = static_cast<int>(world.room_step());
                       },
                       [&](const DayEnded& d) {
                           ended_ = true;
                           today_.won = d.completed;
                           today_.score = d.score;
                       },
                   },
                   event);
    });
    today_.steps = static_cast<int>(world.room_step());
    for (int s = 0; s < kTables; ++s)
        patience_[static_cast<std::size_t>(s)] =
            patience_left(world, customers_[static_cast<std::size_t>(s)]);
    return ended_;
}

}  // namespace quenbalo::game
