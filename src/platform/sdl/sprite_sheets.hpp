#pragma once

#include <filesystem>
#include <vector>

#include <SDL.h>

#include "platform/result.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The textures of every sheet the sprite table names, each read once.
class SpriteSheets {
  public:
    // Reads every sheet and checks that each frame lies inside its sheet. The
    // error is one line naming the file.
    static Result<SpriteSheets> load(SDL_Renderer* renderer, const SpriteTable& sprites,
                                     const std::filesystem::path& dir);

    // The texture holding a sprite's frames; null for an unknown id.
    SDL_Texture* texture_of(SpriteId id) const;

  private:
    std::vector<TexturePtr> textures_;
    std::vector<int> sheet_of_;  // by sprite id, into textures_
};

}  // namespace quenbalo::sdl
