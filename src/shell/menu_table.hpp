#pragma once

#include <array>
#include <string_view>

#include "shell/game_state.hpp"

namespace quenbalo::game {

// One row per menu item, by its index (0 the drink, 1..12 the dishes): the one
// place an item's code, the day it joins the menu, its station, what a portion
// costs by phone, the card that brings it in and the portions a day starts with.
struct MenuItem {
    int code;                  // a prime: a tray matches an order when the products agree
    int unlock_day;            // on the menu, its station shown, from this day on
    std::string_view station;  // the kind that puts it on the tray
    int price;                 // one portion bought by phone (the drink is never bought)
    std::string_view card;     // the new-recipe card of its unlock day; empty from day 1
    int stock;                 // portions a day starts with (the drink has no stock)
};

inline constexpr std::array<MenuItem, kMenuItems> kMenu{{
    {2, 1, "comida0", 0, "", 0},
    {3, 1, "comida1", 15, "", 3},
    {5, 1, "comida2", 15, "", 3},
    {7, 1, "comida3", 15, "", 3},
    {11, 2, "comida4", 10, "recipe4", 3},
    {13, 3, "comida5", 10, "recipe5", 3},
    {17, 6, "comida6", 10, "recipe6", 3},
    {19, 8, "comida7", 10, "recipe7", 3},
    {23, 10, "comida8", 5, "recipe8", 3},
    {29, 12, "comida9", 5, "recipe9", 3},
    {31, 14, "comida10", 5, "recipe10", 3},
    {37, 17, "comida11", 5, "recipe11", 3},
    {41, 19, "comida12", 5, "recipe12", 3},
}};

inline constexpr const MenuItem& menu_item(int item) {
    return kMenu[static_cast<std::size_t>(item)];
}
inline constexpr int item_code(int item) {
    return menu_item(item).code;
}
inline constexpr int kDrinkCode = kMenu[0].code;
inline constexpr int kFullStock = 3;  // what a station holds, and the most the phone tops it up to

// The item is on the menu on `day`; those of the first day whatever the day says.
inline constexpr bool on_menu(int item, int day) {
    return menu_item(item).unlock_day == 1 || day >= menu_item(item).unlock_day;
}

// How many leading menu entries a day may order from: the drink and the dishes
// unlocked by then. 0 for a day outside the run.
inline constexpr int menu_size(int day) {
    if (day < 1 || day > kDays) return 0;
    int n = 0;
    for (const MenuItem& m : kMenu)
        n += day >= m.unlock_day ? 1 : 0;
    return n;
}

// The item `day` brings onto the menu, or -1 on a day without a new dish.
inline constexpr int item_unlocked_on(int day) {
    for (int i = 0; i < kMenuItems; ++i)
        if (menu_item(i).unlock_day == day && !menu_item(i).card.empty()) return i;
    return -1;
}

}  // namespace quenbalo::game
