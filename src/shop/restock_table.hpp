#pragma once

#include <array>
#include <string>

#include "platform/world.hpp"
#include "shell/game_state.hpp"
#include "shell/menu_table.hpp"

namespace quenbalo::game {

// Where each buy button of the restock panel stands (its day and price are the
// menu table's). Dish 1 .. 12 at index 0 .. 11. The third row is not level: 11
// and 12 sit lower.
struct BuyDish {
    double x, y;
};
inline constexpr std::array<BuyDish, kDishes> kBuyDishes{{
    {128, 96},
    {320, 96},
    {512, 96},
    {688, 96},
    {128, 224},
    {320, 224},
    {512, 224},
    {688, 224},
    {128, 336},
    {320, 336},
    {512, 352},
    {688, 352},
}};

inline const BuyDish& buy_dish(int dish) {
    return kBuyDishes[static_cast<std::size_t>(dish - 1)];
}

// Kind names this subsystem creates or reaches.
inline constexpr const char* kRestockPanel = "cartel_comprar";
inline constexpr const char* kCloseButton = "cerrar_cartel_comprar";
inline constexpr const char* kOkButton = "ok_cartel_comprar";
inline constexpr const char* kRemainingLabel = "label_score_compras";
inline constexpr const char* kQuantityBadge = "cantidad_comida";

inline std::string buy_button_kind(int dish) {
    return "comprar_comida" + std::to_string(dish);
}
inline std::string_view station_kind(int dish) {
    return menu_item(dish).station;
}
inline std::string empty_marker_kind(int dish) {
    return std::string(station_kind(dish)) + "_parpa";
}

// Asks the open panel to close on the next step (its alarm 0).
inline void close_restock_panel(const World& world) {
    if (Entity* panel = world.first(kRestockPanel)) panel->set_alarm(0, 1);
}

// The panel and its parts draw above the restaurant, the parts above the panel.
inline constexpr int kPanelDepth = -30;
inline constexpr int kPanelPartDepth = -31;
inline constexpr int kBadgeDepth = -32;

}  // namespace quenbalo::game
