/*
 * Splits each frame's commands into those copied from a cached picture and those painted directly.
 * Each call first updates how long commands have stayed the same, then tests whether the cached
 * list still matches, and only then weighs a new list. The ages line up by index with the current
 * commands, so ageing must come first. The returned frame is a member that the next call
 * overwrites.
 */
#include "platform/sdl/still_plan.hpp"

#include <algorithm>

#include "platform/sdl/room_view.hpp"

namespace quenbalo::sdl {
namespace {

bool overlaps_any(const PaintBox& box, const std::vector<PaintBox>& direct) {
    return std::any_of(direct.begin(), direct.end(),
                       [&box](const PaintBox& d) { return box.overlaps(d); });
}

}  // namespace

bool StillPlan::Frame::any() const {
    return std::find(held.begin(), held.end(), true) != held.end();
}

const StillPlan::Frame& StillPlan::next(const std::vector<DrawCommand>& now) {
    age(now);
    std::vector<PaintBox> boxes;
    boxes.reserve(now.size());
    for (const DrawCommand& c : now)
        boxes.push_back(boxes_(c));

    std::vector<bool> held;
    const bool fits = !layer_.empty() && layer_fits(now, boxes, held);
    std::vector<bool> wanted = settled(boxes);
    const auto count = [](const std::vector<bool>& v) {
        return std::count(v.begin(), v.end(), true);
    };
    // A layer that still fits is replaced only by a strictly larger one: with 8 commands held, 8
    // settled ones keep it and 9 cause a repaint.
    if (fits && count(wanted) <= count(held)) {
        frame_ = {std::move(held), false};
        return frame_;
    }
    // Overlapping boxes count twice, so this sum can exceed the area really covered.
    double cover = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (wanted[i]) cover += boxes[i].area();
    layer_.clear();
    if (cover < kLeastCover * kRoomWidth * kRoomHeight) {
        frame_ = {std::vector<bool>(now.size(), false), false};
        return frame_;
    }
    for (std::size_t i = 0; i < now.size(); ++i)
        if (wanted[i]) layer_.push_back(now[i]);
    frame_ = {std::move(wanted), true};
    return frame_;
}

bool StillPlan::layer_fits(const std::vector<DrawCommand>& now, const std::vector<PaintBox>& boxes,
                           std::vector<bool>& held) const {
    held.assign(now.size(), false);
    std::vector<PaintBox> direct;
    std::size_t next = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Every layer command must turn up in order. With a layer of A, B, the frame A, X, B fits
        // only if X does not overlap B; without B it fails.
        if (next < layer_.size() && now[i] == layer_[next]) {
            if (overlaps_any(boxes[i], direct)) return false;
            held[i] = true;
            ++next;
        } else {
            direct.push_back(boxes[i]);
        }
    }
    return next == layer_.size();
}

std::vector<bool> StillPlan::settled(const std::vector<PaintBox>& boxes) const {
    std::vector<bool> wanted(boxes.size(), false);
    std::vector<PaintBox> direct;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A new command has age 0, so it qualifies on its 13th frame in a row. A settled one that
        // is overlapped turns direct itself and can block later ones.
        if (ages_[i] >= kSettleFrames && !overlaps_any(boxes[i], direct))
            wanted[i] = true;
        else
            direct.push_back(boxes[i]);
    }
    return wanted;
}

// Matches this frame's commands, in order, to the last frame's: a command seen
// there is a frame older, any other is new.
void StillPlan::age(const std::vector<DrawCommand>& now) {
    std::vector<int> ages(now.size(), 0);
    std::size_t from = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Searching on from the last match uses each old command at most once. From A, B, C to B,
        // A, C, B and C age while A restarts at 0.
        const auto seen =
            std::find(before_.begin() + static_cast<std::ptrdiff_t>(from), before_.end(), now[i]);
        if (seen == before_.end()) continue;
        const auto k = static_cast<std::size_t>(seen - before_.begin());
        ages[i] = std::min(ages_[k] + 1, kSettleFrames);
        from = k + 1;
    }
    before_ = now;
    ages_ = std::move(ages);
}

// The ages stay, so settled commands can form a new layer on the very next call.
void StillPlan::forget() {
    layer_.clear();
}

}  // namespace quenbalo::sdl
