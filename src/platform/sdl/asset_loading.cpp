#include "platform/sdl/asset_loading.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quenbalo::sdl {

std::optional<std::string> AssetLoading::poll(SDL_Renderer* renderer, bool& pictures_arrived) {
    pictures_arrived = false;
    if (!pictures_.done() || pictures_.rescaling()) {
        const std::size_t before = pictures_.arrivals();
        if (auto error = pictures_.poll(renderer)) return error;
        pictures_arrived = pictures_.arrivals() != before;
    }
    if (!sounds_.done() && sounds_.ready())
        if (auto error = sounds_.finish()) return error;
    if (all_in() && !trimmed_) give_back_decoding_memory();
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
    trimmed_ = true;
#if defined(__GLIBC__)
    // The decoded pictures were freed, but the C library keeps what their
    // decoding threads used for later; nothing later needs that much.
    malloc_trim(0);
#endif
}

std::optional<std::string> AssetLoading::wait_for(int room, SDL_Renderer* renderer) {
    if (ready_for(room)) return std::nullopt;
    if (room == 0) return pictures_.restore_first(renderer);
    return finish(renderer);
}

std::optional<std::string> AssetLoading::finish(SDL_Renderer* renderer) {
    if (auto error = pictures_.finish(renderer)) return error;
    if (auto error = sounds_.finish()) return error;
    if (!trimmed_) give_back_decoding_memory();
    return std::nullopt;
}

}  // namespace quenbalo::sdl
