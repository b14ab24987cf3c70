#ifndef __EMSCRIPTEN__
#include "sharing/board_http_module.hpp"

#include <dlfcn.h>

#include <system_error>

namespace quenbalo::board {

Result<BoardHttpModule> BoardHttpModule::open(const std::filesystem::path& file) {
    if (file.empty())
        return Result<BoardHttpModule>::failure(
            "cannot load the board's module: the game cannot tell where it is installed");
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

namespace {

// `path` lies in the folder `tree` or below it.
bool within(const std::filesystem::path& path, const std::filesystem::path& tree) {
    const auto rest = path.lexically_normal().lexically_relative(tree.lexically_normal());
    return !rest.empty() && *rest.begin() != "..";
}

}  // namespace

std::filesystem::path BoardHttpModule::default_file() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};  // nowhere known to be the game's own
    // Only a program that runs from the build tree loads the build tree's module:
    // an installed game never loads code from a folder it does not own.
    if (within(self, QUENBALO_BUILD_TREE)) return QUENBALO_BUILT_BOARD_MODULE;
    return (self.parent_path() / QUENBALO_INSTALLED_BOARD_MODULE).lexically_normal();
}

std::unique_ptr<BoardHttp> BoardHttpModule::client(const BoardAddress& address) const {
    return std::unique_ptr<BoardHttp>(open_(address.origin().c_str(), address.tls));
}

}  // namespace quenbalo::board
#endif  // __EMSCRIPTEN__
