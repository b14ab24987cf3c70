#include "played_days.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace board {

std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const PlayedDays& whole_run() {
    static const PlayedDays days = [] {
        PlayedDays d;
        d.folder = std::filesystem::temp_directory_path() /
                   ("board-days-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(d.folder);
        // The expert wins every day of seed 1: twenty days that chain into one run.
        const std::string cmd = std::string("\"") + QUENBALO_BINARY +
                                "\" --headless --autoplay --seed 1 --steps 200000 --save-dir \"" +
                                d.folder.string() + "\" >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(d.folder / "replays"))
            for (const auto& e : std::filesystem::directory_iterator(d.folder / "replays"))
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            d.replays.push_back(read_text(f));
        return d;
    }();
    return days;
}

}  // namespace board
