/*
 * Asks the X server, over a short connection of its own, whether a window manager has announced
 * itself. Only an answer from the server can make the result false: with another driver, no
 * library, a missing symbol or no connection it is true, as it is on platforms other than desktop
 * Linux.
 */
#include "platform/sdl/window_manager.hpp"

#include <SDL.h>

#include <string_view>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <memory>
#endif

namespace quenbalo::sdl {

bool fullscreen_is_carried_out() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Null until SDL's video is up, so a call made too early gets true.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return true;
    // The library SDL itself loads; looked up, so that the game needs it only on X11.
    struct Closer {
        void operator()(void* lib) const { dlclose(lib); }
    };
    // Closes the library on each way out. The function pointers found below are good only while it
    // is open, so none may be kept past this call.
    const std::unique_ptr<void, Closer> lib(dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL));
    if (!lib) return true;
    const auto find = [&](const char* name) { return dlsym(lib.get(), name); };
    const auto open = reinterpret_cast<decltype(&XOpenDisplay)>(find("XOpenDisplay"));
    const auto close = reinterpret_cast<decltype(&XCloseDisplay)>(find("XCloseDisplay"));
    const auto atom = reinterpret_cast<decltype(&XInternAtom)>(find("XInternAtom"));
    const auto root = reinterpret_cast<decltype(&XDefaultRootWindow)>(find("XDefaultRootWindow"));
    const auto property =
        reinterpret_cast<decltype(&XGetWindowProperty)>(find("XGetWindowProperty"));
    const auto release = reinterpret_cast<decltype(&XFree)>(find("XFree"));
    if (!open || !close || !atom || !root || !property || !release) return true;
    Display* display = open(nullptr);
    if (display == nullptr) return true;
    // A conforming window manager names its own window on the root window.
    bool present = false;
    // True asks for the atom only if it exists already: None then means that no client has named
    // it, and nothing is created on the server.
    if (const Atom check = atom(display, "_NET_SUPPORTING_WM_CHECK", True); check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // Success alone proves little, as a property that is not there also reports it, with type
        // None and no items. Hence the check of type and count.
        if (property(display, root(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                     &after, &data) == Success)
            present = type == XA_WINDOW && count == 1;
        if (data != nullptr) release(data);
    }
    close(display);
    return present;
#else
    return true;
#endif
}

}  // namespace quenbalo::sdl
