#pragma once

#include "platform/colour.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo {

// One sprite frame placed in the room: its origin lands on (x, y), it is scaled
// about the origin and turned by angle degrees counterclockwise.
struct SpriteDraw {
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double alpha = 1;
    Colour blend = kWhite;  // multiplies the picture's colours

    bool operator==(const SpriteDraw&) const = default;
};

// Where a step draws. The SDL renderer paints; the headless one draws nothing.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void sprite(const SpriteDraw& d) = 0;
    virtual void ring(double x, double y, double radius, double thickness, Colour colour,
                      double alpha) = 0;
    virtual void disc(double x, double y, double radius, Colour colour, double alpha) = 0;
    // False for a canvas that keeps nothing, so that drawing code may skip
    // working out what it would have drawn.
    virtual bool shows() const { return true; }
};

class NullCanvas final : public Canvas {
  public:
    bool shows() const override { return false; }
    void sprite(const SpriteDraw&) override {}
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
};

}  // namespace quenbalo
