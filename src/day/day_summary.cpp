#include "day/day_summary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "shell/extra_keys.hpp"
#include "shell/goals.hpp"

namespace quenbalo::game {
namespace {

constexpr int kSummaryDepth = -101;  // just over the day's end panels
constexpr const char* kClink = "cling_money";
// On the panel, from its centre.
constexpr double kPlateDy = 4, kStarsDy = -50, kStarGap = 75;
constexpr std::array<double, 3> kRowDy{-5, 30, 65};
constexpr double kNumberDx = 10, kCaptionDx = -4;
enum Caption {
    kServed = 0,
    kRunTotal = 1,
    kScore = 3,
    kServedWrong = 4,
    kWalkedOut = 5,
    kGoal = 6
};
// The failed day's figures, from the panel's centre, and its tip under the panel: the score and
// the goal a row each, so that neither runs past the panel's edge.
constexpr std::array<double, 5> kFailedRowDy{-60, -30, 0, 30, 60};
constexpr double kFailedPlateDy = 4, kFailedCaptionDx = 18, kFailedNumberDx = 26, kTipDy = 176;

// Adds in 64 bits and then clamps, so 2147483000 + 1000 gives 2147483647 instead of overflowing.
int clamp_sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

DayTip day_tip(int served_wrong, int walked_out) {
    if (walked_out == 0 && served_wrong == 0) return DayTip::BeQuicker;
    return walked_out >= served_wrong ? DayTip::ServeLongestWait : DayTip::CheckTheTray;
}

void DaySummary::create() {
    depth = kSummaryDepth;
    day_ = gs().nivel;
    run_before_ = gs().hscore;
    events_.start(world());
    panel_ = world().kind_id("level_completed");
}

void DaySummary::step() {
    if (!ended_) best_ = std::max(best_, gs().score);
    events_.read(world(), [&](const GameEvent& event) {
        if (ended_) return;
        if (std::holds_alternative<ServedRight>(event)) ++served_;
        if (std::holds_alternative<ServedWrong>(event)) ++served_wrong_;
        if (std::holds_alternative<LeftUnserved>(event)) ++walked_out_;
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
    best_ = std::max(best_, score_);
    stars_ = day_stars(best_, end.goal);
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

void DaySummary::draw_failed(Canvas& canvas, const Entity& panel) const {
    const SpriteTable& sprites = world().sprites();
    const GameState& g = gs();
    SpriteDraw plate;
    plate.sprite = sprites.find("failed_plate");
    plate.x = panel.x;
    plate.y = panel.y + kFailedPlateDy;
    canvas.sprite(plate);
    const auto row = [&](int r, Caption caption, const std::string& figure) {
        SpriteDraw c;
        c.sprite = sprites.find("summary_caption");
        c.frame = caption;
        c.x = panel.x + kFailedCaptionDx;
        c.y = panel.y + kFailedRowDy[static_cast<std::size_t>(r)];
        canvas.sprite(c);
        g.fuente2.draw(canvas, panel.x + kFailedNumberDx, c.y - 2, figure, kWhite, 1);
    };
    row(0, kScore, std::to_string(g.score));
    row(1, kGoal, std::to_string(g.goal_of(day_)));
    row(2, kServed, std::to_string(served_));
    row(3, kServedWrong, std::to_string(served_wrong_));
    row(4, kWalkedOut, std::to_string(walked_out_));
    SpriteDraw tip;
    tip.sprite = sprites.find("day_tips");
    tip.frame = static_cast<int>(day_tip(served_wrong_, walked_out_));
    tip.x = panel.x;
    tip.y = panel.y + kTipDy;
    canvas.sprite(tip);
}

void DaySummary::draw(Canvas& canvas) {
    if (!ended_) return;
    if (const Entity* failed = world().first("level_failed"); failed != nullptr && !completed_) {
        draw_failed(canvas, *failed);
        return;
    }
    const Entity* panel = world().first(panel_);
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
    const int stars = stars_;
    for (int k = 0; k < 3; ++k) {
        SpriteDraw star;
        star.sprite = sprites.find("summary_star");
        // Each star lights up as the count of the day's best passes its mark; the
        // first is the goal's, made whatever the score came to afterwards.
        const int mark = k == 0 ? std::min(goal, best_) : goal * (k + 2) / 2;
        star.frame = stars > k && counted(best_) >= mark ? 1 : 0;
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
    out["served_wrong"] = served_wrong_;
    out["walked_out"] = walked_out_;
    out["best"] = best_;
    out["stars"] = stars_;
    out["run_total"] = run_total_;
}

}  // namespace quenbalo::game
