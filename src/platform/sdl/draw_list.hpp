#pragma once

#include <variant>
#include <vector>

#include "platform/canvas.hpp"

namespace quenbalo::sdl {

struct RingDraw {
    double x = 0, y = 0, radius = 0, thickness = 0;
    Colour colour = kWhite;
    double alpha = 1;
    bool operator==(const RingDraw&) const = default;
};

struct DiscDraw {
    double x = 0, y = 0, radius = 0;
    Colour colour = kWhite;
    double alpha = 1;
    bool operator==(const DiscDraw&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, RingDraw, DiscDraw>;

// A step's drawing, kept in order so that a frame can be painted again when
// the display asks for more frames than the game has steps.
class DrawList final : public Canvas {
  public:
    void sprite(const SpriteDraw& d) override { commands_.emplace_back(d); }
    void ring(double x, double y, double radius, double thickness, Colour colour,
              double alpha) override {
        commands_.emplace_back(RingDraw{x, y, radius, thickness, colour, alpha});
    }
    void disc(double x, double y, double radius, Colour colour, double alpha) override {
        commands_.emplace_back(DiscDraw{x, y, radius, colour, alpha});
    }

    void clear() { commands_.clear(); }
    void swap(DrawList& other) { commands_.swap(other.commands_); }
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace quenbalo::sdl
