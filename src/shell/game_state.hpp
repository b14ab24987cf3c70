#pragma once

#include <array>
#include <string>

#include "platform/colour.hpp"
#include "platform/handle.hpp"
#include "platform/services.hpp"
#include "platform/sprite_font.hpp"
#include "shell/goals.hpp"

namespace quenbalo::game {

inline constexpr int kTables = 5;
inline constexpr int kDishes = 12;
inline constexpr int kMenuItems = 13;
inline constexpr int kTraySlots = 3;
inline constexpr int kNoOrder = -2;
inline constexpr int kEmptySlot = -1;

// The one game-wide record. Fields keep the names the game's rules use.
struct GameState final : StateRecord {
    // Set at boot; the tables never change afterwards.
    std::string srate;
    std::string kuki;
    int score = 0;
    int veces_jugado = 0;
    int hscore = 0;
    int musica = 1;
    int nivel = 1;
    int tiempo_dia = 0;
    std::array<int, kDays> pts_nivel{};  // pts_nivel_1 .. pts_nivel_20
    SpriteFont fuente2;
    std::array<Colour, 8> colores{};

    // The day's fields, given their start values by the day controller.
    bool isPaused = false;
    bool goal_reached = false;
    Handle ultimo_objeto;
    int clientes_sentados = 0;
    std::array<int, kTables> mesa{};
    int nuevos_puntos = 0;
    int importe_comprado = 0;
    std::array<int, kDishes + 1> compra{};       // compra1 .. compra12; index 0 unused
    std::array<Handle, kDishes + 1> cantidad{};  // quantity badges; index 0 unused
    std::array<int, kTables> totalmonedas{};
    std::array<int, kDishes + 1> total_comida{};  // index 0 unused: the drink has no stock
    std::array<int, kTraySlots> servido{kEmptySlot, kEmptySlot, kEmptySlot};
    std::array<std::array<int, kMenuItems>, kTables> pedido{};  // pedido0 .. pedido4
    std::array<std::array<int, 3>, kTables> pe{};               // pe0 .. pe4
    std::array<int, kTables> coca{};
    int lgoal = 0;
    int habitacion = 0;

    int goal_of(int day) const {
        return day >= 1 && day <= kDays ? pts_nivel[static_cast<std::size_t>(day - 1)] : 0;
    }

    nlohmann::ordered_json dump(const World& world) const override;
};

}  // namespace quenbalo::game
