#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/page_pictures.hpp"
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
    // The texture holding a sprite's frame; null for an unknown id or a sheet not in.
    SDL_Texture* texture_of(SpriteId id, int frame = 0) const;
    // Whether a sprite's sheet is opaque all over, so it needs no blending.
    bool opaque(SpriteId id) const;
    // The sheet a sprite's frame is on (frames wrap as they do when drawn); -1 for an unknown id.
    int sheet_of(SpriteId id, int frame = 0) const;
    // Sheet pixels per room unit.
    double pixels_per_unit() const { return pixels_per_unit_; }
    // What frame positions of the sprite table are multiplied by.
    double frame_factor() const { return frame_factor_; }

  private:
    friend class SheetLoading;
    std::vector<TexturePtr> textures_;            // by sheet
    std::vector<bool> opaque_;                    // by sheet
    std::vector<int> sheet_of_;                   // by sprite id, into textures_
    std::vector<std::vector<int>> frame_sheets_;  // by sprite id: each frame's, when they differ
    double pixels_per_unit_ = 1;
    double frame_factor_ = 1;
};

// Sheets load one at a time, so that at most one decoded picture waits beside
// the textures, and only those the current room shows (the index names each
// sheet's rooms; a sheet naming none shows in every room), with those of the
// room announced next: the first frame's sheets at once, the rest decoded on a
// thread of their own while the game runs, each made a texture on the
// renderer's thread and its pixels freed straight after. Once the room is out
// of sight under the cover, what only it shows is let go. The boot room (0)
// needs only the first frame's sheets. A sheet marked when drawn (one of a
// picture's frames a room picks from, or what shows only at moments: a panel,
// a customer's look, a dish) loads when it is first drawn, and is let go once
// nothing has drawn it for a while. The browser
// build has no threads: there poll() decodes the next sheet itself, one a call,
// and it holds every sheet as before (the page fetches them in its own order).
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
    // Loads the sheets the first frame needs, here and now; the rest wait for
    // start_behind(). Errors are one line naming the file.
    std::optional<std::string> load_first(SDL_Renderer* renderer);
    // Starts decoding the rest behind the game (once the first frame is on screen:
    // before it, a decoding thread only takes the processor from the way there).
    void start_behind();
    // The room about to step, the room announced next (-1 for none) and
    // whether the current room is out of sight: lets go of what none of them
    // shows and starts what they need.
    void stepping(int room, int ahead = -1, bool hidden = false);
    // Makes a texture of a sheet that finished decoding, without waiting.
    std::optional<std::string> poll(SDL_Renderer* renderer);
    // Waits for every sheet the current and the coming room need.
    std::optional<std::string> finish(SDL_Renderer* renderer);
    // Waits for the sheets a room needs.
    std::optional<std::string> wait_for(SDL_Renderer* renderer, int room);
    // Steps a sheet marked when drawn stays after it was last drawn: a picture
    // that blinks or is shown again straight after is not read again, and one
    // moment's pictures are gone before the next moment's are in.
    static constexpr std::int64_t kUndrawnSteps = 30;
    // A drawn step's sprites: a sheet they need that is not in loads here and now
    // (one of several frames, or a picture drawn where the index does not list it);
    // a sheet marked when drawn that was not drawn is let go in a room's first
    // step, and once kUndrawnSteps have passed without it.
    std::optional<std::string> load_drawn(SDL_Renderer* renderer,
                                          const std::vector<DrawCommand>& drawn, bool room_starts);
    // Lets every texture go and decodes, one at a time, each sheet not loaded
    // yet, so that a damaged file is named even after a short run.
    std::optional<std::string> check_rest();
    // Nothing the current and the coming room need is still loading.
    bool done() const;
    // Whether a room's sheets are all in.
    bool ready_for(int room) const;
    // Loads every sheet in use at another scale behind the game, for a drawable
    // that grew or shrank, once the sheets at this scale are all in; the sheets
    // in use stay until all the new ones are in, when poll() puts them in their place.
    void rescale(int scale);
    bool rescaling() const { return asked_scale_ != scale_; }
    // Whether the first frame's sheets have their textures.
    bool first_in() const { return ready_for(0); }
    // Counts each time the pictures changed: a sheet in or let go, or a new scale.
    std::size_t arrivals() const { return arrivals_; }
    // The file on its way in or loaded next, at the scale asked for last once
    // this one's are in; empty once every sheet wanted is in.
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
    bool shown_in(std::size_t sheet, int room) const;
    bool needed(std::size_t sheet, int room) const;
    bool kept(std::size_t sheet) const;
    bool in(std::size_t sheet) const { return sheets_.textures_[sheet] != nullptr; }
    std::optional<std::size_t> next_sheet() const;
    void start_next();
    bool held_ = false;  // from load_first() to start_behind(): nothing starts decoding
    bool loading_first_ = false;
    std::vector<SurfacePtr> first_pixels_;  // the first frame's, until start_behind()
    std::optional<std::string> load_now(SDL_Renderer* renderer, std::size_t sheet);
    std::optional<std::string> upload(SDL_Renderer* renderer, std::size_t sheet, Decoded d);
    std::optional<std::string> upload_in_bands(SDL_Renderer* renderer, std::size_t sheet);
#ifdef __EMSCRIPTEN__
    // The page's threads decode; here a sheet goes in a band of rows at a time,
    // for at most `budget_ms` a call (one band at least).
    std::optional<std::string> upload_in_slices(SDL_Renderer* renderer, std::size_t sheet,
                                                double budget_ms);
    std::unique_ptr<PagePictureUpload> sliced_;
    std::size_t sliced_sheet_ = 0;
#endif
    void place(std::size_t sheet, TexturePtr texture);
    void release(std::size_t sheet);
    void keep_picture(std::size_t sheet, SDL_Surface* picture);
    bool start_rescale_if_due();  // whether it started one

    const SpriteTable& sprites_;
    std::filesystem::path dir_;
    int scale_;
    int asked_scale_;  // the scale rescale() asked for last
    bool with_on_request_;
    bool any_first_ = false;
    bool every_room_ = false;  // the rooms ignored: every sheet loads behind the boot screen
    SpriteSheets sheets_;
    std::vector<std::vector<int>> rooms_;  // by sheet; empty for every room
    std::vector<std::size_t> by_size_;     // every sheet, largest first
    std::vector<bool> also_;               // by sheet: loaded too whatever the rooms (a rescale)
    std::vector<bool> checked_;            // by sheet: decoded once, so known sound
    std::vector<std::int64_t> drawn_at_;   // by sheet: the drawn step that last drew it
    std::int64_t drawn_steps_ = 0;
    int room_ = 0;
    int ahead_ = -1;
    bool hidden_ = false;
    std::future<Decoded> decoding_;
    std::size_t decoding_sheet_ = 0;
    std::size_t arrivals_ = 0;
    std::unique_ptr<SheetLoading> rescaled_;  // the sheets at the scale asked for last
    SpriteId kept_id_ = kNoSprite;
    SurfacePtr kept_;
};

// A square picture holding a frame of frame_w x frame_h pixels centred, the rest clear; of the
// frame, `sheet` holds `part`, which lies at (part_x, part_y) in it.
SurfacePtr square_copy(SDL_Surface* sheet, const SDL_Rect& part, int frame_w, int frame_h,
                       int part_x, int part_y);

}  // namespace quenbalo::sdl
