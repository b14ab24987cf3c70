#include "platform/sdl/asset_loading.hpp"

namespace quenbalo::sdl {

std::optional<std::string> AssetLoading::poll(SDL_Renderer* renderer, bool& pictures_arrived) {
    pictures_arrived = false;
    if (!pictures_.done()) {
        const std::size_t before = pictures_.loaded();
        if (auto error = pictures_.poll(renderer)) return error;
        pictures_arrived = pictures_.loaded() != before;
    }
    if (!sounds_.done() && sounds_.ready()) return sounds_.finish();
    return std::nullopt;
}

std::optional<std::string> AssetLoading::wait_for(int room, SDL_Renderer* renderer) {
    if (ready_for(room)) return std::nullopt;
    return finish(renderer);
}

std::optional<std::string> AssetLoading::finish(SDL_Renderer* renderer) {
    if (auto error = pictures_.finish(renderer)) return error;
    return sounds_.finish();
}

}  // namespace quenbalo::sdl
