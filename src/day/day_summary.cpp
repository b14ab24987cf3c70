#include "day/day_summary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "shell/extra_keys.hpp"

namespace quenbalo::game {
namespace {

constexpr int kSummaryDepth = -101;  // just over the day's end panels
constexpr const char* kClink = "cling_money";
// On the panel, from its centre.
constexpr double kPlateDy = 4, kStarsDy = -50, kStarGap = 75;
constexpr std::array<double, 3> kRowDy{-5, 30, 65};
constexpr double kNumberDx = 10, kCaptionDx = -4;
enum Caption { kServed = 0, kRunTotal = 1, kScore = 3 };

int clamp_sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

int day_stars(int score, int goal) {
    if (goal <= 0) return score >= goal ? 3 : 0;
    const std::int64_t s = score, g = goal;
    if (s >= 2 * g) return 3;
    if (2 * s >= 3 * g) return 2;
    return s >= g ? 1 : 0;
}

void DaySummary::create() {
    depth = kSummaryDepth;
    day_ = gs().nivel;
    run_before_ = gs().hscore;
    events_.start(world());
}

void DaySummary::step() {
    events_.read(world(), [&](const GameEvent& event) {
        if (ended_) return;
        if (std::holds_alternative<ServedRight>(event)) ++served_;
        if (const auto* end = std::get_if<DayEnded>(&event)) {
            if (end->completed) {
                day_completed(*end);
            } else {
                day_failed();
            }
        }
    });
    if (completed_ && counted_ < kCountSteps) {
        if (counted_ % kClinkEvery == 0 && sound_on()) world().audio().play_extra(kClink);
        ++counted_;
    }
}

// Kept at the moment the game saves the day's end.
void DaySummary::day_completed(const DayEnded& end) {
    ended_ = completed_ = true;
    score_ = end.score;  // the figure the run's total took, though coins still land
    run_total_ = clamp_sum(run_before_, score_);
    SaveSession file = world().save().open(gs().kuki);
    file.write(kExtraSection, kExtraDayCompleted, 1);
    if (day_ == kDays) {
        file.write(kExtraSection, kExtraWonRunTotal, run_total_);
        file.write(kExtraSection, kExtraWonRunReplayed,
                   file.read(kExtraSection, kExtraDaysReplayed, 0));
        file.write(kExtraSection, kExtraDaysReplayed, 0);
    }
    file.close();
}

void DaySummary::day_failed() {
    ended_ = true;
    SaveSession file = world().save().open(gs().kuki);
    file.write(kExtraSection, kExtraDaysReplayed,
               clamp_sum(file.read(kExtraSection, kExtraDaysReplayed, 0), 1));
    file.close();
}

void DaySummary::draw(Canvas& canvas) {
    const Entity* panel = world().first("level_completed");
    if (panel == nullptr || !completed_) return;
    const SpriteTable& sprites = world().sprites();
    const GameState& g = gs();
    const double px = panel->x, py = panel->y;
    const double part = static_cast<double>(counted_) / kCountSteps;
    const auto counted = [part](int value) {
        return static_cast<int>(std::lround(static_cast<double>(value) * part));
    };

    SpriteDraw d;
    d.sprite = sprites.find("summary_plate");
    d.x = px;
    d.y = py + kPlateDy;
    canvas.sprite(d);
    const int goal = g.goal_of(day_);
    const int stars = day_stars(score_, goal);
    for (int k = 0; k < 3; ++k) {
        SpriteDraw star;
        star.sprite = sprites.find("summary_star");
        // Each star lights up as the count passes its mark.
        star.frame = stars > k && counted(score_) >= (k == 0 ? goal : goal * (k + 2) / 2) ? 1 : 0;
        star.x = px + (k - 1) * kStarGap;
        star.y = py + kStarsDy - (k == 1 ? 8 : 0);
        canvas.sprite(star);
    }
    const auto row = [&](int r, Caption caption, const std::string& figure) {
        SpriteDraw c;
        c.sprite = sprites.find("summary_caption");
        c.frame = caption;
        c.x = px + kCaptionDx;
        c.y = py + kRowDy[static_cast<std::size_t>(r)];
        canvas.sprite(c);
        g.fuente2.draw(canvas, px + kNumberDx, c.y - 2, figure, kWhite, 1);
    };
    row(0, kScore, std::to_string(counted(score_)) + " / " + std::to_string(goal));
    row(1, kServed, std::to_string(counted(served_)));
    row(2, kRunTotal, std::to_string(counted(run_total_)));
}

void DaySummary::dump_fields(nlohmann::json& out) const {
    out["served"] = served_;
    out["run_total"] = run_total_;
}

}  // namespace quenbalo::game
