#include "platform/sdl/system.hpp"

#include <SDL.h>

namespace quenbalo::sdl {

std::optional<std::filesystem::path> per_user_folder(const char* organisation,
                                                     const char* application, std::string* why) {
    if (char* path = SDL_GetPrefPath(organisation, application); path != nullptr) {
        std::filesystem::path dir(path);
        SDL_free(path);
        return dir;
    }
    if (why != nullptr) *why = SDL_GetError();
    return std::nullopt;
}

void open_url(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

bool next_window_event(WindowEvent& out) {
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return false;
    out.redraw = event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                 event.type == SDL_RENDER_DEVICE_RESET;
    out.resized =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    out.input = read_event(event);
    return true;
}

void wait_for_event(int ms) {
    SDL_WaitEventTimeout(nullptr, ms);
}

void sleep_for(std::int64_t ns) {
    SDL_Delay(static_cast<Uint32>(ns / 1'000'000));
}

}  // namespace quenbalo::sdl
