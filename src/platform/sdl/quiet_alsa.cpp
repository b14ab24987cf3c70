/*
 * Loads the ALSA library by name at run time and gives it an error handler that prints nothing, so
 * the build needs no ALSA headers. The handler is set in the library itself, not in this object.
 */
#include "platform/sdl/quiet_alsa.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace quenbalo::sdl {
namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// The library's error handler: file, line, function, error number, then a printf format.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

QuietAlsa::QuietAlsa() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Without the library the handle stays null, and unique_ptr then never calls the closer.
    library_.reset(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL));
    if (!library_) return;
    if (auto set =
            reinterpret_cast<SetErrorHandler>(dlsym(library_.get(), "snd_lib_error_set_handler")))
        set(&say_nothing);
#endif
}

void QuietAlsa::Closer::operator()(void* library) const {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    dlclose(library);
#else
    (void)library;
#endif
}

}  // namespace quenbalo::sdl
