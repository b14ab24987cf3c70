#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/replay.hpp"

namespace quenbalo::replay {

// The replays kept in the save folder's `replays/`: the best of each day
// number and the last few days played. Each is written whole (a temporary
// file renamed into place) and numbered in the order the days were played.
class ReplayShelf {
  public:
    static constexpr std::size_t kLastKept = 5;
    static constexpr const char* kFolder = "replays";

    explicit ReplayShelf(const std::filesystem::path& save_folder)
        : folder_(save_folder / kFolder) {}

    struct Kept {
        std::filesystem::path file;
        long number = 0;
        int day = 0;
        int score = 0;
    };
    // Writes the day's replay, then removes what is no longer kept. Each thing
    // that went wrong is one line in `lines`; it costs only that replay.
    void keep(const Replay& replay, std::vector<std::string>& lines);
    // What is kept, in the order played; the damaged ones (a header that cannot
    // be read) are left out, and listed in `damaged` when asked.
    std::vector<Kept> kept(std::vector<std::filesystem::path>* damaged = nullptr) const;
    // The replay of a day's best score, if one is kept.
    std::optional<std::filesystem::path> best_of(int day) const;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace quenbalo::replay
