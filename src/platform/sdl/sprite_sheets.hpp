#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/result.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The textures of every sheet the sprite table names, each read once.
class SpriteSheets {
  public:
    // The texture holding a sprite's frames; null for an unknown id.
    SDL_Texture* texture_of(SpriteId id) const;

  private:
    friend class SheetLoading;
    std::vector<TexturePtr> textures_;
    std::vector<int> sheet_of_;  // by sprite id, into textures_
};

// Decoding the sheets is most of the start-up and each is independent, so
// they decode side by side on their own threads from the moment this is made.
// Textures are made on the renderer's thread, by upload_ready() as sheets come
// in and finish() for the rest; each sheet's pixels go once its texture holds them.
class SheetLoading {
  public:
    SheetLoading(const SpriteTable& sprites, const std::filesystem::path& dir);
    // Asks for a square copy of a sprite's first frame (a window icon), cut
    // from its sheet before the sheet's pixels go; call before any upload.
    void keep_picture_of(SpriteId id) { kept_id_ = id; }
    // That copy once its sheet is in; null if it was not asked for or failed.
    SurfacePtr take_kept_picture() { return std::move(kept_); }
    // Makes textures of the sheets decoded so far, without waiting.
    void upload_ready(SDL_Renderer* renderer);
    // Waits for the rest and checks that every frame lies inside its sheet.
    // The error is one line naming the file.
    Result<SpriteSheets> finish(SDL_Renderer* renderer);

    // For drawing before every sheet is in (the browser build): start from
    // no_sheets_yet() and make one sheet at a time into it with upload_next(),
    // in the order the sprite table first names them. Sprites of a sheet not
    // made yet draw nothing.
    SpriteSheets no_sheets_yet() const;
    struct Next {
        bool more = false;                 // sheets are left to make
        std::optional<std::string> error;  // one line naming the file; ends the loading
    };
    Next upload_next(SDL_Renderer* renderer, SpriteSheets& into);
    // The file upload_next() reads next; empty once every sheet is made.
    std::filesystem::path next_file() const;

  private:
    struct Decoded {
        SurfacePtr picture;
        std::string error;
    };
    struct Sheet {
        std::string path;  // relative to the asset folder
        std::future<Decoded> decoding;
        TexturePtr texture;
        int w = 0, h = 0;
        std::string error;
    };
    static Decoded decode(const std::filesystem::path& file);
    void upload(SDL_Renderer* renderer, Sheet& sheet);
    std::optional<std::string> check(std::size_t sheet) const;

    const SpriteTable& sprites_;
    std::filesystem::path dir_;
    std::vector<Sheet> sheets_;
    std::vector<int> sheet_of_;
    SpriteId kept_id_ = kNoSprite;
    SurfacePtr kept_;
};

// A square picture holding `frame` (a rectangle of `sheet`) centred, the rest clear.
SurfacePtr square_copy(SDL_Surface* sheet, const SDL_Rect& frame);

}  // namespace quenbalo::sdl
