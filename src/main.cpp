#include <iostream>
#include <string_view>
#include <vector>

#include "app/launch_clock.hpp"
#include "app/runners.hpp"
#include "platform/standard_streams.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/browser_page.hpp"
#endif

int main(int argc, char** argv) {
    quenbalo::launch_time();  // start-up figures count from here
    // Before anything is opened: no file may take a standard stream's number.
    const quenbalo::ClosedStreams closed = quenbalo::open_closed_standard_streams();
    std::ios::sync_with_stdio(false);
    // What goes to a closed standard output is lost, and a run that writes there says so.
    quenbalo::NowhereBuffer nowhere;
    std::ostream lost(&nowhere);
    std::ostream& out = closed.out ? lost : std::cout;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int code = quenbalo::run_app(args, out, std::cerr);
    std::cout.flush();
#ifdef __EMSCRIPTEN__
    // In the page main returns only when the game stopped before its loop began
    // (a bad option or switch): the page shows why.
    quenbalo::sdl::tell_page_ended(code);
#endif
    return code;
}
