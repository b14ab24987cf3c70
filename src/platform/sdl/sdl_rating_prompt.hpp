#pragma once

#include <SDL.h>

#include "platform/rating_prompt.hpp"
#include "platform/sdl/loop_hold.hpp"

namespace quenbalo::sdl {

// The store-rating prompt as a message box; accepting opens the store page.
// The box blocks the loop while it is open; `hold` (when set) keeps the game as
// it would be in the background meanwhile. It shows at most once per launch. A scripted run has
// nobody to answer a modal box, so there it shows nothing (the trace still records the request).
class SdlRatingPrompt final : public RatingPrompt {
  public:
    SdlRatingPrompt(SDL_Window* window, bool someone_answers)
        : window_(window), someone_answers_(someone_answers) {}

    void show(const std::string& message, const std::string& accept, const std::string& decline,
              const std::string& url) override;
    void set_hold(LoopHold* hold) { hold_ = hold; }

  private:
    SDL_Window* window_;  // not owned
    bool someone_answers_;
    bool shown_ = false;
    LoopHold* hold_ = nullptr;  // not owned
};

}  // namespace quenbalo::sdl
