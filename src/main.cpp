#include <iostream>
#include <string_view>
#include <vector>

#include "app/launch_clock.hpp"
#include "app/runners.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/browser_page.hpp"
#endif

int main(int argc, char** argv) {
    quenbalo::launch_time();  // start-up figures count from here
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int code = quenbalo::run_app(args, std::cout, std::cerr);
    std::cout.flush();
#ifdef __EMSCRIPTEN__
    // In the page main returns only when the game stopped before its loop began
    // (a bad option or switch): the page shows why.
    quenbalo::sdl::tell_page_ended(code);
#endif
    return code;
}
