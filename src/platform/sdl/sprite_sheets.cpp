#include "platform/sdl/sprite_sheets.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "platform/sdl/png_bands.hpp"
#include "platform/sdl/png_files.hpp"
#include "platform/sdl/sdl_error.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/browser_page.hpp"
#endif

namespace quenbalo::sdl {
namespace {

#ifdef __EMSCRIPTEN__
// The page's time a frame for putting a sheet into its texture, beside the step and the draw.
constexpr double kSliceMs = 4.0;
#endif

// Whether the frames of a sprite that are on a sheet of w x h pixels lie inside it.
std::optional<std::string> check_frames(SpriteId id, const SpriteInfo& info,
                                        const SpriteSheets& sheets, std::size_t sheet, int w, int h,
                                        const std::filesystem::path& file) {
    const double ppu = sheets.pixels_per_unit();
    for (std::size_t f = 0; f < info.frames.size(); ++f) {
        if (sheets.sheet_of(id, static_cast<int>(f)) != static_cast<int>(sheet)) continue;
        const FrameCut cut = info.cut_of(f);
        const int fw = static_cast<int>(std::lround(cut.width * ppu));
        const int fh = static_cast<int>(std::lround(cut.height * ppu));
        const auto x = std::lround(info.frames[f].first * sheets.frame_factor());
        const auto y = std::lround(info.frames[f].second * sheets.frame_factor());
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

SurfacePtr square_copy(SDL_Surface* sheet, const SDL_Rect& part, int frame_w, int frame_h,
                       int part_x, int part_y) {
    const int side = std::max(frame_w, frame_h);
    if (sheet == nullptr || side <= 0) return nullptr;
    SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    if (!square) return nullptr;
    SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
    SDL_Rect source = part;
    SDL_Rect target{(side - frame_w) / 2 + part_x, (side - frame_h) / 2 + part_y, part.w, part.h};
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

int SpriteSheets::sheet_of(SpriteId id, int frame) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sheet_of_.size()) return -1;
    const auto& frames = frame_sheets_[static_cast<std::size_t>(id)];
    if (frames.empty()) return sheet_of_[static_cast<std::size_t>(id)];
    const int n = static_cast<int>(frames.size());
    return frames[static_cast<std::size_t>(((frame % n) + n) % n)];
}

SDL_Texture* SpriteSheets::texture_of(SpriteId id, int frame) const {
    const int sheet = sheet_of(id, frame);
    return sheet < 0 ? nullptr : textures_[static_cast<std::size_t>(sheet)].get();
}

bool SpriteSheets::opaque(SpriteId id) const {
    const int sheet = sheet_of(id);
    return sheet >= 0 && opaque_[static_cast<std::size_t>(sheet)];
}

SheetLoading::Decoded SheetLoading::decode(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    Decoded d{SurfacePtr(IMG_Load(file.string().c_str())), {}};
    // An opaque sheet comes without alpha, which a renderer takes only as a
    // converted copy: convert it here, off the thread that draws, into the
    // byte order the other sheets decode to, which a GL driver stores as it
    // is (the boot picture goes in several times faster than in ARGB).
    if (d.picture && !SDL_ISPIXELFORMAT_ALPHA(d.picture->format->format))
        d.picture.reset(SDL_ConvertSurfaceFormat(d.picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // SDL keeps its last error per thread: read it here.
    if (!d.picture) d.error = "cannot load the picture " + file.string() + ": " + sdl_error();
#else
    // Every sheet comes as RGBA, opaque ones too: the byte order a GL driver
    // stores as it is (the boot picture goes in several times faster than in ARGB).
    Decoded d;
    d.picture = read_png(file, d.error);
#endif
    // SDL frees a thread's share of its state only for threads it made itself:
    // let it go now.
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
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const SpriteInfo& info = sprites.at(id);
        sheets_.sheet_of_.push_back(index.at(info.sheet));
        std::vector<int> frames;
        for (const std::string& file : info.frame_sheets)
            frames.push_back(index.at(file));
        sheets_.frame_sheets_.push_back(std::move(frames));
    }
    // One size only: the sheets are at the table's own pixels per unit.
    sheets_.pixels_per_unit_ = sprites.scales().empty() ? sprites.pixels_per_unit() : scale;
    sheets_.frame_factor_ = sheets_.pixels_per_unit_ / sprites.pixels_per_unit();

#ifdef __EMSCRIPTEN__
    // The page fetches its files in an order of its own: it holds every sheet, as it always has.
    every_room_ = true;
#endif
    any_first_ = std::any_of(list.begin(), list.end(), [](const SheetInfo& s) { return s.first; });
    for (const SheetInfo& sheet : list)
        // The first frame's sheets hold the boot screen alone, unless they say otherwise.
        rooms_.push_back(sheet.first && sheet.rooms.empty() ? std::vector<int>{0} : sheet.rooms);
    also_.assign(list.size(), false);
    checked_.assign(list.size(), false);
    drawn_at_.assign(list.size(), 0);
    // Largest first: while a sheet's decoded pixels wait beside the textures
    // made so far, the biggest waits beside the fewest.
    for (std::size_t i = 0; i < list.size(); ++i)
        by_size_.push_back(i);
    const auto area = [&](std::size_t i) { return list[i].width * list[i].height; };
    std::stable_sort(by_size_.begin(), by_size_.end(),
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

bool SheetLoading::shown_in(std::size_t sheet, int room) const {
    const SheetInfo& info = sprites_.sheets()[sheet];
    if (info.on_request && !with_on_request_) return false;
    // The boot room waits for nothing but the first frame's sheets.
    if (room == 0 && any_first_ && !info.first) return false;
    if (every_room_ && room != 0 && !info.first) return true;
    const auto& rooms = rooms_[sheet];
    return rooms.empty() || std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

bool SheetLoading::needed(std::size_t sheet, int room) const {
    return room >= 0 && (every_room_ || !sprites_.sheets()[sheet].when_drawn) &&
           shown_in(sheet, room);
}

bool SheetLoading::kept(std::size_t sheet) const {
    if (also_[sheet]) return true;
    const bool when_drawn = sprites_.sheets()[sheet].when_drawn;
    const auto shows = [&](int room) {
        return room >= 0 && (when_drawn ? shown_in(sheet, room) : needed(sheet, room));
    };
    return (!hidden_ && shows(room_)) || shows(ahead_);
}

std::optional<std::size_t> SheetLoading::next_sheet() const {
    // What the current room waits for first, then what the coming one will.
    for (const int room : {hidden_ ? -1 : room_, every_room_ ? 1 : ahead_})
        for (const std::size_t i : by_size_)
            if ((needed(i, room) || also_[i]) && !in(i) &&
                !(decoding_.valid() && decoding_sheet_ == i))
                return i;
    return std::nullopt;
}

bool SheetLoading::done() const {
    return !decoding_.valid() && !next_sheet();
}

bool SheetLoading::ready_for(int room) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (needed(i, room) && !in(i)) return false;
    return true;
}

std::filesystem::path SheetLoading::next_file() const {
    if (decoding_.valid()) return file_of(decoding_sheet_);
    if (const auto next = next_sheet()) return file_of(*next);
    return rescaled_ ? rescaled_->next_file() : std::filesystem::path{};
}

void SheetLoading::start_next() {
#ifndef __EMSCRIPTEN__
    if (decoding_.valid() || held_) return;
    const auto next = next_sheet();
    if (!next) return;
    decoding_sheet_ = *next;
    decoding_ = std::async(std::launch::async, decode, file_of(decoding_sheet_));
#endif
}

void SheetLoading::keep_picture(std::size_t sheet, SDL_Surface* picture) {
    if (kept_id_ == kNoSprite || kept_) return;
    const SpriteInfo& info = sprites_.at(kept_id_);
    if (static_cast<std::size_t>(sheets_.sheet_of(kept_id_)) != sheet || info.frames.empty())
        return;
    const double ppu = sheets_.pixels_per_unit();
    const auto pixels = [ppu](double units) { return static_cast<int>(std::lround(units * ppu)); };
    const FrameCut cut = info.cut_of(0);
    const SDL_Rect part{
        static_cast<int>(std::lround(info.frames[0].first * sheets_.frame_factor())),
        static_cast<int>(std::lround(info.frames[0].second * sheets_.frame_factor())),
        pixels(cut.width), pixels(cut.height)};
    if (part.x + part.w <= picture->w && part.y + part.h <= picture->h)
        kept_ = square_copy(picture, part, pixels(info.width), pixels(info.height), pixels(cut.x),
                            pixels(cut.y));
}

std::optional<std::string> SheetLoading::upload(SDL_Renderer* renderer, std::size_t sheet,
                                                Decoded d) {
    if (!d.picture) return d.error;
    const std::filesystem::path file = file_of(sheet);
    const int w = d.picture->w, h = d.picture->h;
    for (SpriteId id = 0; id < sprites_.size(); ++id)
        if (auto bad = check_frames(id, sprites_.at(id), sheets_, sheet, w, h, file)) return bad;
    checked_[sheet] = true;
    keep_picture(sheet, d.picture.get());
    if (renderer == nullptr || in(sheet)) return std::nullopt;  // only checked
    TexturePtr texture = texture_of(renderer, d.picture.get());
    if (!texture) return "cannot make a texture of " + file.string() + ": " + sdl_error();
    // The texture holds the pixels now. Giving megabytes back takes a moment
    // the first frame need not wait for: its sheets' go once it is shown.
    if (loading_first_)
        first_pixels_.push_back(std::move(d.picture));
    else
        d.picture.reset();
    place(sheet, std::move(texture));
    return std::nullopt;
}

void SheetLoading::place(std::size_t sheet, TexturePtr texture) {
    const bool opaque = sheets_.opaque_[sheet];
    SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    sheets_.textures_[sheet] = std::move(texture);
    ++arrivals_;
}

std::optional<std::string> SheetLoading::upload_in_bands(SDL_Renderer* renderer,
                                                         std::size_t sheet) {
    const std::filesystem::path file = file_of(sheet);
    std::string error;
    const auto png = PngBands::open(file, error);
    if (!png) return error;
    const int w = png->width(), h = png->height();
    for (SpriteId id = 0; id < sprites_.size(); ++id)
        if (auto bad = check_frames(id, sprites_.at(id), sheets_, sheet, w, h, file)) return bad;
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) return "cannot make a texture of " + file.string() + ": " + sdl_error();
    constexpr int kBand = 32;  // rows: a few hundred kilobytes at most
    std::vector<std::uint8_t> band(static_cast<std::size_t>(w) * 4 * kBand);
    for (int y = 0; y < h; y += kBand) {
        const int rows = std::min(kBand, h - y);
        if (auto damaged = png->read(rows, band.data())) return damaged;
        const SDL_Rect part{0, y, w, rows};
        if (SDL_UpdateTexture(texture.get(), &part, band.data(), w * 4) != 0)
            return "cannot make a texture of " + file.string() + ": " + sdl_error();
    }
    checked_[sheet] = true;
    place(sheet, std::move(texture));
    return std::nullopt;
}

#ifdef __EMSCRIPTEN__
std::optional<std::string> SheetLoading::upload_in_slices(SDL_Renderer* renderer, std::size_t sheet,
                                                          double budget_ms) {
    if (sliced_ && sliced_sheet_ != sheet) sliced_.reset();  // the rooms want another first
    const std::filesystem::path file = file_of(sheet);
    const bool icon_here =
        kept_id_ != kNoSprite && !kept_ && sheets_.sheet_of(kept_id_) == static_cast<int>(sheet);
    std::string error;
    if (!sliced_ && !icon_here) {
        sliced_ = PagePictureUpload::start(renderer, file, error);
        if (!error.empty()) return error;
        sliced_sheet_ = sheet;
        for (SpriteId id = 0; sliced_ && id < sprites_.size(); ++id)
            if (auto bad = check_frames(id, sprites_.at(id), sheets_, sheet, sliced_->width(),
                                        sliced_->height(), file)) {
                sliced_.reset();
                return bad;
            }
    }
    if (!sliced_) return upload(renderer, sheet, decode(file));  // decoded on this thread
    if (!sliced_->copy(budget_ms, error)) {
        if (!error.empty()) sliced_.reset();
        return error.empty() ? std::nullopt : std::optional<std::string>(error);
    }
    checked_[sheet] = true;
    place(sheet, sliced_->take());
    sliced_.reset();
    return std::nullopt;
}
#endif

void SheetLoading::release(std::size_t sheet) {
#ifdef __EMSCRIPTEN__
    if (sliced_ && sliced_sheet_ == sheet) sliced_.reset();
#endif
    if (!in(sheet)) return;
    sheets_.textures_[sheet].reset();
    ++arrivals_;
}

std::optional<std::string> SheetLoading::load_now(SDL_Renderer* renderer, std::size_t sheet) {
    if (in(sheet)) return std::nullopt;
    if (decoding_.valid() && decoding_sheet_ == sheet)
        return upload(renderer, sheet, decoding_.get());
#ifdef __EMSCRIPTEN__
    return upload_in_slices(renderer, sheet, std::numeric_limits<double>::infinity());
#elif defined(QUENBALO_PNG_BANDS)
    // Loaded while the game waits, mostly beside everything else the room holds:
    // straight into its texture, so that the whole picture is never held twice.
    const bool icon_here =
        kept_id_ != kNoSprite && !kept_ && sheets_.sheet_of(kept_id_) == static_cast<int>(sheet);
    if (!icon_here && takes_format(renderer, SDL_PIXELFORMAT_RGBA32))
        return upload_in_bands(renderer, sheet);
#endif
#ifndef __EMSCRIPTEN__
    return upload(renderer, sheet, decode(file_of(sheet)));
#endif
}

void SheetLoading::start_first() {
    if (!decoding_.valid()) start_next();
}

std::optional<std::string> SheetLoading::load_first(SDL_Renderer* renderer) {
    loading_first_ = true;
    for (const std::size_t i : by_size_)
        if (needed(i, 0))
            if (auto error = load_now(renderer, i)) {
                loading_first_ = false;
                return error;
            }
    loading_first_ = false;
    held_ = true;
    return std::nullopt;
}

void SheetLoading::start_behind() {
    first_pixels_.clear();
    if (!held_) return;
    held_ = false;
    start_next();
}

void SheetLoading::stepping(int room, int ahead, bool hidden) {
    if (room == room_ && ahead == ahead_ && hidden == hidden_) return;
    room_ = room;
    ahead_ = ahead;
    hidden_ = hidden;
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (!kept(i)) release(i);
    if (rescaled_) rescaled_.reset();  // it loads what the new rooms need once these are in
    start_next();
}

std::optional<std::string> SheetLoading::load_drawn(SDL_Renderer* renderer,
                                                    const std::vector<DrawCommand>& drawn,
                                                    bool room_starts) {
    if (hidden_) return std::nullopt;  // under the cover; what is drawn does not show
    std::vector<bool> wanted(rooms_.size(), false);
    for (const DrawCommand& command : drawn) {
        const auto* d = std::get_if<SpriteDraw>(&command);
        const int sheet = d ? sheets_.sheet_of(d->sprite, d->frame) : -1;
        if (sheet >= 0 &&
            (with_on_request_ || !sprites_.sheets()[static_cast<std::size_t>(sheet)].on_request))
            wanted[static_cast<std::size_t>(sheet)] = true;
    }
    ++drawn_steps_;
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (wanted[i]) drawn_at_[i] = drawn_steps_;
    // The page holds every sheet: one let go here could only come back through a
    // fetch the page makes in its own order, never through load_now().
    if (!every_room_) {
        for (std::size_t i = 0; i < rooms_.size(); ++i)
            if (sprites_.sheets()[i].when_drawn && !wanted[i] && !also_[i] &&
                (room_starts || drawn_steps_ - drawn_at_[i] > kUndrawnSteps))
                release(i);
    }
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        if (!wanted[i] || in(i)) continue;
#ifdef __EMSCRIPTEN__
        // A sheet the page is still fetching (the not-saving tag's, over the
        // boot room) shows once it is in, not read before it is there.
        if (page_file(file_of(i)) == PageFile::OnTheWay) continue;
#endif
        if (auto error = load_now(renderer, i)) return error;
    }
    start_next();
    return std::nullopt;
}

std::optional<std::string> SheetLoading::check_rest() {
    if (decoding_.valid()) decoding_.wait();
    decoding_ = {};
    rescaled_.reset();
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        release(i);
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        const SheetInfo& info = sprites_.sheets()[i];
        if (checked_[i] || (info.on_request && !with_on_request_)) continue;
        if (auto error = upload(nullptr, i, decode(file_of(i)))) return error;
    }
    return std::nullopt;
}

void SheetLoading::rescale(int scale) {
    if (sprites_.scales().empty()) return;
    asked_scale_ = scale;
    start_rescale_if_due();
}

bool SheetLoading::start_rescale_if_due() {
    if (!done()) return false;  // two loadings at two scales would cross
    if (asked_scale_ == scale_) {
        rescaled_.reset();  // back where it was before the new ones came in
        return false;
    }
    if (rescaled_ && rescaled_->scale_ == asked_scale_) return false;
    rescaled_ = std::make_unique<SheetLoading>(sprites_, dir_, asked_scale_, with_on_request_);
    // Exactly what is held now, nothing the game waits for.
    rescaled_->room_ = -1;
    rescaled_->checked_ = checked_;
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        rescaled_->also_[i] = in(i);
    rescaled_->start_next();
    return true;
}

std::optional<std::string> SheetLoading::poll(SDL_Renderer* renderer) {
    [[maybe_unused]] const bool rescale_started = start_rescale_if_due();
#ifdef __EMSCRIPTEN__
    // No thread to wait for: the one sheet next_file() named, a few bands a
    // frame, and no other, for the page has only that one in. A rescale
    // started just now has named none yet.
    if (const auto next = next_sheet()) return upload_in_slices(renderer, *next, kSliceMs);
    if (rescale_started) return std::nullopt;
#endif
    if (rescaled_) {
        if (auto error = rescaled_->poll(renderer)) return error;
        if (rescaled_->done()) {
            sheets_ = std::move(rescaled_->sheets_);
            scale_ = rescaled_->scale_;
            checked_ = rescaled_->checked_;
            rescaled_.reset();  // with it the old textures
            ++arrivals_;
            start_next();  // whatever the rooms came to need meanwhile
        }
    }
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    if (!decoding_.valid() ||
        decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    const std::size_t sheet = decoding_sheet_;
    Decoded d = decoding_.get();
    // One let go of meanwhile is only checked.
    if (auto error = upload(kept(sheet) ? renderer : nullptr, sheet, std::move(d))) return error;
    start_next();
    return std::nullopt;
#endif
}

std::optional<std::string> SheetLoading::wait_for(SDL_Renderer* renderer, int room) {
    // A picture the rooms no longer want, still decoding: gone before the wanted ones come.
    if (decoding_.valid() && !kept(decoding_sheet_))
        if (auto error = upload(nullptr, decoding_sheet_, decoding_.get())) return error;
    for (const std::size_t i : by_size_)
        if (needed(i, room) && !in(i))
            if (auto error = load_now(renderer, i)) return error;
    start_next();
    return std::nullopt;
}

std::optional<std::string> SheetLoading::finish(SDL_Renderer* renderer) {
    if (decoding_.valid()) {
        const std::size_t sheet = decoding_sheet_;
        if (auto error = upload(kept(sheet) ? renderer : nullptr, sheet, decoding_.get()))
            return error;
    }
    while (const auto next = next_sheet())
        if (auto error = load_now(renderer, *next)) return error;
    start_next();
    return std::nullopt;
}

}  // namespace quenbalo::sdl
