#pragma once

#include <SDL.h>

#include "platform/canvas.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/soft_shapes.hpp"
#include "platform/sdl/sprite_sheets.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The window's canvas. A step records what it draws; paint() puts the latest
// step on a renderer whose coordinates are room units, as often as frames need.
class SdlCanvas final : public Canvas {
  public:
    SdlCanvas(const SpriteTable& sprites, SpriteSheets sheets)
        : sprites_(sprites), sheets_(std::move(sheets)) {}

    void sprite(const SpriteDraw& d) override { list_.sprite(d); }
    void ring(double x, double y, double radius, double thickness, Colour colour,
              double alpha) override {
        list_.ring(x, y, radius, thickness, colour, alpha);
    }
    void disc(double x, double y, double radius, Colour colour, double alpha) override {
        list_.disc(x, y, radius, colour, alpha);
    }

    // The sheets it draws from, for filling in while the game already runs.
    SpriteSheets& sheets() { return sheets_; }

    // A new step is about to draw.
    void begin_step() { list_.clear(); }
    // Clears to black and paints; `pixels_per_unit` is how many target pixels
    // a room unit covers, so that soft edges stay one pixel wide.
    void paint(SDL_Renderer* renderer, float pixels_per_unit);

  private:
    void paint_sprite(SDL_Renderer* renderer, const SpriteDraw& d) const;
    void flush_shapes(SDL_Renderer* renderer);

    const SpriteTable& sprites_;
    SpriteSheets sheets_;
    DrawList list_;
    Mesh shapes_;  // rings and discs waiting to go out in one call
};

}  // namespace quenbalo::sdl
