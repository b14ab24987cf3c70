#include "platform/sdl/sprite_sheets.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include <SDL_image.h>

#include "platform/sdl/sdl_error.hpp"

namespace quenbalo::sdl {
namespace {

std::optional<std::string> check_frames(const SpriteInfo& info, const SpriteSheets& sheets, int w,
                                        int h, const std::filesystem::path& file) {
    const double ppu = sheets.pixels_per_unit();
    const int fw = static_cast<int>(std::lround(info.width * ppu));
    const int fh = static_cast<int>(std::lround(info.height * ppu));
    for (const auto& [fx, fy] : info.frames) {
        const auto x = std::lround(fx * sheets.frame_factor());
        const auto y = std::lround(fy * sheets.frame_factor());
        if (x < 0 || y < 0 || x + fw > w || y + fh > h)
            return "sprite \"" + info.name + "\" has a frame outside its sheet " + file.string() +
                   " (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    }
    return std::nullopt;
}

bool takes_format(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return true;
    return false;
}

// A texture of the picture in its own pixel format where the renderer takes
// it, so that no converted copy of a whole sheet is made on the way.
TexturePtr texture_of(SDL_Renderer* renderer, SDL_Surface* picture) {
    const Uint32 format = picture->format->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format) || !takes_format(renderer, format))
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, picture));
    TexturePtr texture(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, picture->w, picture->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, picture->pixels, picture->pitch) != 0)
        texture.reset();
    return texture;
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

int choose_art_scale(const std::vector<int>& scales, double drawable_ppu) {
    if (scales.empty()) return 1;
    int chosen = scales.front();
    for (const int s : scales)
        if (drawable_ppu >= 0.75 * s) chosen = s;
    return chosen;
}

SDL_Texture* SpriteSheets::texture_of(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sheet_of_.size()) return nullptr;
    const int sheet = sheet_of_[static_cast<std::size_t>(id)];
    return sheet < 0 ? nullptr : textures_[static_cast<std::size_t>(sheet)].get();
}

bool SpriteSheets::opaque(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sheet_of_.size()) return false;
    const int sheet = sheet_of_[static_cast<std::size_t>(id)];
    return sheet >= 0 && opaque_[static_cast<std::size_t>(sheet)];
}

