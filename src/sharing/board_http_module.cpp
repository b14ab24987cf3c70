#ifndef __EMSCRIPTEN__
#include "sharing/board_http_module.hpp"

#include <dlfcn.h>

#include <system_error>

namespace quenbalo::board {

Result<BoardHttpModule> BoardHttpModule::open(const std::filesystem::path& file) {
    // Never unloaded: OpenSSL keeps handlers and thread data of its own.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* why = dlerror();
        return Result<BoardHttpModule>::failure("cannot load the board's module " + file.string() +
                                                ": " + (why ? why : "unknown"));
    }
    const auto open = reinterpret_cast<BoardHttpOpen>(dlsym(handle, kBoardHttpEntry));
    if (open == nullptr)
        return Result<BoardHttpModule>::failure("the board's module " + file.string() + " has no " +
                                                kBoardHttpEntry);
    return BoardHttpModule(open);
}

std::filesystem::path BoardHttpModule::default_file() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed =
            (self.parent_path() / QUENBALO_INSTALLED_BOARD_MODULE).lexically_normal();
        if (std::filesystem::is_regular_file(installed, ec)) return installed;
        if (!std::filesystem::is_regular_file(QUENBALO_BUILT_BOARD_MODULE, ec)) return installed;
    }
    return QUENBALO_BUILT_BOARD_MODULE;
}

std::unique_ptr<BoardHttp> BoardHttpModule::client(const BoardAddress& address) const {
    return std::unique_ptr<BoardHttp>(open_(address.origin().c_str(), address.tls));
}

}  // namespace quenbalo::board
#endif  // __EMSCRIPTEN__
