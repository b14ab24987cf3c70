#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The art scale for a drawable: the largest scale the drawable shows at least
// three quarters of (2x from 1.5 drawable pixels a unit), else the smallest.
// `drawable_ppu` is drawable pixels per room unit; `scales` smallest first.
int choose_art_scale(const std::vector<int>& scales, double drawable_ppu);

// The textures of the sprite table's sheets, at one scale. A sheet not loaded
// yet has no texture, and its sprites draw nothing.
class SpriteSheets {
  public:
    // The texture holding a sprite's frames; null for an unknown id or a sheet still loading.
    SDL_Texture* texture_of(SpriteId id) const;
    // Whether a sprite's sheet is opaque all over, so it needs no blending.
    bool opaque(SpriteId id) const;
    // Sheet pixels per room unit.
    double pixels_per_unit() const { return pixels_per_unit_; }
    // What frame positions of the sprite table are multiplied by.
    double frame_factor() const { return frame_factor_; }

  private:
    friend class SheetLoading;
    std::vector<TexturePtr> textures_;  // by sheet
    std::vector<bool> opaque_;          // by sheet
    std::vector<int> sheet_of_;         // by sprite id, into textures_
    double pixels_per_unit_ = 1;
    double frame_factor_ = 1;
};

// Sheets load one at a time, so that at most one decoded picture waits beside
// the textures: the first frame's sheets at once, the rest decoded on a thread
// of their own while the game runs, each made a texture on the renderer's
// thread and its pixels freed straight after. The browser build has no
// threads: there poll() decodes the next sheet itself, one a call.
class SheetLoading {
  public:
    // Sheets marked on request load only `with_on_request`.
    SheetLoading(const SpriteTable& sprites, const std::filesystem::path& dir, int scale,
                 bool with_on_request = false);
    ~SheetLoading();
    SheetLoading(const SheetLoading&) = delete;
    SheetLoading& operator=(const SheetLoading&) = delete;

    // Asks for a square copy of a sprite's first frame (a window icon), cut
    // from its sheet before the sheet's pixels go; call before any loading.
    void keep_picture_of(SpriteId id) { kept_id_ = id; }
    // That copy once its sheet is in; null if it was not asked for, not in yet or failed.
    SurfacePtr take_kept_picture() { return std::move(kept_); }

    // Starts decoding the first frame's sheet before there is a renderer.
    void start_first();
    // Loads the sheets the first frame needs, here and now, and starts the rest.
    // Errors are one line naming the file.
    std::optional<std::string> load_first(SDL_Renderer* renderer);
    // Makes a texture of a sheet that finished decoding, without waiting.
    std::optional<std::string> poll(SDL_Renderer* renderer);
    // Waits for every sheet.
    std::optional<std::string> finish(SDL_Renderer* renderer);
    bool done() const { return next_ >= order_.size() && !decoding_.valid(); }
    // Loads every sheet at another scale behind the game, for a drawable that
    // grew or shrank, once the sheets at this scale are all in; the sheets in
    // use stay until all the new ones are in, when poll() puts them in their place.
    void rescale(int scale);
    bool rescaling() const { return asked_scale_ != scale_; }
    // Whether the first frame's sheets have their textures.
    bool first_in() const { return loaded_ >= first_count_ && !first_released_; }
    // The first frame's sheets hold the boot screen alone: once it is over they
    // are let go, and restore_first() brings them back should it show again.
    void release_first();
    std::optional<std::string> restore_first(SDL_Renderer* renderer);
    // Counts each time the pictures changed: a sheet in, or a new scale.
    std::size_t arrivals() const { return arrivals_; }
    // The file loaded next, at the scale asked for last once this one's are in;
    // empty once every sheet is started.
    std::filesystem::path next_file() const;

    const SpriteSheets& sheets() const { return sheets_; }
    int scale() const { return scale_; }

  private:
    struct Decoded {
        SurfacePtr picture;
        std::string error;
    };
    static Decoded decode(const std::filesystem::path& file);
    std::filesystem::path file_of(std::size_t sheet) const;
    void start_next();
    std::optional<std::string> upload(SDL_Renderer* renderer, std::size_t sheet, Decoded d);
    void keep_picture(std::size_t sheet, SDL_Surface* picture);
    void start_rescale_if_due();

    const SpriteTable& sprites_;
    std::filesystem::path dir_;
    int scale_;
    int asked_scale_;  // the scale rescale() asked for last
    bool with_on_request_;
    SpriteSheets sheets_;
    std::vector<std::size_t> order_;  // sheets in loading order, the first frame's first
    std::size_t first_count_ = 0;
    std::size_t next_ = 0;  // into order_: the next to start decoding
    std::future<Decoded> decoding_;
    std::size_t decoding_sheet_ = 0;
    std::size_t loaded_ = 0;
    std::size_t arrivals_ = 0;
    bool first_released_ = false;
    std::unique_ptr<SheetLoading> rescaled_;  // the sheets at the scale asked for last
    SpriteId kept_id_ = kNoSprite;
    SurfacePtr kept_;
};

// A square picture holding `frame` (a rectangle of `sheet`) centred, the rest clear.
SurfacePtr square_copy(SDL_Surface* sheet, const SDL_Rect& frame);

}  // namespace quenbalo::sdl
