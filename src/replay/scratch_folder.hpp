#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <stdlib.h>

namespace quenbalo::replay {

// A folder of its own under the system's temporary folder, removed with all
// it holds when this goes: where a replayed day keeps its save file, so that
// none of the player's is read or written.
class ScratchFolder {
  public:
    static std::optional<ScratchFolder> make() {
        std::error_code ec;
        std::string name = (std::filesystem::temp_directory_path(ec) / "quenbalo-replay-XXXXXX");
        if (ec || mkdtemp(name.data()) == nullptr) return std::nullopt;
        return ScratchFolder(name);
    }
    ScratchFolder(ScratchFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace quenbalo::replay
