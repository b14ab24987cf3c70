#include "day/score_label.hpp"

#include <string>

#include "day/day_labels.hpp"
#include "day/depths.hpp"
#include "shell/figure_colour.hpp"
#include "shell/game_events.hpp"

namespace quenbalo::game {
namespace {

void draw_number(const GameState& g, Canvas& canvas, double x, double y, int value,
                 Colour colour = kWhite) {
    g.fuente2.draw(canvas, x, y, std::to_string(value), colour, 1);
}

// Where a number of the bottom plates lands: the open restock panel paints the DAY
// and GOAL plates over the real ones, so while it springs open the number keeps to
// the painted plate, scaled about the panel's point with it.
Point on_restock_panel(const World& world, double x, double y) {
    const Entity* panel = world.first("cartel_comprar");
    if (panel == nullptr) return {x, y};
    return {panel->x + (x - panel->x) * panel->xscale, panel->y + (y - panel->y) * panel->yscale};
}

void enter_hidden(Entity& label, std::string_view sprite) {
    label.set_sprite(sprite);
    label.depth = kLabelDepth;
    label.y = kLabelHiddenY;
}

}  // namespace

void ScoreLabel::create() {
    enter_hidden(*this, "label_score");
}

void ScoreLabel::step() {
    GameState& g = gs();
    if (g.nuevos_puntos > 0) {
        g.nuevos_puntos -= kCountRate;
        g.score += kCountRate;
    }
    if (world().exists("goal_reached")) return;
    nivelsuperado = g.score >= g.goal_of(g.nivel);
    if (nivelsuperado && !world().exists("level_failed")) {
        world().create("goal_reached", 427, 240);
        announce(world(), GoalReached{g.nivel, g.score, g.goal_of(g.nivel)});
    }
}

void ScoreLabel::draw_end(Canvas& canvas) {
    // The open restock panel shows its own figure in place of this one.
    if (world().exists("cartel_comprar")) return;
    draw_number(gs(), canvas, x + 42, y - 2, gs().score, figure_colour(world(), gs().score));
}

void ScoreLabel::dump_fields(nlohmann::json& out) const {
    out["nivelsuperado"] = nivelsuperado;
}

void DayLabel::create() {
    enter_hidden(*this, "label_day");
}

void DayLabel::draw_end(Canvas& canvas) {
    int day = gs().nivel;
    // The completed panel has already moved on to the next day (or back to day 1).
    if (world().exists("level_completed")) day = day == 1 ? kDays : day - 1;
    const Point at = on_restock_panel(world(), x + 51, y - 1);
    draw_number(gs(), canvas, at.x, at.y, day);
}

void GoalLabel::create() {
    enter_hidden(*this, "label_goal");
    gs().lgoal = gs().goal_of(gs().nivel);
}

void GoalLabel::draw_end(Canvas& canvas) {
    const Point at = on_restock_panel(world(), x + 73, y);
    draw_number(gs(), canvas, at.x, at.y, gs().lgoal);
}

}  // namespace quenbalo::game
