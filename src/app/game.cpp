#include "app/game.hpp"

#include "ads/ads.hpp"
#include "counter/counter.hpp"
#include "customers/customers.hpp"
#include "day/day.hpp"
#include "menu/menu.hpp"
#include "notices/notices.hpp"
#include "shell/shell.hpp"
#include "shop/shop.hpp"
#include "shell/game_state.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::game {

void register_kinds(KindRegistry& kinds) {
    register_shell_kinds(kinds);
    register_day_kinds(kinds);
    register_customer_kinds(kinds);
    register_counter_kinds(kinds);
    register_shop_kinds(kinds);
    register_menu_kinds(kinds);
    register_ads_kinds(kinds);
    register_trophy_kinds(kinds);
    register_notice_kinds(kinds);
}

std::unique_ptr<StateRecord> make_state() {
    return std::make_unique<GameState>();
}

}  // namespace quenbalo::game
