#pragma once

#include <vector>

#include "platform/canvas.hpp"

namespace quenbalo::test {

// Records every draw of one sprite (a gauge, or the glyphs of a font's strip), in
// the order drawn; everything else goes nowhere.
class SpriteCanvas final : public Canvas {
  public:
    explicit SpriteCanvas(SpriteId sprite) : sprite_(sprite) {}
    void sprite(const SpriteDraw& d) override {
        if (d.sprite == sprite_) drawn.push_back(d);
    }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
    std::vector<SpriteDraw> drawn;

  private:
    SpriteId sprite_;
};

}  // namespace quenbalo::test
