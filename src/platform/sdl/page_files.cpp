#include "platform/sdl/page_files.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

namespace {
EM_JS(void, js_download, (const char* file, int day),
      { Module['replayFiles'].download(UTF8ToString(file), day); });
EM_JS(void, js_pick, (const char* into), { Module['replayFiles'].pick(UTF8ToString(into)); });
// 0 while nothing has come, 1 once the file is in, 2 when it could not be read; then 0 again.
EM_JS(int, js_take_picked, (), { return Module['replayFiles'].take(); });
EM_JS(void, js_say, (const char* line), { Module['replayFiles'].say(UTF8ToString(line)); });
EM_JS(void, js_watching, (int on), { Module['game'].watching = !!on; });
}  // namespace

namespace quenbalo::sdl {

bool page_offers_files() {
    return true;
}

void page_download(const std::filesystem::path& file, int day) {
    js_download(file.string().c_str(), day);
}

void page_pick_file(const std::filesystem::path& into) {
    js_pick(into.string().c_str());
}

std::optional<bool> page_take_picked() {
    const int state = js_take_picked();
    if (state == 0) return std::nullopt;
    return state == 1;
}

void page_say(const std::string& line) {
    js_say(line.c_str());
}

void page_tell_watching(bool watching) {
    js_watching(watching ? 1 : 0);
}

}  // namespace quenbalo::sdl

#else

namespace quenbalo::sdl {

bool page_offers_files() {
    return false;
}
void page_download(const std::filesystem::path&, int) {}
void page_pick_file(const std::filesystem::path&) {}
std::optional<bool> page_take_picked() {
    return std::nullopt;
}
void page_say(const std::string&) {}
void page_tell_watching(bool) {}

}  // namespace quenbalo::sdl

#endif
