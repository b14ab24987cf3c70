#include <gtest/gtest.h>

#include <array>
#include <string>

#include "day/day_completed_panel.hpp"
#include "day/new_recipe_cards.hpp"
#include "shell/menu_table.hpp"
#include "shell/rooms.hpp"

namespace quenbalo::game {
namespace {

// The one menu table against the game's own figures: each item's code, the day
// its station shows and its buy button opens, what a portion costs, the card of
// its day, and how many items a day's orders draw from.
TEST(MenuTableTest, HoldsTheCodesUnlockDaysPricesCardsAndMenuSizes) {
    struct Row {
        int code, day, price;
        const char* card;
    };
    const std::array<Row, kMenuItems> rows{{
        {2, 1, 0, ""},
        {3, 1, 15, ""},
        {5, 1, 15, ""},
        {7, 1, 15, ""},
        {11, 2, 10, "recipe4"},
        {13, 3, 10, "recipe5"},
        {17, 6, 10, "recipe6"},
        {19, 8, 10, "recipe7"},
        {23, 10, 5, "recipe8"},
        {29, 12, 5, "recipe9"},
        {31, 14, 5, "recipe10"},
        {37, 17, 5, "recipe11"},
        {41, 19, 5, "recipe12"},
    }};
    for (int i = 0; i < kMenuItems; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const Row& want = rows[static_cast<std::size_t>(i)];
        const MenuItem& m = menu_item(i);
        EXPECT_EQ(m.code, want.code);
        EXPECT_EQ(m.unlock_day, want.day);
        EXPECT_EQ(m.station, "comida" + std::to_string(i));
        EXPECT_EQ(m.card, want.card);
        if (i > 0) {
            EXPECT_EQ(m.price, want.price);
            EXPECT_EQ(m.stock, 3);
        }
    }
    // Orders draw from the drink and the dishes unlocked by the day.
    const std::array<int, kDays> sizes{4, 5,  6,  6,  6,  7,  7,  8,  8,  9,
                                       9, 10, 10, 11, 11, 11, 12, 12, 13, 13};
    for (int day = 1; day <= kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(menu_size(day), sizes[static_cast<std::size_t>(day - 1)]);
        const bool unlocks = day == 2 || day == 3 || day == 6 || day == 8 || day == 10 ||
                             day == 12 || day == 14 || day == 17 || day == 19;
        EXPECT_EQ(recipe_card_of(day).empty(), !unlocks);
        EXPECT_EQ(room_after_completed_day(day, false), unlocks ? room_new_recipe : room_game);
        for (int i = 0; i < kMenuItems; ++i)
            EXPECT_EQ(on_menu(i, day), i < sizes[static_cast<std::size_t>(day - 1)]) << i;
    }
    EXPECT_EQ(menu_size(0), 0);
    EXPECT_EQ(menu_size(21), 0);
}

}  // namespace
}  // namespace quenbalo::game
