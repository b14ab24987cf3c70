#pragma once

#include <ostream>

#include "app/window_loop.hpp"
#include "platform/assets.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sprite_sheets.hpp"

namespace quenbalo {

#ifdef __EMSCRIPTEN__
// The browser owns the loop: it calls back once a display frame. A page should
// draw at once, and it has no threads: the sheets and the sounds load one a
// frame, the first sheet first. The call does not return, and this loop and
// everything it refers to stay on the stack for the life of the page.
void run_in_browser(WindowLoop& loop, sdl::SheetLoading& pictures, const Assets& assets,
                    sdl::SdlAudio* mixer, std::ostream& err);
#endif

}  // namespace quenbalo
