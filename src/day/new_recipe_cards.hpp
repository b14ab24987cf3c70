#pragma once

#include <string_view>

#include "shell/menu_table.hpp"

namespace quenbalo::game {

// The card that introduces the dish `day` brings (named after the station it
// opens), or empty on a day without a new dish.
inline std::string_view recipe_card_of(int day) {
    const int item = item_unlocked_on(day);
    return item < 0 ? std::string_view{} : menu_item(item).card;
}

}  // namespace quenbalo::game
