/*
 * Writes the game record out as one JSON object, whose keys keep the order of the assignments.
 * Some arrays are split into one numbered key per element or row, others go out whole, and handles
 * are written as the ids the world gives them.
 */
#include "shell/game_state.hpp"

#include "platform/world.hpp"

namespace quenbalo::game {

nlohmann::ordered_json GameState::dump(const World& world) const {
    nlohmann::ordered_json j;
    const auto id = [&](Handle h) { return world.id_of(h); };
    j["srate"] = srate;
    j["kuki"] = kuki;
    j["score"] = score;
    j["veces_jugado"] = veces_jugado;
    j["hscore"] = hscore;
    j["musica"] = musica;
    j["nivel"] = nivel;
    j["tiempo_dia"] = tiempo_dia;
    // Days count from 1 while the array counts from 0: pts_nivel_1 is pts_nivel[0], 1000 once boot
    // has copied the goals.
    for (int d = 1; d <= kDays; ++d)
        j["pts_nivel_" + std::to_string(d)] = goal_of(d);
    // Only a valid font has its strip looked up by name; otherwise the key is still there, holding
    // null.
    j["fuente2"] = fuente2.valid()
                       ? nlohmann::ordered_json(world.sprites().at(fuente2.strip()).name)
                       : nlohmann::ordered_json(nullptr);
    j["colores"] = colores;
    j["isPaused"] = isPaused;
    j["goal_reached"] = goal_reached;
    j["ultimo_objeto"] = id(ultimo_objeto);
    j["clientes_sentados"] = clientes_sentados;
    j["mesa"] = mesa;
    j["nuevos_puntos"] = nuevos_puntos;
    j["importe_comprado"] = importe_comprado;
    for (int n = 1; n <= kDishes; ++n)
        j["compra" + std::to_string(n)] = compra[n];
    for (int n = 1; n <= kDishes; ++n)
        j["cantidad" + std::to_string(n)] = id(cantidad[n]);
    for (int t = 0; t < kTables; ++t)
        j["totalmonedas" + std::to_string(t)] = totalmonedas[t];
    // Written whole, so the unused index 0 is included: 13 entries, with dish n at index n.
    j["total_comida"] = total_comida;
    j["servido"] = servido;
    for (int t = 0; t < kTables; ++t)
        j["pedido" + std::to_string(t)] = pedido[t];
    for (int t = 0; t < kTables; ++t)
        j["pe" + std::to_string(t)] = pe[t];
    j["coca"] = coca;
    j["lgoal"] = lgoal;
    j["habitacion"] = habitacion;
    return j;
}

}  // namespace quenbalo::game
