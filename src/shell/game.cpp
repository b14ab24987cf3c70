/*
 * Gives the registry its entity kinds by name and makes the game record.
 */
#include "shell/game.hpp"

#include "shell/back_key.hpp"
#include "shell/boot.hpp"
#include "shell/decor.hpp"
#include "shell/screen_cover.hpp"
#include "shell/subsystems.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::game {

void register_kinds(KindRegistry& kinds) {
    // Stays first: a later kind replaces an earlier one of the same name, so running this last
    // would put pictures over real kinds.
    register_decor(kinds);
    kinds.add_kind<Boot>("vars");
    kinds.add_kind<ScreenCover>("fade_in");
    kinds.add_kind<ScreenUncover>("fade_out");
    kinds.add_kind<BackKey>("vk_back");
    register_day_kinds(kinds);
    register_customer_kinds(kinds);
    register_counter_kinds(kinds);
    register_shop_kinds(kinds);
    register_menu_kinds(kinds);
    register_ads_kinds(kinds);
    register_trophy_kinds(kinds);
}

std::unique_ptr<StateRecord> make_state() {
    // Starts from the field initialisers; Boot::create then fills in the saved values.
    return std::make_unique<GameState>();
}

}  // namespace quenbalo::game
