#pragma once

#include "http_server.hpp"

#include <optional>
#include <string>
#include <vector>

namespace board {

struct BoardOptions {
    HttpSettings http;
    std::string data_dir = "board-data";
    std::string database;  // empty: SQLite in data_dir; else a postgresql:// address
    unsigned workers = 0;  // 0: one a core
    std::size_t queue = 256;
    double uploads_per_minute = 30;
    int verify_ms = 2000;
    std::string assets;  // empty: where the game looks for its data
    bool help = false;
};

struct OptionsOrError {
    std::optional<BoardOptions> options;
    std::string error;
};

// `env_database` is QUENBALO_BOARD_DATABASE: an address with a password is better kept out of
// the command line, which every user of the machine can read.
OptionsOrError parse_board_options(const std::vector<std::string>& args, const char* env_database);

extern const char* const kBoardUsage;

}  // namespace board
