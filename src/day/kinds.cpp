#include "day/backdrop.hpp"
#include "day/day.hpp"
#include "day/day_banner.hpp"
#include "day/day_clock.hpp"
#include "day/day_completed_panel.hpp"
#include "day/day_controller.hpp"
#include "day/day_failed_panel.hpp"
#include "day/day_summary.hpp"
#include "day/final_screen.hpp"
#include "day/final_summary.hpp"
#include "day/first_day_hints.hpp"
#include "day/floating_text.hpp"
#include "day/goal_badge.hpp"
#include "day/lets_go.hpp"
#include "day/new_recipe_cards.hpp"
#include "day/new_recipe_screen.hpp"
#include "day/restock_clock.hpp"
#include "day/score_label.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

void register_day_kinds(KindRegistry& kinds) {
    // Between days: the new-recipe and game-completed screens.
    kinds.add_kind<InitRoomNewRecipe>("init_room_new_recipe");
    kinds.add_kind<CartelNewRecipe>("cartel_new_recipe");
    for (const MenuItem& item : kMenu)
        if (!item.card.empty()) kinds.add_kind<RecipeCardEntity>(std::string(item.card));
    kinds.add_kind<CartelGameCompleted>("cartel_game_completed");
    kinds.add_kind<FinalChicaSaltando>("final_chica_saltando");
    kinds.add_kind<BilleteClaro>("billete_claro");
    kinds.add_kind<BtnMenu2>("btn_menu2");
    kinds.add_kind<DayController>("init_level");
    kinds.add_kind<DayBanner>("cartel_day");
    kinds.add_kind<DayNumber>("numeros_day_gdes");
    kinds.add_kind<LetsGo>("lets_go");
    kinds.add_kind<DayClock>("aguja_reloj");
    kinds.add_kind<Backdrop>("fondo_juego");
    kinds.add_kind<ScoreLabel>("label_score");
    kinds.add_kind<DayLabel>("label_day");
    kinds.add_kind<GoalLabel>("label_goal");
    kinds.add_kind<GoalBadge>("goal_reached");
    kinds.add_kind<FloatingText>("puntos_subiendo");
    kinds.add_kind<FloatingText>("puntos_subiendo2");
    kinds.add_kind<DayFailedPanel>("level_failed");
    kinds.add_kind<DayCompletedPanel>("level_completed");
    // Beyond the rules: the first day's hints and the figures of a day and a run.
    kinds.add_kind<FirstDayHints>(std::string(kFirstDayHintsKind));
    kinds.add_kind<DaySummary>("day_summary");
    kinds.add_kind<RestockClock>("restock_clock");
    kinds.add_kind<FinalSummary>("final_summary");
    kinds.add_kind<ConfettiFall>("confetti_fall");
}

}  // namespace quenbalo::game
