#include "customers/menu_items.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quenbalo::game {
void desordenar_pedido(MenuArray& a, int n, Random& random) {
    n = std::clamp(n, 0, kMenuItems);
    for (int i = n - 1; i >= 2; --i) {
        const double u = random.real(1.0);
        // Rounds down to at most i - 1. With n = 4, a draw of 0.5 at i = 3 gives j = 1 and turns
        // 0,1,2,3 into 0,3,2,1.
        const int j = static_cast<int>(std::floor(i * u));
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
}

const MenuArray& build_order(GameState& gs, int seat, Random& random) {
    MenuArray& menu = gs.pedido[static_cast<std::size_t>(seat)];
    for (int i = 0; i < kMenuItems; ++i)
        menu[static_cast<std::size_t>(i)] = i;
    if (const int n = menu_size(gs.nivel); n > 0) desordenar_pedido(menu, n, random);
    auto& codes = gs.pe[static_cast<std::size_t>(seat)];
    for (std::size_t k = 0; k < codes.size(); ++k)
        codes[k] = item_code(menu[k]);
    return menu;
}

OrderLack order_lack(const GameState& gs, int seat) {
    Items order;
    for (const int code : gs.pe[static_cast<std::size_t>(seat)])
        if (const int item = item_of(code); item >= 0) order.add(item);
    std::array<int, kTraySlots> tray{};
    for (std::size_t k = 0; k < tray.size(); ++k)
        tray[k] = item_of(gs.servido[k]);
    return lack_of(order, tray);
}

bool tray_matches(const GameState& gs, int seat) {
    return order_lack(gs, seat).complete();
}

int order_has_drink(const GameState& gs, int seat) {
    const auto& codes = gs.pe[static_cast<std::size_t>(seat)];
    return std::find(codes.begin(), codes.end(), kDrinkCode) != codes.end() ? 1 : 0;
}

void erase_order(GameState& gs, int seat) {
    auto& menu = gs.pedido[static_cast<std::size_t>(seat)];
    // The other entries may stay stale, as `build_order()` rewrites the whole array.
    std::fill(menu.begin(), menu.begin() + 3, kNoOrder);
    gs.pe[static_cast<std::size_t>(seat)].fill(kNoOrder);
}

}  // namespace quenbalo::game
