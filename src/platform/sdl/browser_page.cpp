#ifdef __EMSCRIPTEN__

#include "platform/sdl/browser_page.hpp"

#include <emscripten/emscripten.h>

namespace {
// Steps go as doubles: JavaScript has no 64-bit whole numbers to take them as.
EM_JS(void, page_frame, (int room, double step, double room_step, double taps),
      { Module['onGameFrame'](room, step, room_step, taps); });
EM_JS(void, page_ended, (int code), { Module['onGameEnded'](code); });
EM_JS(int, page_decoding, (const char* file),
      { return Module['decodingImages'].has(UTF8ToString(file)) ? 1 : 0; });
}  // namespace

namespace quenbalo::sdl {

void tell_page_frame(const PageFrame& frame) {
    page_frame(frame.room, static_cast<double>(frame.step), static_cast<double>(frame.room_step),
               static_cast<double>(frame.taps));
}

void tell_page_ended(int code) {
    page_ended(code);
}

bool page_still_decodes(const std::filesystem::path& file) {
    return page_decoding(file.string().c_str()) != 0;
}

}  // namespace quenbalo::sdl

#endif
