#include "day/final_screen.hpp"
#include "day/new_recipe_cards.hpp"
#include "day/new_recipe_screen.hpp"
#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_day_kinds(KindRegistry& kinds) {
    // Between days: the new-recipe and game-completed screens.
    kinds.add_kind<InitRoomNewRecipe>("init_room_new_recipe");
    kinds.add_kind<CartelNewRecipe>("cartel_new_recipe");
    for (const RecipeCard& card : kRecipeCards)
        kinds.add_kind<RecipeCardEntity>(std::string(card.kind));
    kinds.add_kind<CartelGameCompleted>("cartel_game_completed");
    kinds.add_kind<FinalChicaSaltando>("final_chica_saltando");
    kinds.add_kind<BilleteClaro>("billete_claro");
    kinds.add_kind<BtnMenu2>("btn_menu2");
}

}  // namespace quenbalo::game
