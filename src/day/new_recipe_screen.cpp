#include "day/new_recipe_screen.hpp"

#include "day/new_recipe_cards.hpp"
#include "shell/rooms.hpp"
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {

constexpr double kCentreX = 427, kCentreY = 240;
constexpr int kPanelDepth = -5;
constexpr int kCardDepth = -6;  // on the panel

void spring_open(Entity& e, double steps) {
    e.tween_scale(0.5, 1, steps, tween::Curve::ElasticOut);
    e.tween_fade(0, 1, steps, tween::Curve::ElasticOut);
}

}  // namespace

void InitRoomNewRecipe::create() {
    set_alarm(0, kWait);
}

void InitRoomNewRecipe::alarm(int n) {
    if (n != 0) return;
    if (!recipe_card_of(gs().nivel).empty()) {
        world().create("cartel_new_recipe", kCentreX, kCentreY);
    } else {
        ir_a_room(world(), room_game);
    }
}

void CartelNewRecipe::create() {
    set_sprite("cartel_new_recipe");
    depth = kPanelDepth;
    spring_open(*this, kOpenSteps);
    set_alarm(2, 1);
    set_alarm(1, kCardAt);
}

void CartelNewRecipe::alarm(int n) {
    switch (n) {
        case 0:
            ir_a_room(world(), room_game);
            break;
        case 1:
            if (const std::string_view card = recipe_card_of(gs().nivel); !card.empty())
                world().create(card, kCentreX, kCentreY);
            break;
        case 2:
            play("new_recipe");
            break;
        case 3:
            play("click");
            break;
        default:
            break;
    }
}

void CartelNewRecipe::tap(double, double) {
    if (xscale < 1) return;
    set_alarm(3, 1);
    tween_scale(1, 0, kCloseSteps, tween::Curve::ExpoOut);
    set_alarm(0, kLeaveAfter);
    if (const std::string_view card = recipe_card_of(gs().nivel); !card.empty())
        if (Entity* shown = world().first(card))
            shown->tween_fade(1, 0, kCloseSteps, tween::Curve::ExpoOut);
}

void RecipeCardEntity::create() {
    // The registered name doubles as the sprite name: day 3 shows "recipe5".
    set_sprite(kind());
    depth = kCardDepth;
    spring_open(*this, CartelNewRecipe::kOpenSteps);
}

}  // namespace quenbalo::game
