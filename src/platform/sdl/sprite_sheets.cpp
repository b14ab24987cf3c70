#include "platform/sdl/sprite_sheets.hpp"

#include <cmath>
#include <map>
#include <optional>

#include <SDL_image.h>

#include "platform/sdl/sdl_error.hpp"

namespace quenbalo::sdl {
namespace {

std::optional<std::string> check_frames(const SpriteInfo& info, double ppu, int w, int h,
                                        const std::filesystem::path& file) {
    const int fw = static_cast<int>(std::lround(info.width * ppu));
    const int fh = static_cast<int>(std::lround(info.height * ppu));
    for (const auto& [x, y] : info.frames) {
        if (x < 0 || y < 0 || x + fw > w || y + fh > h)
            return "sprite \"" + info.name + "\" has a frame outside its sheet " + file.string() +
                   " (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    }
    return std::nullopt;
}

}  // namespace

Result<SpriteSheets> SpriteSheets::load(SDL_Renderer* renderer, const SpriteTable& sprites,
                                        const std::filesystem::path& dir) {
    using R = Result<SpriteSheets>;
    SpriteSheets out;
    std::map<std::string, int> index;  // sheet path -> texture
    std::vector<std::pair<int, int>> sizes;
    out.sheet_of_.assign(static_cast<std::size_t>(sprites.size()), -1);
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const SpriteInfo& info = sprites.at(id);
        const std::filesystem::path file = dir / info.sheet;
        auto [it, fresh] = index.try_emplace(info.sheet, static_cast<int>(out.textures_.size()));
        if (fresh) {
            // One sheet at a time: its pixels are freed once the texture holds them.
            const SurfacePtr picture(IMG_Load(file.string().c_str()));
            if (!picture)
                return R::failure("cannot load the picture " + file.string() + ": " + sdl_error());
            TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture.get()));
            if (!texture)
                return R::failure("cannot make a texture of " + file.string() + ": " + sdl_error());
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            sizes.emplace_back(picture->w, picture->h);
            out.textures_.push_back(std::move(texture));
        }
        const auto [w, h] = sizes[static_cast<std::size_t>(it->second)];
        if (auto bad = check_frames(info, sprites.pixels_per_unit(), w, h, file))
            return R::failure(*bad);
        out.sheet_of_[static_cast<std::size_t>(id)] = it->second;
    }
    return out;
}

SDL_Texture* SpriteSheets::texture_of(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sheet_of_.size()) return nullptr;
    const int sheet = sheet_of_[static_cast<std::size_t>(id)];
    return sheet < 0 ? nullptr : textures_[static_cast<std::size_t>(sheet)].get();
}

}  // namespace quenbalo::sdl
