#include "platform/sdl/sprite_sheets.hpp"

#include <algorithm>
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

SurfacePtr square_copy(SDL_Surface* sheet, const SDL_Rect& frame) {
    const int side = std::max(frame.w, frame.h);
    if (sheet == nullptr || side <= 0) return nullptr;
    SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    if (!square) return nullptr;
    SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
    SDL_Rect source = frame;
    SDL_Rect target{(side - frame.w) / 2, (side - frame.h) / 2, frame.w, frame.h};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(sheet, &mode);
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);  // copy alpha as it is
    const bool copied = SDL_BlitSurface(sheet, &source, square.get(), &target) == 0;
    SDL_SetSurfaceBlendMode(sheet, mode);
    return copied ? std::move(square) : nullptr;
}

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
        if (fresh) sheets_.push_back({sheet, {}, nullptr, 0, 0, {}});
        sheet_of_.push_back(it->second);
    }
    // SDL works out the CPU's features on first use, without a lock; threads
    // racing there can lose SSE2 for good, and with it every audio format
    // conversion. Settle it here, before any decoder asks.
    SDL_HasSSE2();
#ifdef __EMSCRIPTEN__
    // The page has one thread; the browser already decoded the pictures while
    // they downloaded, so each is only copied out, in finish().
    constexpr auto policy = std::launch::deferred;
#else
    constexpr auto policy = std::launch::async;
#endif
    for (Sheet& sheet : sheets_)
        sheet.decoding = std::async(policy, decode, dir_ / sheet.path);
}

void SheetLoading::upload(SDL_Renderer* renderer, Sheet& sheet) {
    const Decoded d = sheet.decoding.get();
    if (!d.picture) {
        sheet.error = d.error;
        return;
    }
    if (kept_id_ != kNoSprite && !kept_ && sprites_.at(kept_id_).sheet == sheet.path &&
        !sprites_.at(kept_id_).frames.empty()) {
        const SpriteInfo& info = sprites_.at(kept_id_);
        const double ppu = sprites_.pixels_per_unit();
        const SDL_Rect frame{info.frames[0].first, info.frames[0].second,
                             static_cast<int>(std::lround(info.width * ppu)),
                             static_cast<int>(std::lround(info.height * ppu))};
        if (frame.x + frame.w <= d.picture->w && frame.y + frame.h <= d.picture->h)
            kept_ = square_copy(d.picture.get(), frame);
    }
    sheet.texture.reset(SDL_CreateTextureFromSurface(renderer, d.picture.get()));
    if (!sheet.texture) {
        sheet.error =
            "cannot make a texture of " + (dir_ / sheet.path).string() + ": " + sdl_error();
        return;
    }
    SDL_SetTextureBlendMode(sheet.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet.texture.get(), SDL_ScaleModeLinear);
    sheet.w = d.picture->w;
    sheet.h = d.picture->h;
}

void SheetLoading::upload_ready(SDL_Renderer* renderer) {
    for (Sheet& sheet : sheets_) {
        if (sheet.decoding.valid() &&
            sheet.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            upload(renderer, sheet);
    }
}

// Every frame of the sprites on one made sheet lies inside it.
std::optional<std::string> SheetLoading::check(std::size_t index) const {
    const Sheet& sheet = sheets_[index];
    for (SpriteId id = 0; id < sprites_.size(); ++id) {
        if (static_cast<std::size_t>(sheet_of_[static_cast<std::size_t>(id)]) != index) continue;
        if (auto bad = check_frames(sprites_.at(id), sprites_.pixels_per_unit(), sheet.w, sheet.h,
                                    dir_ / sheet.path))
            return bad;
    }
    return std::nullopt;
}

Result<SpriteSheets> SheetLoading::finish(SDL_Renderer* renderer) {
    using R = Result<SpriteSheets>;
    for (Sheet& sheet : sheets_) {
        if (sheet.decoding.valid()) upload(renderer, sheet);
        if (!sheet.error.empty()) return R::failure(sheet.error);
    }
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (auto bad = check(i)) return R::failure(*bad);
    SpriteSheets out;
    for (Sheet& sheet : sheets_)
        out.textures_.push_back(std::move(sheet.texture));
    out.sheet_of_ = sheet_of_;
    return out;
}

SpriteSheets SheetLoading::no_sheets_yet() const {
    SpriteSheets out;
    out.textures_.resize(sheets_.size());
    out.sheet_of_ = sheet_of_;
    return out;
}

std::filesystem::path SheetLoading::next_file() const {
    for (const Sheet& sheet : sheets_)
        if (sheet.decoding.valid()) return dir_ / sheet.path;
    return {};
}

SheetLoading::Next SheetLoading::upload_next(SDL_Renderer* renderer, SpriteSheets& into) {
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        Sheet& sheet = sheets_[i];
        if (!sheet.decoding.valid()) continue;
        upload(renderer, sheet);
        if (!sheet.error.empty()) return {false, sheet.error};
        if (auto bad = check(i)) return {false, bad};
        into.textures_[i] = std::move(sheet.texture);
        const bool more =
            std::any_of(sheets_.begin() + static_cast<std::ptrdiff_t>(i) + 1, sheets_.end(),
                        [](const Sheet& s) { return s.decoding.valid(); });
        return {more, std::nullopt};
    }
    return {false, std::nullopt};
}

}  // namespace quenbalo::sdl
