#pragma once

#include <string_view>

namespace quenbalo::game {

// The days that bring a new dish, and the card that introduces it (named after the
// dish station it opens).
struct RecipeCard {
    int day;
    std::string_view kind;
};
inline constexpr RecipeCard kRecipeCards[] = {
    {2, "recipe4"},  {3, "recipe5"},   {6, "recipe6"},   {8, "recipe7"},   {10, "recipe8"},
    {12, "recipe9"}, {14, "recipe10"}, {17, "recipe11"}, {19, "recipe12"},
};

// The card of `day`, or nullptr on a day without a new dish.
inline const RecipeCard* recipe_card_of(int day) {
    for (const RecipeCard& c : kRecipeCards)
        if (c.day == day) return &c;
    return nullptr;
}

}  // namespace quenbalo::game
