#include "platform/sdl/sdl_rating_prompt.hpp"

#include <array>

namespace quenbalo::sdl {
namespace {
constexpr int kAccept = 1, kDecline = 0;
}

void SdlRatingPrompt::show(const std::string& message, const std::string& accept,
                           const std::string& decline, const std::string& url) {
    if (shown_ || !someone_answers_) return;
    shown_ = true;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kDecline, decline.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAccept, accept.c_str()},
    }};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION,       window_,        "quenbalo", message.c_str(),
        static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int chosen = kDecline;
    if (hold_) hold_->begin();
    const bool answered = SDL_ShowMessageBox(&box, &chosen) == 0;
    // Presses made while the box was up were meant for it: an Escape that leaked
    // through would be the Back key, which ends the game from the menu.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    if (hold_) hold_->end();
    if (answered && chosen == kAccept) SDL_OpenURL(url.c_str());
}

}  // namespace quenbalo::sdl
