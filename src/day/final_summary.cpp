/*
 * Draws the final screen's run figures and its confetti, both paced by a step counter of their
 * own. FinalSummary reads the won run's figures from the save once, in create(), then waits, fades
 * in and counts up. ConfettiFall scatters its pieces in create(), moves them in step() and adds
 * the sway in draw().
 */
#include "day/final_summary.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/extra_keys.hpp"

namespace quenbalo::game {
namespace {

constexpr int kPlateDepth = -4;      // under the girl, who may wave over it
constexpr int kConfettiDepth = 950;  // over the backdrop, behind the banknotes
constexpr double kPlateX = 427, kPlateY = 398;
constexpr double kTotalX = 296, kReplayedX = 640;  // where each caption ends
constexpr int kCaptionRunTotal = 1, kCaptionReplayed = 2;
constexpr double kFieldW = 854, kTop = -20, kBottom = 430;

// A small sequence of its own (xorshift), so that no draw of the game's is used.
struct Sequence {
    // Must start non-zero: from zero, xorshift yields nothing but zeros.
    std::uint64_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits fill a double's precision, giving a value from 0 up to but not including
        // 1.
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
};

}  // namespace

void FinalSummary::create() {
    depth = kPlateDepth;
    SaveSession file = world().save().open(gs().kuki);
    run_total_ = file.read(kExtraSection, kExtraWonRunTotal, 0);
    replayed_ = file.read(kExtraSection, kExtraWonRunReplayed, 0);
}

void FinalSummary::step() {
    ++age_;
    // Negative during the wait; the clinks then fall at ages 90, 95 and so on up to 145.
    const int into = age_ - kCountFrom;
    if (into >= 0 && into < kCountSteps && into % kClinkEvery == 0 && sound_on())
        world().audio().play_extra("cling_money");
}

void FinalSummary::draw(Canvas& canvas) {
    const int into = age_ - kCountFrom;
    if (into < 0) return;
    const double part = std::min(1.0, static_cast<double>(into) / kCountSteps);
    // The fade takes 15 steps and the count 60, so at full opacity a total of 200 reads 50.
    const double shown = std::min(1.0, into / 15.0);
    const SpriteTable& sprites = world().sprites();
    SpriteDraw plate;
    plate.sprite = sprites.find("final_plate");
    plate.x = kPlateX;
    plate.y = kPlateY;
    plate.alpha = shown;
    canvas.sprite(plate);
    const auto figure = [&](double caption_x, int caption, int value) {
        SpriteDraw c;
        c.sprite = sprites.find("summary_caption");
        c.frame = caption;
        c.x = caption_x;
        c.y = kPlateY;
        c.alpha = shown;
        canvas.sprite(c);
        const auto counted = static_cast<int>(std::lround(static_cast<double>(value) * part));
        gs().fuente2.draw(canvas, caption_x + 10, kPlateY - 2, std::to_string(counted), kWhite,
                          shown);
    };
    figure(kTotalX, kCaptionRunTotal, run_total_);
    figure(kReplayedX, kCaptionReplayed, replayed_);
}

void ConfettiFall::create() {
    depth = kConfettiDepth;
    // A fixed seed gives the same scatter each time; reordering the draws below would change it.
    Sequence seq{0x9e3779b97f4a7c15ULL};
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        p.x = seq.range(0, kFieldW);
        p.y = seq.range(kTop, kBottom);
        p.speed = seq.range(0.5, 1.3);
        p.sway = seq.range(6, 18);
        p.phase = seq.range(0, 6.283);
        p.spin = seq.range(-4, 4);
        p.angle = seq.range(0, 360);
        p.frame = static_cast<int>(i % 6);
    }
}

void ConfettiFall::step() {
    ++age_;
    for (Piece& p : pieces_) {
        p.y += p.speed;
        p.angle += p.spin;
        // Only y is reset, so a piece falls again in its own column, at the same speed.
        if (p.y > kBottom) p.y = kTop;  // round again from the top
    }
}

void ConfettiFall::draw(Canvas& canvas) {
    const SpriteId sprite = world().sprites().find("confetti");
    for (const Piece& p : pieces_) {
        SpriteDraw d;
        d.sprite = sprite;
        d.frame = p.frame;
        // The sway is added only here, leaving p.x as the column's centre; one full swing takes
        // about 209 steps.
        d.x = p.x + p.sway * std::sin(p.phase + age_ * 0.03);
        d.y = p.y;
        d.angle = p.angle;
        canvas.sprite(d);
    }
}

}  // namespace quenbalo::game
