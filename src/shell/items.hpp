#pragma once

#include <algorithm>
#include <array>

#include "shell/game_state.hpp"
#include "shell/menu_table.hpp"

namespace quenbalo::game {

// The item whose code this is, or -1 for an empty slot or no order.
inline int item_of(int code) {
    for (int i = 0; i < kMenuItems; ++i)
        if (item_code(i) == code) return i;
    return -1;
}

// Up to three menu items (0 the drink, 1..12 the dishes): an order, a tray, or
// what one lacks of the other, in the order they were found.
struct Items {
    std::array<int, kTraySlots> item{};
    int count = 0;

    void add(int i) {
        if (count < kTraySlots) item[static_cast<std::size_t>(count++)] = i;
    }
    bool empty() const { return count == 0; }
    const int* begin() const { return item.data(); }
    const int* end() const { return item.data() + count; }
    bool operator==(const Items& o) const {
        return count == o.count && std::equal(begin(), end(), o.begin());
    }
};

// What an order still lacks beyond a tray: the one answer for the rules, the
// hints and the self-playing player.
struct OrderLack {
    Items order;    // empty when there is no order
    Items missing;  // of the order, not on the tray, in the order's own order
    Items extra;    // on the tray, not in the order
    int free_slots = 0;
    // The tray holds the order exactly: what a serve is paid for.
    bool complete() const { return !order.empty() && missing.empty() && extra.empty(); }
};

// `tray` holds items, -1 for an empty slot; each tray item meets the order's
// first like item not met yet.
inline OrderLack lack_of(const Items& order, const std::array<int, kTraySlots>& tray) {
    OrderLack lack;
    lack.order = order;
    std::array<bool, kTraySlots> met{};
    for (const int item : tray) {
        if (item < 0) {
            ++lack.free_slots;
            continue;
        }
        bool placed = false;
        for (std::size_t k = 0; k < static_cast<std::size_t>(order.count) && !placed; ++k)
            if (!met[k] && order.item[k] == item) placed = met[k] = true;
        if (!placed) lack.extra.add(item);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(order.count); ++k)
        if (!met[k]) lack.missing.add(order.item[k]);
    return lack;
}

}  // namespace quenbalo::game