SheetLoading::Decoded SheetLoading::decode(const std::filesystem::path& file) {
    Decoded d{SurfacePtr(IMG_Load(file.string().c_str())), {}};
    // An opaque sheet comes without alpha, which a renderer takes only as a
    // converted copy: convert it here, off the thread that draws.
    if (d.picture && !SDL_ISPIXELFORMAT_ALPHA(d.picture->format->format))
        d.picture.reset(SDL_ConvertSurfaceFormat(d.picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // SDL keeps its last error per thread: read it here. It frees a thread's
    // share of that only for threads it made itself, so let it go now.
    if (!d.picture) d.error = "cannot load the picture " + file.string() + ": " + sdl_error();
    SDL_TLSCleanup();
    return d;
}

SheetLoading::SheetLoading(const SpriteTable& sprites, const std::filesystem::path& dir, int scale,
                           bool with_on_request)
    : sprites_(sprites),
      dir_(dir),
      scale_(scale),
      asked_scale_(scale),
      with_on_request_(with_on_request) {
    const auto& list = sprites.sheets();
    std::map<std::string, int> index;
    for (std::size_t i = 0; i < list.size(); ++i)
        index.emplace(list[i].file, static_cast<int>(i));
    sheets_.textures_.resize(list.size());
    for (const SheetInfo& sheet : list)
        sheets_.opaque_.push_back(sheet.opaque);
    for (SpriteId id = 0; id < sprites.size(); ++id)
        sheets_.sheet_of_.push_back(index.at(sprites.at(id).sheet));
    // One size only: the sheets are at the table's own pixels per unit.
    sheets_.pixels_per_unit_ = sprites.scales().empty() ? sprites.pixels_per_unit() : scale;
    sheets_.frame_factor_ = sheets_.pixels_per_unit_ / sprites.pixels_per_unit();

    // Without a sheet marked first, every sheet is needed at once.
    const bool any_first =
        std::any_of(list.begin(), list.end(), [](const SheetInfo& s) { return s.first; });
    const auto wanted = [&](std::size_t i) { return with_on_request || !list[i].on_request; };
    for (std::size_t i = 0; i < list.size(); ++i)
        if ((list[i].first || !any_first) && wanted(i)) order_.push_back(i);
    first_count_ = order_.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (any_first && !list[i].first && wanted(i)) order_.push_back(i);
    // Largest first: while a sheet's decoded pixels wait beside the textures
    // made so far, the biggest waits beside the fewest.
    const auto area = [&](std::size_t i) { return list[i].width * list[i].height; };
    std::stable_sort(order_.begin() + static_cast<std::ptrdiff_t>(first_count_), order_.end(),
                     [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
    // SDL works out the CPU's features on first use, without a lock; threads
    // racing there can lose SSE2 for good, and with it every audio format
    // conversion. Settle it here, before any decoder asks.
    SDL_HasSSE2();
}

SheetLoading::~SheetLoading() {
    if (decoding_.valid()) decoding_.wait();  // the thread reads dir_
}

std::filesystem::path SheetLoading::file_of(std::size_t sheet) const {
    return dir_ / sprites_.file_at_scale(sprites_.sheets()[sheet].file, scale_);
}

std::filesystem::path SheetLoading::next_file() const {
    if (next_ < order_.size()) return file_of(order_[next_]);
    return rescaled_ ? rescaled_->next_file() : std::filesystem::path{};
}

void SheetLoading::start_next() {
#ifndef __EMSCRIPTEN__
    if (decoding_.valid() || next_ >= order_.size()) return;
    decoding_sheet_ = order_[next_++];
    decoding_ = std::async(std::launch::async, decode, file_of(decoding_sheet_));
#endif
}

void SheetLoading::keep_picture(std::size_t sheet, SDL_Surface* picture) {
    if (kept_id_ == kNoSprite || kept_) return;
    const SpriteInfo& info = sprites_.at(kept_id_);
    if (static_cast<std::size_t>(sheets_.sheet_of_[static_cast<std::size_t>(kept_id_)]) != sheet ||
        info.frames.empty())
        return;
    const double ppu = sheets_.pixels_per_unit();
    const SDL_Rect frame{
        static_cast<int>(std::lround(info.frames[0].first * sheets_.frame_factor())),
        static_cast<int>(std::lround(info.frames[0].second * sheets_.frame_factor())),
        static_cast<int>(std::lround(info.width * ppu)),
        static_cast<int>(std::lround(info.height * ppu))};
    if (frame.x + frame.w <= picture->w && frame.y + frame.h <= picture->h)
        kept_ = square_copy(picture, frame);
}

std::optional<std::string> SheetLoading::upload(SDL_Renderer* renderer, std::size_t sheet,
                                                Decoded d) {
    if (!d.picture) return d.error;
    const std::filesystem::path file = file_of(sheet);
    TexturePtr texture = texture_of(renderer, d.picture.get());
    if (!texture) return "cannot make a texture of " + file.string() + ": " + sdl_error();
    const int w = d.picture->w, h = d.picture->h;
    keep_picture(sheet, d.picture.get());
    d.picture.reset();  // the texture holds the pixels now
    for (SpriteId id = 0; id < sprites_.size(); ++id) {
        if (static_cast<std::size_t>(sheets_.sheet_of_[static_cast<std::size_t>(id)]) != sheet)
            continue;
        if (auto bad = check_frames(sprites_.at(id), sheets_, w, h, file)) return bad;
    }
    const bool opaque = sheets_.opaque_[sheet];
    SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    sheets_.textures_[sheet] = std::move(texture);
    ++loaded_;
    ++arrivals_;
    return std::nullopt;
}

void SheetLoading::start_first() {
    if (next_ < first_count_) start_next();
}

std::optional<std::string> SheetLoading::load_first(SDL_Renderer* renderer) {
    if (decoding_.valid() && loaded_ < first_count_)  // start_first() began it
        if (auto error = upload(renderer, decoding_sheet_, decoding_.get())) return error;
    while (next_ < first_count_) {
        const std::size_t sheet = order_[next_++];
        if (auto error = upload(renderer, sheet, decode(file_of(sheet)))) return error;
    }
    start_next();
    return std::nullopt;
}

void SheetLoading::release_first() {
    if (!first_in()) return;
    for (std::size_t i = 0; i < first_count_; ++i)
        sheets_.textures_[order_[i]].reset();
    first_released_ = true;
}

std::optional<std::string> SheetLoading::restore_first(SDL_Renderer* renderer) {
    if (!first_released_) return std::nullopt;
    for (std::size_t i = 0; i < first_count_; ++i)
        if (auto error = upload(renderer, order_[i], decode(file_of(order_[i])))) return error;
    first_released_ = false;
    return std::nullopt;
}

void SheetLoading::rescale(int scale) {
    if (sprites_.scales().empty()) return;
    asked_scale_ = scale;
    start_rescale_if_due();
}

void SheetLoading::start_rescale_if_due() {
    if (!done()) return;  // two loadings at two scales would cross
    if (asked_scale_ == scale_) {
        rescaled_.reset();  // back where it was before the new ones came in
        return;
    }
    if (rescaled_ && rescaled_->scale_ == asked_scale_) return;
    rescaled_ = std::make_unique<SheetLoading>(sprites_, dir_, asked_scale_, with_on_request_);
    rescaled_->first_count_ = 0;  // nothing waits for these
    rescaled_->start_next();
}

std::optional<std::string> SheetLoading::poll(SDL_Renderer* renderer) {
    start_rescale_if_due();
    if (rescaled_) {
        if (auto error = rescaled_->poll(renderer)) return error;
        if (rescaled_->done()) {
            sheets_ = std::move(rescaled_->sheets_);
            scale_ = rescaled_->scale_;
            first_released_ = false;  // the new set has every sheet
            rescaled_.reset();        // with it the old textures
            ++arrivals_;
        }
    }
    if (done()) return std::nullopt;
#ifdef __EMSCRIPTEN__
    // No thread to wait for: the next sheet, here and now.
    if (next_ >= order_.size()) return std::nullopt;
    const std::size_t sheet = order_[next_++];
    return upload(renderer, sheet, decode(file_of(sheet)));
#else
    if (!decoding_.valid() ||
        decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    if (auto error = upload(renderer, decoding_sheet_, decoding_.get())) return error;
    start_next();
    return std::nullopt;
#endif
}

std::optional<std::string> SheetLoading::finish(SDL_Renderer* renderer) {
    if (auto error = load_first(renderer)) return error;
#ifdef __EMSCRIPTEN__
    while (!done())
        if (auto error = poll(renderer)) return error;
#endif
    while (decoding_.valid()) {
        if (auto error = upload(renderer, decoding_sheet_, decoding_.get())) return error;
        start_next();
    }
    return std::nullopt;
}

}  // namespace quenbalo::sdl
