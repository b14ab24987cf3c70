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

SDL_Texture* SpriteSheets::texture_of(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sheet_of_.size()) return nullptr;
    const int sheet = sheet_of_[static_cast<std::size_t>(id)];
    return sheet < 0 ? nullptr : textures_[static_cast<std::size_t>(sheet)].get();
}

SheetLoading::Decoded SheetLoading::decode(const std::filesystem::path& file) {
    Decoded d{SurfacePtr(IMG_Load(file.string().c_str())), {}};
    // SDL keeps its last error per thread: read it here. It frees a thread's
    // share of that only for threads it made itself, so let it go now.
    if (!d.picture) d.error = "cannot load the picture " + file.string() + ": " + sdl_error();
    SDL_TLSCleanup();
    return d;
}

SheetLoading::SheetLoading(const SpriteTable& sprites, const std::filesystem::path& dir)
    : sprites_(sprites), dir_(dir) {
    std::map<std::string, int> index;
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const std::string& sheet = sprites.at(id).sheet;
        const auto [it, fresh] = index.try_emplace(sheet, static_cast<int>(sheets_.size()));
        if (fresh) sheets_.push_back(sheet);
        sheet_of_.push_back(it->second);
    }
    // SDL works out the CPU's features on first use, without a lock; threads
    // racing there can lose SSE2 for good, and with it every audio format
    // conversion. Settle it here, before any decoder asks.
    SDL_HasSSE2();
    for (const std::string& sheet : sheets_)
        decoding_.push_back(std::async(std::launch::async, decode, dir_ / sheet));
}

Result<SpriteSheets> SheetLoading::finish(SDL_Renderer* renderer) {
    using R = Result<SpriteSheets>;
    SpriteSheets out;
    std::vector<std::pair<int, int>> sizes;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        const std::filesystem::path file = dir_ / sheets_[i];
        const Decoded d = decoding_[i].get();
        if (!d.picture) return R::failure(d.error);
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer, d.picture.get()));
        if (!texture)
            return R::failure("cannot make a texture of " + file.string() + ": " + sdl_error());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        sizes.emplace_back(d.picture->w, d.picture->h);
        out.textures_.push_back(std::move(texture));
    }
    for (SpriteId id = 0; id < sprites_.size(); ++id) {
        const auto sheet = static_cast<std::size_t>(sheet_of_[static_cast<std::size_t>(id)]);
        const auto [w, h] = sizes[sheet];
        if (auto bad = check_frames(sprites_.at(id), sprites_.pixels_per_unit(), w, h,
                                    dir_ / sheets_[sheet]))
            return R::failure(*bad);
    }
    out.sheet_of_ = sheet_of_;
    return out;
}

}  // namespace quenbalo::sdl
