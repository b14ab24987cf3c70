#include "day/day_controller.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "shell/day_tunes.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/menu_table.hpp"

namespace quenbalo::game {
namespace {

struct SeatLimit {
    int last_day;
    int seats;
};
// The restaurant fills up as the run goes on.
constexpr std::array<SeatLimit, 4> kSeatLimits{{{5, 2}, {9, 3}, {15, 4}, {20, 5}}};

constexpr int kArrivalMin = 240;
constexpr int kArrivalMax = 420;

}  // namespace

int seat_limit(int day) {
    for (const SeatLimit& row : kSeatLimits)
        if (day <= row.last_day) return row.seats;
    return kSeatLimits.back().seats;
}

void DayController::create() {
    stop_day_tunes(world());
    stop(kMenuTune);

    GameState& g = gs();
    g.score = 0;
    g.isPaused = false;
    g.goal_reached = false;
    g.ultimo_objeto = Handle{};
    g.clientes_sentados = 0;
    g.nuevos_puntos = 0;
    g.importe_comprado = 0;
    g.totalmonedas.fill(0);
    for (int dish = 1; dish <= kDishes; ++dish)
        g.total_comida[static_cast<std::size_t>(dish)] = menu_item(dish).stock;
    g.mesa.fill(0);
    g.servido.fill(kEmptySlot);
    for (auto& order : g.pedido)
        std::fill(order.begin(), order.begin() + 3, kNoOrder);
    for (auto& order : g.pe)
        order.fill(kNoOrder);
    g.coca.fill(0);
    g.cantidad.fill(Handle{});
    max_clientes_sentados = seat_limit(g.nivel);
    world().create_extra("day_summary", 0, 0);
    world().create_extra("customer_moods", 0, 0);
    world().create_extra("restock_clock", 0, 0);
    world().create_extra(kFirstDayHintsKind, 0, 0);
}

void DayController::alarm(int n) {
    if (n == 0) try_arrival();
}

void DayController::try_arrival() {
    // Re-armed first, so attempts go on whether or not this one seats anyone.
    alarma = world().random().range(kArrivalMin, kArrivalMax);
    set_alarm(0, alarma);

    GameState& g = gs();
    if (g.clientes_sentados >= max_clientes_sentados) return;
    // The seats keep one taken table per seated customer, so a free table exists
    // below the limit; should that ever break, skip the attempt rather than spin.
    if (std::none_of(g.mesa.begin(), g.mesa.end(), [](int taken) { return taken == 0; })) return;
    do {
        posicion = world().random().range(0, kTables - 1);
    } while (g.mesa[static_cast<std::size_t>(posicion)] == 1);
    g.mesa[static_cast<std::size_t>(posicion)] = 1;
    if (Entity* seat = world().first("cliente" + std::to_string(posicion))) seat->set_alarm(1, 1);
}

void DayController::dump_fields(nlohmann::json& out) const {
    out["max_clientes_sentados"] = max_clientes_sentados;
    out["alarma"] = alarma;
    out["posicion"] = posicion;
}

}  // namespace quenbalo::game
