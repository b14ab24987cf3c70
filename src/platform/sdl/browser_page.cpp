#ifdef __EMSCRIPTEN__

#include "platform/sdl/browser_page.hpp"

#include <emscripten/emscripten.h>

namespace {
// Steps go as doubles: JavaScript has no 64-bit whole numbers to take them as.
EM_JS(void, page_frame, (int room, double step, double room_step, double taps, int art_scale),
      { Module['onGameFrame'](room, step, room_step, taps, art_scale); });
EM_JS(void, page_ended, (int code), { Module['onGameEnded'](code); });
EM_JS(int, page_hold, (), { return Module['holdsGame'] && Module['holdsGame']() ? 1 : 0; });
EM_JS(int, page_file_state, (const char* file),
      { return Module['pageFileState'](UTF8ToString(file)); });
}  // namespace

namespace quenbalo::sdl {

void tell_page_frame(const PageFrame& frame) {
    page_frame(frame.room, static_cast<double>(frame.step), static_cast<double>(frame.room_step),
               static_cast<double>(frame.taps), frame.art_scale);
}

void tell_page_ended(int code) {
    page_ended(code);
}

bool page_holds_game() {
    return page_hold() != 0;
}

PageFile page_file(const std::filesystem::path& file) {
    if (file.empty()) return PageFile::In;  // nothing named, nothing to wait for
    switch (page_file_state(file.string().c_str())) {
        case 0:
            return PageFile::OnTheWay;
        case 1:
            return PageFile::In;
        default:
            return PageFile::Missing;
    }
}

}  // namespace quenbalo::sdl

#endif
