#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/game_entity.hpp"
#include "shell/rooms.hpp"
#include "support/game_world.hpp"
#include "support/sprite_canvas.hpp"

namespace quenbalo::test {

// A customer seat as the scheduler sees it: wakes on alarm 1 and takes its seat.
struct SeatStandIn final : game::GameEntity {
    explicit SeatStandIn(std::vector<std::pair<int, std::int64_t>>* wakes, int table)
        : wakes_(wakes), table_(table) {}
    void alarm(int n) override {
        if (n != 1) return;
        ++gs().clientes_sentados;
        wakes_->push_back({table_, world().room_step()});
    }

  private:
    std::vector<std::pair<int, std::int64_t>>* wakes_;
    int table_;
};

// Any kind a test needs present and otherwise inert (the restock panel, say).
struct Inert final : Entity {};

// Who sits at the tables: the game's own seats, stand-ins that take their table when
// woken, or seats that never wake (so no customer disturbs a test).
enum class Seats { Real, StandIn, Inert };

// The restaurant on a chosen day: built in the boot room, then the room's step 0 has run.
class DayWorld : public GameWorld {
  public:
    explicit DayWorld(int day = 1, Seats seats = Seats::Real) : GameWorld(0) {
        for (int t = 0; t < 5; ++t) {
            const std::string kind = "cliente" + std::to_string(t);
            if (seats == Seats::StandIn)
                kinds.replace(kind, [this, t] { return std::make_unique<SeatStandIn>(&wakes, t); });
            else if (seats == Seats::Inert)
                kinds.replace(kind, [] { return std::make_unique<Inert>(); });
        }
        kinds.replace("cartel_comprar", [] { return std::make_unique<Inert>(); });
        state().nivel = day;
        enter();
    }
    // Enters the restaurant afresh, as the day-failed panel's replay does.
    void enter() {
        world->goto_room(game::room_game);
        run();  // the change takes effect after this step
        run();  // the room's step 0
    }
    Entity* first(const char* kind) const { return world->first(kind); }
    // Trace events since the start, parsed.
    std::vector<nlohmann::json> events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        std::istringstream lines(trace_lines());
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            auto j = nlohmann::json::parse(line);
            if (j["event"] == event) out.push_back(std::move(j));
        }
        return out;
    }
    // What the game stored, leaving out the launch count written at boot.
    std::vector<nlohmann::json> saves() const {
        std::vector<nlohmann::json> out;
        for (auto& e : events("save"))
            if (e["key"] != "vc") out.push_back(e);
        return out;
    }
    // Sound events of one action and name.
    std::vector<nlohmann::json> sounds(const std::string& action, const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (auto& e : events("sound"))
            if (e["action"] == action && e["name"] == name) out.push_back(e);
        return out;
    }

    std::vector<std::pair<int, std::int64_t>> wakes;  // (table, room step) of each wake
};

}  // namespace quenbalo::test
