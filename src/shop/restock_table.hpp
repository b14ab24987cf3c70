#pragma once

#include <array>
#include <string>

#include "platform/world.hpp"
#include "shell/game_state.hpp"

namespace quenbalo::game {

// One buy button of the restock panel: where it stands, from which day its dish
// is on the menu, and what one portion costs.
struct BuyDish {
    double x, y;
    int day;
    int price;
};

inline constexpr int kFullStock = 3;

// Dish 1 .. 12 at index 0 .. 11. The third row is not level: 11 and 12 sit lower.
inline constexpr std::array<BuyDish, kDishes> kBuyDishes{{
    {128, 96, 1, 15},
    {320, 96, 1, 15},
    {512, 96, 1, 15},
    {688, 96, 2, 10},
    {128, 224, 3, 10},
    {320, 224, 6, 10},
    {512, 224, 8, 10},
    {688, 224, 10, 5},
    {128, 336, 12, 5},
    {320, 336, 14, 5},
    {512, 352, 17, 5},
    {688, 352, 19, 5},
}};

inline const BuyDish& buy_dish(int dish) {
    return kBuyDishes[static_cast<std::size_t>(dish - 1)];
}
// Dishes 1 to 3 are on the menu from the start, whatever the day says.
inline bool dish_on_menu(int dish, int nivel) {
    return dish <= 3 || nivel >= buy_dish(dish).day;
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
inline std::string station_kind(int dish) {
    return "comida" + std::to_string(dish);
}
inline std::string empty_marker_kind(int dish) {
    return "comida" + std::to_string(dish) + "_parpa";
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
