#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "board/board_address.hpp"
#include "platform/result.hpp"
#include "sharing/board_http.hpp"

namespace quenbalo::board {

// The loaded board HTTP module; it stays loaded for the rest of the process
// (the TLS library under it cannot be let go safely).
class BoardHttpModule {
  public:
    // Loads the module at `file`; the error is one line naming it.
    static Result<BoardHttpModule> open(const std::filesystem::path& file);
    // The build tree's module for a program that runs from there, else the one
    // beside the installed game; empty when the program cannot tell where it is.
    static std::filesystem::path default_file();

    // A client of the board at `address`; null when the module could not make one.
    std::unique_ptr<BoardHttp> client(const BoardAddress& address) const;

  private:
    explicit BoardHttpModule(BoardHttpOpen open) : open_(open) {}
    BoardHttpOpen open_;
};

}  // namespace quenbalo::board
