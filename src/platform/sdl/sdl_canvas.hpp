#pragma once

#include <SDL.h>

#include "platform/canvas.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/soft_shapes.hpp"
#include "platform/sdl/sprite_sheets.hpp"
#include "platform/sdl/still_layer.hpp"
#include "platform/sdl/still_plan.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The window's canvas. A step records what it draws; paint() puts the latest
// step on a renderer whose coordinates are room units, as often as frames need.
class SdlCanvas final : public Canvas {
  public:
    // `sheets` may still be loading; a sprite whose sheet is not in draws nothing.
    SdlCanvas(const SpriteTable& sprites, const SpriteSheets& sheets)
        : sprites_(sprites),
          sheets_(sheets),
          plan_([this](const DrawCommand& c) { return box_of(c); }) {}

    void sprite(const SpriteDraw& d) override { list_.sprite(d); }
    void ring(double x, double y, double radius, double thickness, Colour colour,
              double alpha) override {
        list_.ring(x, y, radius, thickness, colour, alpha);
    }
    void disc(double x, double y, double radius, Colour colour, double alpha) override {
        list_.disc(x, y, radius, colour, alpha);
    }

    // A new step is about to draw.
    void begin_step() { list_.clear(); }
    // What the last step drew.
    const DrawList& drawn() const { return list_; }
    // Clears to black and paints; `pixels_per_unit` is how many target pixels
    // a room unit covers, so that soft edges stay one pixel wide.
    void paint(SDL_Renderer* renderer, float pixels_per_unit);

    // Whether the latest step drew anything other than the last frame painted
    // on the window, or the window lost what it showed.
    bool changed() const { return lost_ || list_ != on_window_; }
    // The window's picture must be painted again (exposed, resized, new sheets).
    void invalidate() {
        lost_ = true;
        plan_.forget();
    }
    // paint() for the window: what stayed still comes from the still layer,
    // and the canvas remembers what the window shows.
    void paint_window(SDL_Renderer* renderer, float pixels_per_unit);
    // How many pictures the latest step drew.
    std::size_t sprite_count() const;
    // Room units covered by blended pictures in the last paint, counting
    // those the still layer stands for.
    double blended_area() const { return blended_area_ + held_blended_area_; }
    // Pictures the last paint sent to the renderer one by one.
    std::size_t painted_sprites() const { return painted_sprites_; }

  private:
    // The latest step's commands in order, or only those whose `held` is `pick`.
    void paint_commands(SDL_Renderer* renderer, float pixels_per_unit,
                        const std::vector<bool>* held = nullptr, bool pick = false);
    PaintBox box_of(const DrawCommand& command) const;
    void paint_sprite(SDL_Renderer* renderer, const SpriteDraw& d);
    void flush_shapes(SDL_Renderer* renderer);

    const SpriteTable& sprites_;
    const SpriteSheets& sheets_;
    DrawList list_;
    DrawList on_window_;
    bool lost_ = true;
    StillPlan plan_;
    StillLayer layer_;
    double blended_area_ = 0;
    double held_blended_area_ = 0;  // of the pictures in the still layer
    std::size_t painted_sprites_ = 0;
    Mesh shapes_;  // rings and discs waiting to go out in one call
};

}  // namespace quenbalo::sdl
