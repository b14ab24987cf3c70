#include "platform/sdl/asset_loading.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quenbalo::sdl {

std::optional<std::string> AssetLoading::poll(SDL_Renderer* renderer, bool& pictures_arrived) {
    if (!pictures_.done() || pictures_.rescaling()) {
        busy_ = true;
        if (auto error = pictures_.poll(renderer)) return error;
    }
    pictures_arrived = pictures_.arrivals() != seen_arrivals_;
    seen_arrivals_ = pictures_.arrivals();
    if (!sounds_.done() && sounds_.ready())
        if (auto error = sounds_.finish()) return error;
    if (auto error = sounds_.take_error()) return error;
    if (all_in() && busy_) give_back_decoding_memory();
    return std::nullopt;
}

AssetLoading::AssetLoading(SheetLoading& pictures, SoundLoading& sounds)
    : pictures_(pictures), sounds_(sounds) {}

void AssetLoading::keep_big_blocks_apart() {
#if defined(__GLIBC__)
    // A decoded sheet is megabytes that live a moment. Left to itself the C
    // library raises its threshold for mapping such blocks on their own after
    // the first is freed, and later ones then stay in the heap once freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void AssetLoading::give_back_decoding_memory() {
    busy_ = false;
#if defined(__GLIBC__)
    // The decoded pictures were freed, but the C library keeps what their
    // decoding threads used for later; nothing later needs that much.
    malloc_trim(0);
#endif
}

std::optional<std::string> AssetLoading::wait_for(int room, SDL_Renderer* renderer) {
    if (ready_for(room)) return std::nullopt;
    busy_ = true;
    if (auto error = pictures_.wait_for(renderer, room)) return error;
    if (room != 0)
        if (auto error = sounds_.finish()) return error;
    return std::nullopt;
}

std::optional<std::string> AssetLoading::finish(SDL_Renderer* /*renderer*/) {
    if (auto error = pictures_.check_rest()) return error;
    return sounds_.check_unplayed();
}

}  // namespace quenbalo::sdl
