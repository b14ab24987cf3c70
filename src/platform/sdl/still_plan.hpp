#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/sdl/draw_list.hpp"

namespace quenbalo::sdl {

// A box in room units that a command paints nothing outside of.
struct PaintBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    double area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
    bool overlaps(const PaintBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

// Decides which of a frame's commands come from the still layer: a picture of
// what has not changed for a while (the backdrop, the furniture, labels and
// buttons), painted once and copied into each frame in one opaque call. The
// rest is painted over the copy, in order. A command may come from the layer
// only if nothing painted directly before it overlaps it, so that the frame
// looks as if every command had been painted in order.
class StillPlan {
  public:
    using Boxes = std::function<PaintBox(const DrawCommand&)>;
    explicit StillPlan(Boxes boxes) : boxes_(std::move(boxes)) {}

    struct Frame {
        std::vector<bool> held;  // command i comes from the layer
        bool repaint = false;    // the layer must be painted again before the copy
        bool any() const;
    };

    // The frame about to be painted; the plan remembers it as painted.
    const Frame& next(const std::vector<DrawCommand>& now);
    // The layer's picture is gone (a lost window, a new size, new sheets).
    void forget();

    // Frames in a row a command must stay the same before the layer takes it
    // in, so that a part that moves now and then costs few repaints.
    static constexpr int kSettleFrames = 12;
    // A layer covering less than this share of the room costs more to copy
    // than its pictures cost to paint.
    static constexpr double kLeastCover = 0.5;

  private:
    // Commands in `now` that match, in order, the layer's own.
    bool layer_fits(const std::vector<DrawCommand>& now, const std::vector<PaintBox>& boxes,
                    std::vector<bool>& held) const;
    // The commands settled enough for the layer, in order, that nothing direct
    // before them overlaps.
    std::vector<bool> settled(const std::vector<PaintBox>& boxes) const;
    void age(const std::vector<DrawCommand>& now);

    Boxes boxes_;
    std::vector<DrawCommand> before_;  // the frame painted last
    std::vector<int> ages_;            // frames each of its commands has stayed the same
    std::vector<DrawCommand> layer_;   // what the layer's picture shows, in order
    Frame frame_;
};

}  // namespace quenbalo::sdl
