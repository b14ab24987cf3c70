#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "customers/menu_items.hpp"

namespace quenbalo::game {
namespace {

constexpr int kOrders = 20000;

struct OrderStats {
    std::array<int, kMenuItems> ordered{};  // orders holding each item
    int never_distinct = 0, first_three = 0, item2_third = 0, max_item = -1;
};

OrderStats many_orders(int nivel, std::uint64_t seed, int orders = kOrders) {
    GameState gs;
    gs.nivel = nivel;
    Random random(seed);
    OrderStats s;
    for (int o = 0; o < orders; ++o) {
        const MenuArray& menu = build_order(gs, o % kTables, random);
        const std::set<int> items(menu.begin(), menu.begin() + 3);
        if (items.size() != 3) ++s.never_distinct;
        if (items == std::set<int>{0, 1, 2}) ++s.first_three;
        if (menu[2] == 2) ++s.item2_third;
        for (const int i : items) {
            ++s.ordered[static_cast<std::size_t>(i)];
            s.max_item = std::max(s.max_item, i);
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(gs.pe[static_cast<std::size_t>(o % kTables)][static_cast<std::size_t>(k)],
                      item_code(menu[static_cast<std::size_t>(k)]));
        for (int k = menu_size(nivel); k < kMenuItems; ++k)
            EXPECT_EQ(menu[static_cast<std::size_t>(k)], k) << "the shuffle left its range";
    }
    return s;
}

// Divides by kOrders, so it is right only for runs with the default number of orders; the
// 2000-order runs read max_item instead.
double share(const OrderStats& s, int item) {
    return static_cast<double>(s.ordered[static_cast<std::size_t>(item)]) / kOrders;
}

TEST(OrderBuild, DayOneAlwaysHasDishThreeAndTwoOfTheFirstThree) {
    const OrderStats s = many_orders(1, 11);
    EXPECT_EQ(share(s, 3), 1.0);
    for (const int item : {0, 1, 2})
        EXPECT_NEAR(share(s, item), 2.0 / 3, 0.02) << item;
    EXPECT_EQ(s.max_item, 3);
    EXPECT_EQ(s.never_distinct, 0);
    EXPECT_EQ(s.item2_third, 0);
}

TEST(OrderBuild, DayTwentyKeepsTheShufflesBias) {
    const OrderStats s = many_orders(20, 12);
    // Each order holds three items, so the shares add up to 3: three items at 1/6 and ten at 1/4
    // give 0.5 + 2.5.
    for (int item = 0; item < kMenuItems; ++item)
        EXPECT_NEAR(share(s, item), item < 3 ? 1.0 / 6 : 1.0 / 4, 0.015) << item;
    EXPECT_EQ(s.first_three, 0) << "drink, dish 1 and dish 2 are never ordered together";
    EXPECT_EQ(s.never_distinct, 0);
    EXPECT_EQ(s.item2_third, 0);
}

TEST(OrderBuild, EveryDayOrdersExactlyItsUnlockedMenu) {
    // The drink plus the dishes unlocked by that day: the newest dish does come up.
    const std::array<int, kDays> newest{3, 4, 5, 5,  5,  6,  6,  7,  7,  8,
                                        8, 9, 9, 10, 10, 10, 11, 11, 12, 12};
    for (int day = 1; day <= kDays; ++day) {
        const OrderStats s = many_orders(day, 100 + static_cast<std::uint64_t>(day), 2000);
        EXPECT_EQ(s.max_item, newest[static_cast<std::size_t>(day - 1)]) << "day " << day;
    }
}

TEST(OrderBuild, DayOutsideTheRunOrdersTheFirstThreeUnshuffled) {
    for (const int day : {0, 21, -3}) {
        GameState gs;
        gs.nivel = day;
        Random random(5);
        const MenuArray& menu = build_order(gs, 2, random);
        EXPECT_EQ(menu, (MenuArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << day;
        EXPECT_EQ(gs.pe[2], (std::array<int, 3>{2, 3, 5}));
    }
}

TEST(MatchRule, ProductOfTheTrayAgainstTheOrder) {
    struct Case {
        std::array<int, 3> tray;
        std::array<int, 3> order;
        bool matches;
    };
    // The results follow from products: 7*3*2 and 2*3*7 are both 42, while 2*2*3 is 12 and 2*3*-1
    // is -6. A table without an order gives -8, which neither 42 nor the last such tray's -2
    // equals.
    const Case cases[] = {
        {{7, 3, 2}, {2, 3, 7}, true},      // reverse slot order
        {{2, 3, 7}, {2, 3, 7}, true},      //
        {{2, 3, -1}, {2, 3, 7}, false},    // two of the three and an empty slot
        {{2, 2, 3}, {2, 3, 7}, false},     // one of them twice
        {{7, -1, -1}, {2, 3, 7}, false},   // a single item
        {{2, 3, 7}, {-2, -2, -2}, false},  // no order yet
        {{-2, -1, -1}, {-2, -2, -2}, false}, {{41, 37, 31}, {31, 41, 37}, true},
    };
    for (const Case& c : cases) {
        GameState gs;
        gs.servido = c.tray;
        gs.pe[1] = c.order;
        EXPECT_EQ(tray_matches(gs, 1), c.matches)
            << c.tray[0] << "," << c.tray[1] << "," << c.tray[2];
    }
}

}  // namespace
}  // namespace quenbalo::game
